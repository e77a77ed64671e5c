#pragma once
// AppInfo: screen 5, read only. Six text blocks: the service contact, the instrument, the current
// head, the load cell with the environmental monitor, the barometer and the vacuum sensor, read
// from the managers on every refresh. Module identities are outside text: the blocks are shown as
// plain text.
#include <QWidget>

#include <string>

class QEvent;
class QGroupBox;
class QLabel;

class AppInfo : public QWidget
{
    Q_OBJECT

public:
    explicit AppInfo(QWidget* parent = nullptr);
    ~AppInfo() override;

    // Each rebuilds its text on every call; the reference is valid until the next call.
    const std::string& getCorporateInfo();
    const std::string& getModelInfo();
    const std::string& getHeadInfo();
    const std::string& getEmmInfo();
    const std::string& getBarometerInfo();
    const std::string& getVacuumSensorInfo();

public slots:
    // Nothing unless this screen is current.
    void update_text();

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildForm();
    void RetranslateForm();

    QGroupBox* frameAppInfoTitle = nullptr;
    QLabel* textApp = nullptr;
    QLabel* iconApp = nullptr;
    QLabel* labelCorporate = nullptr;
    QLabel* labelModel = nullptr;
    QLabel* labelHead = nullptr;
    QLabel* labelEMM = nullptr;
    QLabel* labelBarometer = nullptr;
    QLabel* labelVacuumSensor = nullptr;
};
