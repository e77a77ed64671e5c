#pragma once
// The mass units panel (input 6): the unit of the active load cell's mass, which the load cell
// stores. A choice asks the home screen to refresh and goes back to the panel shown before.
#include "instrument/main/ui-ids.h"
#include "instrument/utility/units/unit-enums.h"

#include <QWidget>

class QEvent;
class Ui_InputMassUnits;

class InputMassUnits : public QWidget
{
    Q_OBJECT

public:
    explicit InputMassUnits(QWidget* parent = nullptr);
    ~InputMassUnits() override;

signals:
    void update_display();
    void change_input(Ui::eInput input);

public slots:
    // Checks the load cell's unit; a unit without a button leaves the marks as they are. Nothing
    // while another panel is current.
    void update_text();
    void changeEvent(QEvent* event) override;

private slots:
    void on_buttonKg_clicked();
    void on_buttonGrams_clicked();
    void on_buttonPounds_clicked();
    void on_buttonOunces_clicked();
    void on_buttonCounts_clicked();

private:
    void Choose(MassUnits unit);

    Ui_InputMassUnits* ui;
};
