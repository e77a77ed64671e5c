#pragma once
// The head information screen (screen 9): the current head's parameters, read-only, with its
// uncertainty and a warning when the head is credited with less than it could reach. Head opens
// the head chooser; Motor Limit takes a new limit on the keypad, sends it to the board and writes
// it into the head's file at once.
#include "instrument/utility/string-cvt.h"

#include <QWidget>

#include <memory>
#include <string>

class QEvent;
class QPushButton;
class QTouchEventFilter;
class Ui_AppHeadData;

class AppHeadData : public QWidget
{
    Q_OBJECT

public:
    explicit AppHeadData(QWidget* parent = nullptr);
    ~AppHeadData() override;

    // Releases every button but keep (none: all); true.
    bool PullAllExcept(QPushButton* keep);

signals:
    void change_input(int input);
    void parameter_error();

public slots:
    // Reads the current head again; nothing while another screen is current.
    void update_text();
    void changeEvent(QEvent* event) override;
    void keyboard_execute(std::string& text);

private slots:
    void on_buttonHeadSelect_clicked();
    void on_buttonMotorLimit_clicked();
    void on_buttonWarning_clicked();

private:
    std::unique_ptr<Ui_AppHeadData> ui;
    cStringCvt cvt;
    QTouchEventFilter* touchFilter;
};
