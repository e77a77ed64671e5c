#pragma once
// The reading filter panel (input 13): one level for the head and every sensor, then back to
// the display screen, closed.
#include "instrument/main/ui-ids.h"
#include "instrument/utility/filter.h"

#include <QWidget>

class QEvent;
class Ui_InputFilter;

class InputFilter : public QWidget
{
    Q_OBJECT

public:
    explicit InputFilter(QWidget* parent = nullptr);
    ~InputFilter() override;

public slots:
    // Checks the head's level; nothing while another panel is current.
    void update_text();
    void changeEvent(QEvent* event) override;

signals:
    void change_app(Ui::eApp app);
    void change_input(Ui::eInput input);

private slots:
    void on_buttonHigh_clicked();
    void on_buttonNormal_clicked();
    void on_buttonLow_clicked();
    void on_buttonOff_clicked();

private:
    void SetFilterLevel(eFilterLevel level);

    Ui_InputFilter* ui;
};
