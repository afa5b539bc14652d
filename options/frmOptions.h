#pragma once

#include "options/OptionsSave.h"
#include "platform/Form.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class ZelkButton;

// The options dialog: one page per exercise with its time, its number of items and one more
// choice, filled from the settings and saved page by page with "ОК".
class frmOptions : public Form {
    Q_OBJECT

public:
    explicit frmOptions(QWidget* parent = nullptr);

    // Shows the page of SelectedExercise_.
    void show_page();
    // Tests the pages in order and stores each valid one; closes the dialog when all are stored.
    void save_options();

protected:
    void form_load() override;

private:
    void build_controls();
    // What one exercise's page names and says: its count list offers the counts 1 to the items of
    // exercise `exercise`; its time box and count list are named after `controls` ("Slova" gives
    // txtSlovaTime and txtSlovaVsego); its section titles and hints fill `labels`, named after
    // `labels_name`, and its outlines fill `shapes` from `first_shape`, named after `shapes_name`;
    // its count and choice sections carry these texts.
    struct PageShape {
        qint32 exercise;
        QWidget* page;
        const char* controls;
        const char* labels_name;
        std::array<QLabel*, 6>& labels;
        const char* shapes_name;
        std::array<QWidget*, 6>& shapes;
        int first_shape;
        QString count_title, count_hint, choice_title, choice_hint;
    };
    // Builds what every page has, in layout order: its three sections, its time box and its count
    // list. The page's own choice is built after it.
    void build_page(const PageShape& shape, QLineEdit*& time_box, QComboBox*& count_list);
    void build_page_sections(const PageShape& shape);
    QLineEdit* make_text_box(QWidget* page, const QString& name, int max_length);
    QComboBox* make_count_list(QWidget* page, const QString& name, int items);
    // An option button; `chosen` for the one of its group that is chosen until the settings say otherwise.
    QRadioButton* make_option(QWidget* page, const QString& name, const QString& caption, double left, double top,
                              double width, bool chosen);

    void cmbViborEx_Click(int index);
    void cmdExit_Click();
    // The time box and the count list of each page, page k at k - 1.
    struct PageBoxes {
        QLineEdit* time;
        QComboBox* count;
    };
    std::array<PageBoxes, options_save::PageCount> page_boxes() const;
    options_save::Pages page_inputs() const;

    // The exercise whose page is shown; never changes the main window's exercise.
    qint32 SelectedExercise_ = 1;

    QLabel* imgLogo = nullptr;
    QLabel* lblCaption = nullptr;
    QLabel* lblCaption2 = nullptr;
    QLabel* lin1 = nullptr;
    QLabel* lin2 = nullptr;
    QLabel* lin3 = nullptr;
    QLabel* lblCaptionVibor = nullptr;
    QComboBox* cmbViborEx = nullptr;
    QLabel* lblNameEx = nullptr;
    QWidget* frSlova = nullptr;
    QWidget* frChisla = nullptr;
    QWidget* frPic = nullptr;
    QWidget* frText = nullptr;
    QLabel* Label1 = nullptr;
    ZelkButton* cmdOk = nullptr;
    ZelkButton* cmdExit = nullptr;

    // Section titles and hints of each page; the section outlines of pages 1 and 3, and 2 and 4.
    std::array<QLabel*, 6> lblSlova{};
    std::array<QLabel*, 6> lblChisla{};
    std::array<QLabel*, 6> lblPic{};
    std::array<QLabel*, 6> lblText{};
    std::array<QWidget*, 6> shpSlova{};
    std::array<QWidget*, 6> shpChisla{};

    QLineEdit* txtSlovaTime = nullptr;
    QComboBox* txtSlovaVsego = nullptr;
    std::array<QRadioButton*, 3> optSlovaLevel{};
    QLineEdit* txtChislaTime = nullptr;
    QComboBox* txtChislaVsego = nullptr;
    QLineEdit* txtChislaMax = nullptr;
    QLineEdit* txtPicTime = nullptr;
    QComboBox* txtPicVsego = nullptr;
    std::array<QRadioButton*, 2> optPol{};
    QLineEdit* txtTextTime = nullptr;
    QComboBox* txtTextVsego = nullptr;
    std::array<QRadioButton*, 2> optTextHelp{};
};
