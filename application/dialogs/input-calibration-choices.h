#pragma once
// The calibration panels: the device under calibration (input 29), the measured pressure type
// (11), the source of linearity data (32), the calibration direction (33) and the motor's
// direction of rotation (28, which no screen opens). Each hands the choice straight to the
// manager that owns it.
#include "application/dialogs/selector-form.h"
#include "instrument/main/sensor-mgr-types.h"
#include "instrument/main/ui-ids.h"
#include "instrument/utility/device.h"
#include "instrument/utility/units/unit-enums.h"

#include <QWidget>

#include <vector>

class QEvent;
class QGroupBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

class InputDevice : public QWidget
{
    Q_OBJECT

public:
    explicit InputDevice(QWidget* parent = nullptr);

signals:
    void select_cal_device(Ui::eDevice device);
    void redraw();
    void change_input(Ui::eInput input);

public slots:
    // Shows the vacuum sensor and the barometer only while they are initialised, the column
    // closing up; a calibration device whose button is hidden falls back to the head.
    void update_text();
    void changeEvent(QEvent* event) override;

private slots:
    void on_buttonHead_clicked() { Choose(Ui::DEVICE_HEAD); }
    void on_buttonPt100_clicked() { Choose(Ui::DEVICE_HEAD_TEMP); }
    void on_buttonAmbPress_clicked() { Choose(Ui::DEVICE_AMB_PRESS); }
    void on_buttonAmbTemp_clicked() { Choose(Ui::DEVICE_AMB_TEMP); }
    void on_buttonHumidity_clicked() { Choose(Ui::DEVICE_HUMIDITY); }
    void on_buttonBarometer_clicked() { Choose(Ui::DEVICE_BARO); }
    void on_buttonVacuumSensor_clicked() { Choose(Ui::DEVICE_VACUUM); }

private:
    void Choose(Ui::eDevice device);
    void Retranslate();
    QPushButton* Button(Ui::eDevice device) const;

    QGroupBox* groupBoxTitle = nullptr;
    QGroupBox* groupBox = nullptr;
    QLabel* labelCalDevice = nullptr;
    QVBoxLayout* verticalLayout_1 = nullptr;
    std::vector<QPushButton*> buttons; // by Ui::eDevice
};

class Ui_InputPressureType;

class InputPressureType : public cSelectorPanel
{
    Q_OBJECT

public:
    explicit InputPressureType(QWidget* parent = nullptr);

    static bool GaugeAllowed() { return allowGauge; }
    static bool BidirectionalAllowed() { return allowBidirectional; }

signals:
    void change_input(Ui::eInput input);
    void update_display(bool refresh);

public slots:
    void update_text();
    static void set_allow_gauge(bool allow) { allowGauge = allow; }
    static void set_allow_bidrectional(bool allow) { allowBidirectional = allow; }

private slots:
    void on_buttonAbsolute_clicked();
    void on_buttonGauge_clicked();
    void on_buttonBiDirectional_clicked();

private:
    void Choose(PType type);

    Ui_InputPressureType* ui; // owned by the base
    static bool allowGauge;
    static bool allowBidirectional;
};

class Ui_InputAsFoundLive;

class InputAsFoundLive : public cSelectorPanel
{
    Q_OBJECT

public:
    explicit InputAsFoundLive(QWidget* parent = nullptr);

signals:
    void update_display(bool refresh);
    void change_input(Ui::eInput input);
    void change_app(Ui::eApp app);

public slots:
    void update_text();

private slots:
    void on_buttonAsFound_clicked() { Choose(Ui::CAL_TYPE_AS_FOUND); }
    void on_buttonLive_clicked() { Choose(Ui::CAL_TYPE_LIVE); }

private:
    void Choose(Ui::eCalType type);

    Ui_InputAsFoundLive* ui; // owned by the base
};

class Ui_InputDirection;

class InputDirection : public cSelectorPanel
{
    Q_OBJECT

public:
    explicit InputDirection(QWidget* parent = nullptr);

signals:
    void update_display(bool refresh);
    void change_app(Ui::eApp app);
    void change_input(Ui::eInput input);

public slots:
    // The direction of the column the calibration wizard stored.
    void update_text();

private slots:
    void on_buttonUpscale_clicked() { Choose(Ui::CAL_DIRECTION_UPSCALE); }
    void on_buttonUpDown_clicked() { Choose(Ui::CAL_DIRECTION_UP_DOWN); }

private:
    void Choose(Ui::eCalDirection direction);

    Ui_InputDirection* ui; // owned by the base
};

class Ui_InputMotorDirection;

class InputMotorDirection : public cSelectorPanel
{
    Q_OBJECT

public:
    explicit InputMotorDirection(QWidget* parent = nullptr);

signals:
    void change_input(Ui::eInput input);
    void redraw();

public slots:
    void update_text();

private slots:
    void on_buttonCounterclockwise_clicked() { Choose(false); }
    void on_buttonClockwise_clicked() { Choose(true); }

private:
    void Choose(bool clockwise);

    Ui_InputMotorDirection* ui; // owned by the base
};
