#pragma once
// AppUsage: screen 15. The instrument's and the load cell's serial numbers, the instrument's and
// the motor's operating hours (lifetime and since reset) and the load cell's range counts. The two
// Reset buttons zero only the counters since reset, each after an OK on its prompt.
//
// The counters are the instrument manager's; it raises the display refresh each minute it counts
// while this screen is shown, so the screen has no timer of its own. The texts are English in
// every language (the translation files hold none for this screen); numbers take the language's
// decimal separator.
#include "application/panels/input-nag.h"
#include "instrument/main/ui-ids.h"

#include <QWidget>

#include <string>

class QEvent;
class QGroupBox;
class QLabel;
class QPushButton;

class AppUsage : public QWidget
{
    Q_OBJECT

public:
    explicit AppUsage(QWidget* parent = nullptr);
    ~AppUsage() override;

signals:
    void change_input(Ui::eInput input);

public slots:
    // Only while this screen is the current one.
    void update_text();
    void on_buttonResetInstrumentTime_clicked();
    void on_buttonResetMotorTime_clicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildForm();
    void RetranslateForm();
    const std::string& getLoadCellInfo();
    const std::string& getOverrangeInfo();
    const std::string& getMotorInfo();
    void HandleResetInstrumentTimeNag(NagButtonResponse response);
    void HandleResetMotorTimeNag(NagButtonResponse response);

    std::string loadCellInfo;
    std::string overrangeInfo;
    std::string motorInfo;

    QWidget* frameAppUsage = nullptr;
    QLabel* labelLoadCell = nullptr;
    QLabel* labelMotor = nullptr;
    QLabel* labelOverrange = nullptr;
    QPushButton* buttonResetInstrumentTime = nullptr;
    QPushButton* buttonResetMotorTime = nullptr;
    QGroupBox* frameAppTitle = nullptr;
    QLabel* textApp = nullptr;
};
