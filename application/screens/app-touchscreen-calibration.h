#pragma once
// AppTouchscreenCalibration: overlay 19 over the whole window. Shows five targets one after the
// other while the touch tools read the raw touches, then the result and an OK back to the service
// screen. The run (cTouchCalibration) blocks the event loop: each target is painted at once,
// without handling events, so nothing (a remote command, a timer) re-enters the program while a
// tool waits for a touch.
#include "instrument/main/ui-ids.h"

#include <QPoint>
#include <QWidget>

class QEvent;
class QFrame;
class QLabel;
class QPushButton;

class AppTouchscreenCalibration : public QWidget
{
    Q_OBJECT

public:
    explicit AppTouchscreenCalibration(QWidget* parent = nullptr);
    ~AppTouchscreenCalibration() override;

    // Runs the whole calibration and returns when it is done, the result on the overlay.
    // True when the calibration was taken.
    bool Show();

signals:
    void change_input(Ui::eInput input);
    void change_app(Ui::eApp app);

public slots:
    void update_text();

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_ButtonFinal_clicked();

private:
    void BuildForm();
    void RetranslateForm();
    // The top left that centres the target on the point.
    QPoint center_to_label_coordinates(int x, int y) const;
    // Paints the text and the target now; handles no events.
    void repaint();

    QFrame* frame = nullptr;
    QLabel* label_text = nullptr;
    QLabel* label_target = nullptr;
    QPushButton* ButtonFinal = nullptr;
};
