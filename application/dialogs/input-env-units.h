#pragma once
// The time unit of the current head's pressure rate (input 8) and the environmental monitor's one
// temperature unit (input 7). Both write at once and go back to the panel shown before.
#include "application/dialogs/unit-list-form.h"
#include "instrument/main/ui-ids.h"
#include "instrument/utility/string-cvt.h"

class InputRateUnits : public cUnitListPanel
{
    Q_OBJECT

public:
    explicit InputRateUnits(QWidget* parent = nullptr);

signals:
    void update_display();
    void change_input(Ui::eInput input);

public slots:
    // Seconds or minutes; any other unit keeps the mark shown before.
    void update_text();

private slots:
    void on_buttonSeconds_clicked();
    void on_buttonMinutes_clicked();

private:
    void Choose(TimeUnits units);
};

class InputTempUnits : public cUnitListPanel
{
    Q_OBJECT

public:
    explicit InputTempUnits(QWidget* parent = nullptr);

signals:
    void update_display();
    void change_input(Ui::eInput input);

public slots:
    void update_text();

private slots:
    void on_buttonF_clicked();
    void on_buttonC_clicked();
    void on_buttonK_clicked();
    void on_buttonR_clicked();

private:
    void Choose(TemperatureUnits units);

    cStringCvt value; // the unit's number, as the sensor manager takes it
};
