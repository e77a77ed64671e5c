#pragma once
// The reference level screen (screen 12): height, gas temperature and local gravity of the fluid
// head correction typed on the keypad, the gas with its fixed density, and metric or imperial
// units. Every accepted value is stored at once by the head manager.
#include "instrument/utility/string-cvt.h"

#include <QWidget>

#include <memory>
#include <string>

class QEvent;
class QPushButton;
class Ui_AppreferenceLevel;

class AppreferenceLevel : public QWidget
{
    Q_OBJECT

public:
    explicit AppreferenceLevel(QWidget* parent = nullptr);
    ~AppreferenceLevel() override;

signals:
    void change_input(int input);
    void parameter_error();

public slots:
    // Reads every value again; nothing while another screen is current. An open keypad gets the
    // limit line of the units now in use.
    void update_text();
    void keyboard_execute(std::string& text);
    bool PullAllExcept(QPushButton* keep);
    void changeEvent(QEvent* event) override;

private slots:
    void on_buttonHeight_clicked();
    void on_buttonGasTemperature_clicked();
    void on_buttonLocalGravity_clicked();
    void on_buttonNitrogen_clicked();
    void on_buttonDryAir_clicked();
    void on_buttonImperial_clicked();
    void on_buttonMetric_clicked();

private:
    void OpenKeypad(QPushButton* button, int focus);
    void ChooseGas(int gas);
    // The keypad's limit line for that focus in the units now in use; "" for another focus.
    std::string LimitText(int focus);

    std::unique_ptr<Ui_AppreferenceLevel> ui;
    cStringCvt cvt;
};
