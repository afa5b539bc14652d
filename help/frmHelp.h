#pragma once

#include "platform/Form.h"

#include <array>

class ClickLabel;
class QLabel;
class QPlainTextEdit;
class ZelkButton;

// The help window: a table of six topics on the left, the chosen topic's section of the help
// file's working copy on the right. Each opening starts afresh at the first topic.
class frmHelp : public Form {
    Q_OBJECT

public:
    explicit frmHelp(QWidget* parent = nullptr);

    // The topic links in table order: "Начало", "Интерфейс", "Настройки", "Развитие памяти",
    // "Обратная связь", "Об авторах".
    static constexpr int TopicCount = 6;

protected:
    void form_load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_controls();
    ClickLabel* make_link(const char* name, const QString& caption, double top);
    void link_click(int topic);
    void mark_topic(ClickLabel* link);
    void txtHelp_KeyDown(int key);

    QLabel* imgLogo = nullptr;
    QLabel* lblCaption = nullptr;
    QLabel* lblCaption2 = nullptr;
    QLabel* lin1 = nullptr;
    QLabel* imglin = nullptr;
    QLabel* lblContent = nullptr;
    ClickLabel* lblBegin = nullptr;
    ClickLabel* lblInterfeis = nullptr;
    ClickLabel* lblOptions = nullptr;
    ClickLabel* lblMemory = nullptr;
    ClickLabel* lblContact = nullptr;
    ClickLabel* lblAuthors = nullptr;
    std::array<QLabel*, 6> imgN{};
    std::array<QWidget*, 5> lin{};
    QWidget* lin2 = nullptr;
    QLabel* lblNaz = nullptr;
    QPlainTextEdit* txtHelp = nullptr;
    QLabel* lblInfo = nullptr;
    ZelkButton* cmdExit = nullptr;

    // The six links in table order.
    std::array<ClickLabel*, TopicCount> links_{};
};
