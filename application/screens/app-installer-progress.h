#pragma once
// AppInstallerProgress: screen 20, the overlay over the whole display while new instrument
// software arrives over a port. One progress bar, nothing to touch.
//
// The installer blocks the event loop for a whole transfer and calls update_progress from inside
// it, within the remote manager's update. So update_progress and Show paint synchronously and
// never process events: a timer slot, a touch or the remote manager's update would otherwise run
// again inside the installer.
#include "instrument/main/ui-ids.h"

#include <QWidget>

class MProgressBar;
class QFrame;

class AppInstallerProgress : public QWidget
{
    Q_OBJECT

public:
    explicit AppInstallerProgress(QWidget* parent = nullptr);
    ~AppInstallerProgress() override;

    // Per mille, clamped to 0..1000, painted before it returns. Nothing while no overlay exists.
    static void update_progress(int value);
    // Paints the overlay and its bar at once (the window calls it each time it shows screen 20).
    void Show();

signals:
    // Part of every screen's contract; the overlay never asks for another screen or panel.
    void change_app(Ui::eApp app);
    void change_input(Ui::eInput input);

public slots:
    void update_text() {}

protected:
    void changeEvent(QEvent* event) override;

private:
    // The overlay the installer reports to: the last one built, until it is destroyed.
    static AppInstallerProgress* last_instance;

    QFrame* frame = nullptr;
    MProgressBar* progress = nullptr;
};
