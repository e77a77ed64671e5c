#pragma once
// AppSettings: screen 1. One column of name/value buttons for the language, the brightness, the
// two user units (base unit and multiplier), the barometer's and the temperature unit and the
// stored configurations. A button opens the panel that edits its setting; the multipliers come
// from the numeric keypad and are applied here (the sensor manager decides what it takes).
#include "application/panels/keyboard-types.h"
#include "instrument/main/sensor-mgr-types.h"
#include "instrument/main/ui-ids.h"
#include "instrument/utility/string-cvt.h"

#include <QWidget>

#include <string>

class MDualTextPushButton;
class QButtonGroup;
class QEvent;
class QPushButton;
struct sScreenTitle;

class AppSettings : public QWidget
{
    Q_OBJECT

public:
    explicit AppSettings(QWidget* parent = nullptr);
    ~AppSettings() override;

    // Unchecks every button but the one given (all for nullptr).
    void PullAllExcept(QPushButton* keep);

signals:
    void change_input(Ui::eInput input);
    // Emitted just before change_input(INPUT_UNITS): which unit the chooser's next choice sets.
    void change_units_target(Ui::eUnitsTarget target);
    void parameter_error();
    void change_app(Ui::eApp app);

public slots:
    // The values while this screen is current; the temperature unit always.
    void update_text();
    // A keypad entry for one of the multipliers; ignored unless this screen is current.
    void keyboard_execute(std::string& value);

    void on_buttonLanguage_clicked();
    void on_buttonBrightness_clicked();
    void on_buttonUser1base_clicked();
    void on_buttonUser1multiplier_clicked();
    void on_buttonUser2base_clicked();
    void on_buttonUser2multiplier_clicked();
    void on_buttonBarometerUnits_clicked();
    void on_buttonTemperatureUnits_clicked();
    void on_buttonConfiguration_clicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildForm();
    void RetranslateForm();
    // Releases the others; true when the pressed button is checked (its panel to open), else the
    // panel closes and the menu shows.
    bool Pressed(QPushButton* button);
    void OpenPanel(QPushButton* button, Ui::eInput input);
    void OpenUnits(QPushButton* button, Ui::eUnitsTarget target);
    void OpenMultiplier(QPushButton* button, Ui::eKeyboardFocus focus, double maximum);
    // Eight significant digits, the language's radix.
    std::string Significant(double value, unsigned width);

    cStringCvt cvt;
    QButtonGroup* settingsButtonGroup = nullptr;
    sScreenTitle* title = nullptr;
    MDualTextPushButton* buttonLanguage = nullptr;
    MDualTextPushButton* buttonBrightness = nullptr;
    MDualTextPushButton* buttonUser1base = nullptr;
    MDualTextPushButton* buttonUser1multiplier = nullptr;
    MDualTextPushButton* buttonUser2base = nullptr;
    MDualTextPushButton* buttonUser2multiplier = nullptr;
    MDualTextPushButton* buttonBarometerUnits = nullptr;
    MDualTextPushButton* buttonTemperatureUnits = nullptr;
    MDualTextPushButton* buttonConfiguration = nullptr;
};
