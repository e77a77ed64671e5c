/*
 * Lays out six text blocks in a grid of two columns and three rows and refills them from the
 * instrument's managers. A refresh runs through update_text, which calls one getter per block;
 * each getter composes its text in a function-local static string and returns a reference, which
 * is converted to a QString for the label. The manager and module pointers in cObjects are tested
 * for null before use, so a block shows less, or a default, when one is absent. Until the first
 * refresh, and again after a language change, the labels hold the fixed texts of RetranslateForm.
 */
#include "application/screens/app-info.h"

#include "application/screens/screen-form.h"
#include "instrument/communications/comm-gpib.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/remmgr.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/main/ui-ids.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/modules/sensor/barometer.h"
#include "instrument/modules/sensor/external-barometer.h"
#include "instrument/modules/sensor/vacuum-sensor.h"
#include "instrument/modules/sensorboard/environmental-monitor.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "instrument/utility/option.h"
#include "instrument/utility/software-version.h"
#include "instrument/utility/units/pressure.h"

#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QVariant>

namespace
{
// Printed only while a valid head is selected; otherwise the "Head:" line stays blank after the
// colon.
const char* const HEAD_SERIES = "KLT2600";
// Appended to the version number; empty in this release.
const char* const RELEASE_SUFFIX = "";

// Shared by the barometer and vacuum blocks, which put their own heading line in front and call it
// only for a sensor that reports itself initialized.
std::string Identity(const cSensor& sensor)
{
    return "Manufacturer:" + sensor.getManufacturer() + "\nModel:" + sensor.getModel() +
           "\nS/N:" + sensor.GetSerialNumber() + "\nVersion:" + sensor.getVersion();
}
} // namespace

AppInfo::AppInfo(QWidget* parent) : QWidget(parent)
{
    BuildForm();
}

// The six block labels are children of the grid widget and the grid is a child of this one, so Qt
// deletes them with the screen.
AppInfo::~AppInfo() = default;

void AppInfo::BuildForm()
{
    setObjectName("AppInfo");
    resize(528, 480);
    const sScreenTitle title = BuildScreenTitle(this, "frameAppInfoTitle", ":/icons/info.png");
    frameAppInfoTitle = title.frame;
    textApp = title.text;
    iconApp = title.icon;
    textApp->setAutoFillBackground(false);

    auto* grid = new QWidget(this);
    grid->setObjectName("gridLayoutWidget");
    grid->setGeometry(5, 50, 516, 421);
    auto* layout = new QGridLayout(grid);
    layout->setObjectName("gridLayout");
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);
    auto block = [grid, layout](const char* name, int row, int column) {
        auto* label = new QLabel(grid);
        label->setObjectName(name);
        label->setProperty("Tag", QStringList{QStringLiteral("FieldApp")});
        QFont font = label->font();
        font.setPointSize(12);
        label->setFont(font);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setMargin(5);
        // Identities and serial numbers come from modules and stored files.
        label->setTextFormat(Qt::PlainText);
        layout->addWidget(label, row, column);
        return label;
    };
    labelCorporate = block("labelCorporate", 0, 0);
    labelModel = block("labelModel", 0, 1);
    labelHead = block("labelHead", 1, 0);
    labelEMM = block("labelEMM", 1, 1);
    labelBarometer = block("labelBarometer", 2, 0);
    labelVacuumSensor = block("labelVacuumSensor", 2, 1);
    // Has to come last: it writes through the title and label pointers, which are all set only by
    // now.
    RetranslateForm();
}

void AppInfo::RetranslateForm()
{
    frameAppInfoTitle->setTitle(QString());
    textApp->setText(tr("Information"));
    iconApp->setText(QString());
    labelBarometer->setText(tr("Barometer"));
    labelHead->setText(tr("Head 2 bar absolute"));
    labelCorporate->setText(tr("Example Instruments Inc.\n100 Sample Street\nExampletown, ST 00000\n"
                               "service@example.com\nwww.example.com"));
    labelEMM->setText(tr("EMM"));
    labelModel->setText(tr("HVX7000\nS/N: 41000000\nMfg Date: 08/01/2017"));
    labelVacuumSensor->setText(tr("Vacuum Sensor"));
}

void AppInfo::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateForm();
    QWidget::changeEvent(event);
}

void AppInfo::update_text()
{
    if (cObjects::currentApp != Ui::APP_INFO)
        return;
    // Painting is held back so that the six new texts appear in one repaint. A return added
    // between here and the closing setUpdatesEnabled(true) would leave the screen frozen.
    setUpdatesEnabled(false);
    labelCorporate->setText(QString::fromStdString(getCorporateInfo()));
    labelModel->setText(QString::fromStdString(getModelInfo()));
    labelHead->setText(QString::fromStdString(getHeadInfo()));
    labelEMM->setText(QString::fromStdString(getEmmInfo()));
    labelBarometer->setText(QString::fromStdString(getBarometerInfo()));
    // The sensor manager decides whether the block is shown at all. Its "Not Installed" text
    // therefore appears only when the manager reports the device initialized but the sensor board
    // has no initialized sensor to offer.
    const bool vacuum = cObjects::senMgr != nullptr && cObjects::senMgr->IsInitialized(Ui::DEVICE_VACUUM);
    labelVacuumSensor->setText(vacuum ? QString::fromStdString(getVacuumSensorInfo()) : QString());
    setUpdatesEnabled(true);
}

// ZUNO is tested first and wins if both options are set. Each branch assigns the whole text, so
// the deviation line added below does not pile up in the static string from call to call. tr runs
// on each call and so follows the current language.
const std::string& AppInfo::getCorporateInfo()
{
    static std::string text;
    // The contact blocks are placeholders of this build: invented firms at reserved example domains.
    if (cOption::bOptions[eOption::ZUNO])
        text = tr("Example Holding GmbH\nService Department\n00000 Exampleburg\nGermany\n+49 000 0000000\n"
                  "service@example.org")
                   .toStdString();
    else if (cOption::bOptions[eOption::PYX])
        text = tr("Sample Distribution Ltd.\n1 Example Road\n00000\nSampleville\n+1 000 000 0000\n"
                  "service@example.net")
                   .toStdString();
    else
        text = tr("Example Instruments Inc.\n100 Sample Street\nExampletown, ST 00000\n"
                  "service@example.com\nwww.example.com")
                   .toStdString();
    if (cObjects::instrumentMgr != nullptr && !cObjects::instrumentMgr->getDeviation().empty())
        text += "\n  Dev: " + cObjects::instrumentMgr->getDeviation();
    return text;
}

const std::string& AppInfo::getModelInfo()
{
    static std::string text;
    text = "Model:HVX7300\n";
    text += cObjects::headMgr != nullptr && cObjects::headMgr->HasAbsoluteBase() ? "Base:Absolute" : "Base:Gauge";
    // The hardware version becomes a letter counted from A: 0 gives A, 2 gives C. Without a sensor
    // board the number stays 0, so A is shown then too.
    const int hardware = cObjects::sensorBoard != nullptr ? cObjects::sensorBoard->getHardwareVersion() : 0;
    text += "   HW:";
    text += static_cast<char>('A' + hardware);
    text += "\n";
    if (cInstrumentMgr* instrument = cObjects::instrumentMgr)
    {
        text += "S/N:" + instrument->getSerialNumber() + "\n";
        text += "Mfg Date:" + instrument->getDateOfManufacture() + "\n";
        text += "Version:" + sSoftwareVersion::Text() + RELEASE_SUFFIX;
        if (!instrument->getSalesSpecial().empty())
            text += "   SS:" + instrument->getSalesSpecial();
        // No newline follows, so the GPIB version continues on the OS line. Without an instrument
        // manager it starts a line of its own, because the hardware line above already ended with
        // a newline.
        text += "\nOS:" + instrument->getOsVersion();
    }
    text += " GPIB:";
    if (cObjects::remoteMgr != nullptr && cObjects::remoteMgr->GetGpib(0) != nullptr)
        text += cObjects::remoteMgr->GetGpib(0)->GetVersion();
    return text;
}

const std::string& AppInfo::getHeadInfo()
{
    static std::string text;
    // The static string still holds the previous head's text; without this, the early return for a
    // missing head manager would show it again.
    text.clear();
    cHeadMgr* heads = cObjects::headMgr;
    if (heads == nullptr)
        return text;
    const bool valid = heads->isValidHeadSelected();
    text = std::string("Head:") + (valid ? HEAD_SERIES : "") + "\n";
    text += "Type:" + heads->GetModelTypeString() + "\n";
    text += "Range:" + heads->GetShortNativeRangeString();
    if (valid)
        text += std::string(" ") + Pressure::get_local_units_string(heads->GetCalUnits());
    // Both the absolute and the gauge value are listed, whichever base is in use.
    text += "\nKnAbs:" + heads->GetKnString(SOURCE_LOCAL, ABSOLUTE);
    text += "\nKnGau:" + heads->GetKnString(SOURCE_LOCAL, GAUGE);
    // QString::fromStdString decodes UTF-8 in update_text, so this literal must stay UTF-8 for the
    // Greek letter to display correctly.
    text += "\nλ:" + heads->GetLambdaString();
    text += "\nTC:" + heads->GetPistonTCString();
    return text;
}

const std::string& AppInfo::getEmmInfo()
{
    static std::string text;
    text = "Load Cell S/N:";
    if (cObjects::loadCell != nullptr)
        text += cObjects::loadCell->getSerialNumber();
    // This heading is written even without a sensor board; only the identity lines below it depend
    // on one.
    text += "\nEnvironmental Monitor:";
    if (cObjects::sensorBoard != nullptr)
    {
        const cEnvironmentalMonitor& emm = *cObjects::sensorBoard->getEMM();
        text += "\nManufacturer:" + emm.getManufacturer() + "\nModel:" + emm.getModel() +
                "\nS/N:" + emm.getSerialNumber() + "\nVersion:" + emm.getVersion();
    }
    return text;
}

// An initialized external barometer takes precedence and hides the internal one. "Not Installed"
// means that neither is initialized.
const std::string& AppInfo::getBarometerInfo()
{
    static std::string text;
    if (cObjects::externalBarometer != nullptr && cObjects::externalBarometer->isInitialized())
        text = "External Barometer:\n" + Identity(*cObjects::externalBarometer);
    else if (cObjects::barometer == nullptr || !cObjects::barometer->isInitialized())
        text = "Barometer:\nNot Installed";
    else
        text = "Barometer:\n" + Identity(*cObjects::barometer);
    return text;
}

const std::string& AppInfo::getVacuumSensorInfo()
{
    static std::string text;
    text = "Vacuum Sensor:\n";
    const cSensor* vacuum = cObjects::sensorBoard != nullptr ? cObjects::sensorBoard->getVacuumSensor() : nullptr;
    // The conditional is evaluated before the append, so either the identity or "Not Installed"
    // follows the heading, and a null sensor is never dereferenced.
    text += vacuum != nullptr && vacuum->isInitialized() ? Identity(*vacuum) : "Not Installed";
    return text;
}
