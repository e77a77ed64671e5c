#pragma once
// The serial remote echo panel (input 20): received characters sent back on the RS-232 and the
// USB serial remote ports, or not; then closed.
#include "instrument/main/ui-ids.h"
#include "instrument/utility/string-cvt.h"

#include <QWidget>

class QEvent;
class Ui_InputEcho;

class InputEcho : public QWidget
{
    Q_OBJECT

public:
    explicit InputEcho(QWidget* parent = nullptr);
    ~InputEcho() override;

public slots:
    // Marks the setting in force; nothing while another panel is current.
    void update_text();
    void changeEvent(QEvent* event) override;

signals:
    void change_input(Ui::eInput input);

private slots:
    void on_buttonOn_clicked();
    void on_buttonOff_clicked();

private:
    Ui_InputEcho* ui;
    // The text handed to the setter.
    cStringCvt value;
};
