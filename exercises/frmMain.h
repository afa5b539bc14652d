#pragma once

#include "exercises/Run.h"
#include "platform/Form.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <span>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QTextEdit;
class QTimer;
class ZelkButton;

// The main window: the four memory exercises, stepped through with "<<" and ">>", each run from
// its idle page through memorising and recall to the marked result; the doors to the options, the
// help and the card game; and the exit of the program.
class frmMain : public Form {
    Q_OBJECT

public:
    enum class RunState { Idle, Memorise, Recall, Results };
    Q_ENUM(RunState)

    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // The window's pictures, the smallest first: loaded ahead of its construction, they are found in
    // the pixmap cache when it is built.
    static QStringList pictures();

    // The exit: asks once, then closes every window and removes the help working copy. Returns the
    // cancel flag of the window's unload: 0 lets it close, 1 keeps it open.
    qint32 End_Program();
    // Returns exercise n to its idle state, ending a run without results.
    void show_caption(qint32 n);
    // Builds and shows the material of a run of exercise n and sets the countdown to its time.
    // False when the data files do not give the material: the user has been told, nothing changed.
    bool show_job(qint16 n);
    // Turns the shown material of exercise n into empty answer fields.
    void show_execize(qint32 n);
    // Marks the answers of exercise n and shows the result panel.
    void check_execize(qint32 n);

    RunState run_state() const { return state_; }
    // The run on screen, or the last one shown; the next run that starts replaces it.
    const exercise_run::Run& run() const { return current_run_; }
    bool execize_running() const { return state_ == RunState::Memorise || state_ == RunState::Recall; }

    // The timer handlers, public so tests can drive the window without waiting.
    void tmrTime_Timer();
    void tmrControl_Timer();
    void tmrAnim_load_Timer();
    QTimer* time_timer() const { return tmrTime; }
    QTimer* control_timer() const { return tmrControl; }
    QTimer* anim_load_timer() const { return tmrAnim_load; }

protected:
    void form_load() override;
    void form_unload(bool& cancel) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void build_controls();
    void build_header();
    void build_exercise_area();
    void build_frame_slova();
    void build_frame_pic();
    void build_frame_text();
    void build_right_column();
    void build_navigation();
    void build_button_row();
    void report_settings_too_large();
    void prepare_help_file();

    void cmd_Click();
    void cmdBegin_Click();
    void cmdBack_Click();
    void cmdNext_Click();
    void cmdOptions_Click();
    void cmdHelp_Click();
    void cmdYstal_Click();
    void cmdExit_Click();
    void begin_execize();
    void show_navigation();

    void show_list_job(const QStringList& items, Qt::Alignment number_alignment);
    void show_faces_job();
    void show_text_job();
    void set_up_phrase_field(int i);
    void show_frame(QFrame* frame);
    std::span<QLineEdit* const> answer_fields(qint32 n) const;

    // Header.
    QLabel* imgHeader = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblNameProgram = nullptr;
    QLabel* lblCaption = nullptr;
    QLabel* lblZadanie = nullptr;
    QLabel* lblChitata = nullptr;
    QLabel* linUp = nullptr;
    QLabel* linDown = nullptr;
    QLabel* lin1 = nullptr;

    // Exercise area: the idle page and the three exercise frames.
    QLabel* imgBegin = nullptr;
    QLabel* lblBegin = nullptr;
    // Each frame has a field for every item its exercises offer; words and numbers share frSlova.
    static constexpr std::size_t SlovaFields =
        std::size_t(std::max(modMain::exercise_row(1).items, modMain::exercise_row(2).items));
    static constexpr std::size_t PicFields = std::size_t(modMain::exercise_row(3).items);
    static constexpr std::size_t TextFields = std::size_t(modMain::exercise_row(4).items);
    QFrame* frSlova = nullptr;
    std::array<QLineEdit*, SlovaFields> txt{};
    std::array<QLabel*, SlovaFields> lblN{};
    QFrame* frPic = nullptr;
    std::array<QLabel*, PicFields> img{};
    std::array<QLabel*, PicFields> lblImg{};
    std::array<QComboBox*, PicFields> cmbName{};
    std::array<QLabel*, PicFields> imgRezult{};
    QLabel* imgYes = nullptr;
    QLabel* imgNo = nullptr;
    QFrame* frText = nullptr;
    QTextEdit* txtText = nullptr;
    std::array<QLineEdit*, TextFields> txtFraza{};
    std::array<QLabel*, TextFields> lblNFaraza{};
    QLabel* lblHide1 = nullptr;
    QLabel* lblHide2 = nullptr;

    // Right column.
    QLabel* imgMan = nullptr;
    QFrame* frInfo = nullptr;
    QLabel* lblCaptionInfo = nullptr;
    QLabel* lblInfo = nullptr;
    QFrame* frTime = nullptr;
    QLabel* lblCapTime = nullptr;
    QLabel* imgClock = nullptr;
    QLabel* lblTime = nullptr;
    QFrame* frStatistik = nullptr;
    QLabel* lblStatistik = nullptr;
    QLabel* lblCaptionError = nullptr;
    QLabel* lblCaptionRight = nullptr;
    QLabel* lblCaptionMemory = nullptr;
    QLabel* lblError = nullptr;
    QLabel* lblRight = nullptr;
    QLabel* lblEffect = nullptr;

    // Navigation row and button row.
    QLabel* lblExec = nullptr;
    QLabel* lblNaz = nullptr;
    ZelkButton* cmdBack = nullptr;
    ZelkButton* cmdNext = nullptr;
    ZelkButton* cmd = nullptr;
    ZelkButton* cmdBegin = nullptr;
    ZelkButton* cmdOptions = nullptr;
    ZelkButton* cmdHelp = nullptr;
    ZelkButton* cmdYstal = nullptr;
    ZelkButton* cmdExit = nullptr;

    QTimer* tmrAnim_load = nullptr;
    QTimer* tmrControl = nullptr;
    QTimer* tmrTime = nullptr;

    RunState state_ = RunState::Idle;
    exercise_run::Run current_run_;
    bool exiting_ = false;
    // Set when the load step met another running copy: the program ends without its exit step.
    bool refused_ = false;
    qint32 TargetHeight_ = 0;
};
