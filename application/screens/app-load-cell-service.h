#pragma once
// AppLoadCellService: screen 17, for a technician with the service panel on the weighing module.
// Switches the load cell off and on and shows its state, its live mass beside the head's pressure,
// and gives hand control of the piston motor (current limit, speed, peak) and of the lubrication
// valves. Limit and speed go to the sensor board only, never to the head's data; leaving the
// screen puts the head's values and the remembered lubrication state back.
//
// Refreshed every 100 ms while it is the current screen; the refresh returns at once otherwise.
#include "application/panels/keyboard-types.h"
#include "instrument/main/ui-ids.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "instrument/utility/string-cvt.h"

#include <QWidget>

#include <string>

class QButtonGroup;
class QEvent;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;

class AppLoadCellService : public QWidget
{
    Q_OBJECT

public:
    static constexpr int REFRESH_MS = 100;

    explicit AppLoadCellService(QWidget* parent = nullptr);
    ~AppLoadCellService() override;

    // Releases every button of the service group but the one given (all for nullptr); the window
    // calls it with none when it shows the screen.
    void PullAllExcept(QPushButton* keep);
    // Puts the current head's motor limit and speed and the lubrication state remembered on
    // showing the screen back on the sensor board: what leaving the screen does, by any path.
    // False when the board took not all of it (busy with a head-memory transfer, or silent).
    static bool RestoreHeadSettings();
    // The sensor board reads or writes a smart head's memory (it takes no other command).
    static bool HeadMemoryTransfer();

signals:
    void change_input(Ui::eInput input);
    // To the keypad: the entry is refused, it stays open.
    void parameter_error();

public slots:
    // Only while this screen is current: the limit and speed texts, and the lubrication state to
    // restore on leaving is remembered.
    void update_text();
    // A confirmed keypad entry; ignored unless this screen is current.
    void keyboard_execute(std::string& value);
    // The 100 ms refresh.
    void update_changes();

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_buttonReset_clicked();
    void on_buttonResetInstructions_clicked();
    void on_buttonMotorLimit_clicked();
    void on_buttonMotorSpeed_clicked();
    void on_buttonMotorCurrentPeak_clicked();
    void on_buttonToggleLubrication_clicked();
    void on_buttonLubricationLeft_clicked();
    void on_buttonLubricationRight_clicked();

private:
    void BuildForm();
    void RetranslateForm();
    void update_readings();
    void update_loadcell_status();
    QString getLoadCellInitializeProgressString() const;
    void update_control_text();
    void update_motor_current();
    void update_motor_status();
    void update_lubrication_status();
    bool getLubricationPresent() const;
    void EnableLubrication();
    void OpenKeypad(QPushButton* button, Ui::eKeyboardFocus focus, const std::string& limit);
    static void SetButtonStyle(QWidget* widget, const char* style);

    QTimer* updateTimer = nullptr;
    std::string lastMotorErrorText;
    // The busy dots: restarted after any refresh while the load cell is not busy.
    bool busyAnimationRestart = true;
    unsigned busyTickCount = 0;
    unsigned busyDotCount = 0;
    // The lubrication section is rebuilt only when the valve state changes.
    bool lubricationFirstUpdate = true;
    cSensorBoard::eLubricationState lastLubricationState = cSensorBoard::LUBRICATION_ATMOSPHERE;

    QGroupBox* frameAppTitle = nullptr;
    QLabel* textApp = nullptr;
    QWidget* frameApp = nullptr;
    QLabel* labelReading = nullptr;
    QLabel* labelPressureReading = nullptr;
    QLabel* labelMassReading = nullptr;
    QPushButton* buttonReset = nullptr;
    QPushButton* buttonResetInstructions = nullptr;
    QLabel* labelLoadCell = nullptr;
    QLabel* labelLoadCellStatus = nullptr;
    QLabel* labelMotor = nullptr;
    QLabel* labelMotorStatus = nullptr;
    QLabel* labelLubrication = nullptr;
    QLabel* labelLubricationStateRight = nullptr;
    QPushButton* buttonToggleLubrication = nullptr;
    QLabel* labelLubricationStateLeft = nullptr;
    QPushButton* buttonLubricationLeft = nullptr;
    QPushButton* buttonLubricationRight = nullptr;
    QLabel* labelLubricationLeft = nullptr;
    QLabel* labelLubricationRight = nullptr;
    QLabel* labelLubricationStatus = nullptr;
    QLabel* labelMotorLimit = nullptr;
    QPushButton* buttonMotorLimit = nullptr;
    QLabel* labelMotorCurrentPeak = nullptr;
    QLabel* labelMotorCurrent = nullptr;
    QLabel* dataMotorCurrent = nullptr;
    QPushButton* buttonMotorCurrentPeak = nullptr;
    QLabel* labelMotorSpeed = nullptr;
    QPushButton* buttonMotorSpeed = nullptr;
    QButtonGroup* serviceButtonGroup = nullptr;
};
