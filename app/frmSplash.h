#pragma once

#include "platform/Form.h"

#include <QPixmap>

class QLabel;
class QTimer;

// The loading screen: a progress bar that two timers fill, the picture store loaded on the way, and
// at the end the main window shown in its place.
class frmSplash : public Form {
    Q_OBJECT

public:
    explicit frmSplash(QWidget* parent = nullptr);

    // The timer handlers, public so tests can step the screen without waiting.
    void tmrSplash_Timer();
    void tmrUnload_Timer();
    // One step of the bar; true when the bar is full and the hand-over is due.
    bool splash_step();

    qint32 BarX() const { return BarX_; }
    qint32 Percent() const { return Percent_; }
    QTimer* splash_timer() const { return tmrSplash; }
    QTimer* unload_timer() const { return tmrUnload; }

protected:
    void form_load() override;
    void paintEvent(QPaintEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    void build_controls();
    void show_percent();
    void draw_piece(const QRect& source, const QRect& destination);
    void prepare_main_window();
    void decode_next_piece();

    QLabel* lblCopyright = nullptr;
    QLabel* lblCaption = nullptr;
    QLabel* lblLoad = nullptr;
    QLabel* picpgb2 = nullptr;
    QLabel* imgpgb1 = nullptr;
    QTimer* tmrSplash = nullptr;
    QTimer* tmrUnload = nullptr;

    // Decoded at the first paint.
    QPixmap background_;
    // What has been drawn into picpgb2; the box shows it and keeps it.
    QPixmap bar_canvas_;
    qint32 BarX_ = 0;
    qint32 Percent_ = 0;
    bool handed_over_ = false;
    qsizetype pictures_decoded_ = 0;
    qsizetype fonts_warmed_ = 0;
};
