#pragma once
// AppEmmSettings: screen 2, "Limits". The limits that decide when the instrument counts as
// settled (ambient pressure, ambient temperature, humidity, head temperature, the head's stability
// window and delay) and the three preset sets. The limits are typed on the keypad only while the
// Custom set, or none, is in force; under Precision or Industrial their buttons are drawn flat
// and ignore touches. The set in force is the head manager's, read each time.
#include "application/panels/keyboard-types.h"
#include "instrument/main/ui-ids.h"
#include "instrument/utility/device.h"
#include "instrument/utility/string-cvt.h"

#include <QWidget>

#include <string>

class MDualTextPushButton;
class QButtonGroup;
class QEvent;
class QPushButton;
class QTouchEventFilter;
class QVBoxLayout;
struct sScreenTitle;

class AppEmmSettings : public QWidget
{
    Q_OBJECT

public:
    explicit AppEmmSettings(QWidget* parent = nullptr);
    ~AppEmmSettings() override;

    // Unchecks every limit button but the one given (all for nullptr).
    void PullAllExcept(QPushButton* keep);
    // The keypad's limit line for a device: its lowest and highest settable limit.
    std::string BuildLimitString(Ui::eDevice device);

signals:
    void change_input(Ui::eInput input);
    void parameter_error();
    void change_app(Ui::eApp app);

public slots:
    // Values, the preset in force and the lock; nothing unless this screen is current.
    void update_text();
    // The lock alone, on the window's 150 ms tick.
    void update_changes();
    // A keypad entry; ignored unless this screen is current.
    void keyboard_execute(std::string& value);

    void on_buttonAmbientPressure_clicked();
    void on_buttonAmbientTemperature_clicked();
    void on_buttonRelativeHumidity_clicked();
    void on_buttonHeadTemperature_clicked();
    void on_buttonStableLimit_clicked();
    void on_buttonStableDelay_clicked();
    void on_buttonVacuumStableLimit_clicked();
    void on_buttonPrecision_clicked();
    void on_buttonIndustrial_clicked();
    void on_buttonCustom_clicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildForm();
    void RetranslateForm();
    void SetupStableLimitKeyboard(MDualTextPushButton* button, Ui::eKeyboardFocus focus, Ui::eDevice device);
    void updateButtonStyles();
    // After a preset: a set not wholly applied is said so, the buttons show the set in force.
    void Preset(bool applied);
    bool Apply(int focus, double value);

    cStringCvt cvt;
    QTouchEventFilter* blocker = nullptr;
    sScreenTitle* title = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QButtonGroup* bgLoadPresets = nullptr;
    QButtonGroup* emmSettingsButtonGroup = nullptr;
    QPushButton* buttonPrecision = nullptr;
    QPushButton* buttonIndustrial = nullptr;
    QPushButton* buttonCustom = nullptr;
    MDualTextPushButton* buttonAmbientPressure = nullptr;
    MDualTextPushButton* buttonAmbientTemperature = nullptr;
    MDualTextPushButton* buttonRelativeHumidity = nullptr;
    MDualTextPushButton* buttonHeadTemperature = nullptr;
    MDualTextPushButton* buttonStableLimit = nullptr;
    MDualTextPushButton* buttonStableDelay = nullptr;
    MDualTextPushButton* buttonVacuumStableLimit = nullptr;
    MDualTextPushButton* buttonSpare1 = nullptr;
};
