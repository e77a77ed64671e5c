#pragma once
// AppDisplay: screen 3. Name/value buttons for the reading filter, the displayed resolution and
// the home screen's bar graph, tare button and uptime clock; each opens the panel that edits it.
// The screen itself changes nothing.
#include "instrument/main/ui-ids.h"
#include "instrument/utility/filter.h"

#include <QString>
#include <QWidget>

class MDualTextPushButton;
class QButtonGroup;
class QEvent;
class QPushButton;
struct sScreenTitle;

class AppDisplay : public QWidget
{
    Q_OBJECT

public:
    explicit AppDisplay(QWidget* parent = nullptr);
    ~AppDisplay() override;

    // Unchecks every button but the one given (all for nullptr).
    void PullAllExcept(QPushButton* keep);
    // "Off", "Low", "Normal", "High"; empty for any other level.
    static QString getFilterString(eFilterLevel level);
    static QString getOnOffString(bool on);

signals:
    void change_input(Ui::eInput input);
    // For the common keypad connection; never emitted.
    void parameter_error();

public slots:
    // Nothing unless this screen is current.
    void update_text();

    void on_buttonFilter_clicked();
    void on_buttonResolution_clicked();
    void on_buttonBarGraph_clicked();
    void on_buttonTareEnable_clicked();
    void on_buttonUptimeClock_clicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildForm();
    void RetranslateForm();
    void Pressed(QPushButton* button, Ui::eInput input);

    QButtonGroup* displayButtonGroup = nullptr;
    sScreenTitle* title = nullptr;
    MDualTextPushButton* buttonFilter = nullptr;
    MDualTextPushButton* buttonResolution = nullptr;
    MDualTextPushButton* buttonBarGraph = nullptr;
    MDualTextPushButton* buttonTareEnable = nullptr;
    MDualTextPushButton* buttonUptimeClock = nullptr;
    MDualTextPushButton* spares[3] = {};
};
