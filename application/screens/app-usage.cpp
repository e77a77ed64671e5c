/*
 * Shows three blocks of usage figures and lets the operator zero two of the time counters.
 * update_text is the one path to the labels' figures: it asks three getters, each of which
 * composes its text from the managers in cObjects, and sets the results without painting in
 * between. A Reset button only opens a prompt; the matching Handle method does the reset, calls
 * update_text and selects the menu panel. Nothing is counted or stored here beyond the last
 * composed texts.
 */
#include "application/screens/app-usage.h"

#include "application/screens/screen-title.h"
#include "application/screens/untranslated.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/utility/string-cvt.h"

#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <QVariant>

namespace
{
std::string Text(const char* text)
{
    return UntranslatedText("AppUsage", text).toStdString();
}

// Minutes as hours, "%10.2f" with the language's separator; a wider number widens the field.
std::string Hours(unsigned minutes)
{
    cStringCvt value;
    // Dividing by 60.0 keeps the fraction: 90 minutes become 1.50, where whole-number division
    // would give 1.00.
    value = static_cast<double>(minutes) / 60.0;
    return value.GetFixedPointString(10, 2, SOURCE_LOCAL);
}

std::string Count(unsigned count)
{
    cStringCvt value;
    value = count;
    return value.GetString();
}

// The label is the source text to look up, without its colon. 90 minutes under "Operating time
// since reset" end in "1.50 Hours", with the number padded on the left to ten places.
std::string HoursLine(const char* label, unsigned minutes)
{
    return Text(label) + ": " + Hours(minutes) + " " + Text("Hours");
}

// Takes edges, not sizes, and both edges belong to the label, hence the + 1: left 20 to right 511
// is 492 wide, top 26 to bottom 120 is 95 high.
QLabel* InfoLabel(QWidget* parent, const char* name, int left, int top, int right, int bottom)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(left, top, right - left + 1, bottom - top + 1);
    label->setProperty("Tag", QStringList{QStringLiteral("FieldApp")});
    QFont font = label->font();
    font.setPointSize(12);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMargin(5);
    return label;
}

QPushButton* ResetButton(QWidget* parent, const char* name, int top)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setGeometry(380, top, 111, 40);
    button->setMinimumHeight(40);
    button->setProperty("Tag", QStringList{QStringLiteral("ButtonApp")});
    return button;
}
} // namespace

AppUsage::AppUsage(QWidget* parent) : QWidget(parent)
{
    BuildForm();
}

AppUsage::~AppUsage() = default;

void AppUsage::BuildForm()
{
    setObjectName("AppUsage");
    resize(528, 480);

    frameAppUsage = new QWidget(this);
    frameAppUsage->setObjectName("frameAppUsage");
    frameAppUsage->setGeometry(0, 48, 528, 432);
    frameAppUsage->setProperty("Tag", QStringList{QStringLiteral("FieldApp")});
    labelLoadCell = InfoLabel(frameAppUsage, "labelLoadCell", 20, 26, 511, 120);
    labelMotor = InfoLabel(frameAppUsage, "labelMotor", 20, 278, 511, 348);
    labelOverrange = InfoLabel(frameAppUsage, "labelOverrange", 20, 180, 511, 240);
    buttonResetInstrumentTime = ResetButton(frameAppUsage, "buttonResetInstrumentTime", 127);
    buttonResetMotorTime = ResetButton(frameAppUsage, "buttonResetMotorTime", 355);

    const sScreenTitle title = BuildScreenTitle(this, "frameAppTitle", ":/icons/timer.png");
    frameAppTitle = title.frame;
    textApp = title.text;

    RetranslateForm();
    // Connects the two Reset slots by object name, so the names given to ResetButton above must
    // match the on_..._clicked slots.
    QMetaObject::connectSlotsByName(this);
}

void AppUsage::RetranslateForm()
{
    // Placeholders until the next update_text().
    labelLoadCell->setText(UntranslatedText(
        "AppUsage", "S/N:\nLoad Cell S/N:\nLifetime operating time:\nOperating time since reset:\n\n"));
    labelMotor->setText(UntranslatedText("AppUsage", "Motor\nLifetime operating time:\nOperating time since reset:\n"));
    labelOverrange->setText(UntranslatedText("AppUsage", "Number of times overranged:\nNumber of times underranged:\n"));
    buttonResetInstrumentTime->setText(UntranslatedText("AppUsage", "Reset"));
    buttonResetMotorTime->setText(UntranslatedText("AppUsage", "Reset"));
    frameAppTitle->setTitle(QString());
    textApp->setText(UntranslatedText("AppUsage", "Usage"));
}

// A language change puts the placeholders back over the figures; they return with the next
// update_text.
void AppUsage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateForm();
    QWidget::changeEvent(event);
}

// The reference is to a member that the next call overwrites. The instrument manager must exist by
// now, as it is used without a test; a missing load cell just leaves its serial number blank.
const std::string& AppUsage::getLoadCellInfo()
{
    const cInstrumentMgr* instrument = cObjects::instrumentMgr;
    // The window starts the sensor board, which names the load cell, before any screen is shown.
    const std::string loadCellSerial = cObjects::loadCell != nullptr ? cObjects::loadCell->getSerialNumber() : "";
    loadCellInfo = Text("S/N") + ": " + instrument->getSerialNumber() + "\n" + Text("Load Cell S/N") + ": " +
                   loadCellSerial + "\n" +
                   HoursLine("Lifetime operating time", instrument->getTotalInstrumentTimeOnInMin()) + "\n" +
                   HoursLine("Operating time since reset", instrument->getCurrentInstrumentTimeOnInMin());
    return loadCellInfo;
}

// Without a load cell both counts read 0, the same as for a cell that was never out of range.
const std::string& AppUsage::getOverrangeInfo()
{
    const cLoadCell* loadCell = cObjects::loadCell;
    overrangeInfo = Text("Number times overranged") + ": " +
                    Count(loadCell != nullptr ? loadCell->getLoadCellOverranges() : 0) + "\n" +
                    Text("Number times underranged") + ": " +
                    Count(loadCell != nullptr ? loadCell->getLoadCellUnderranges() : 0);
    return overrangeInfo;
}

const std::string& AppUsage::getMotorInfo()
{
    const cInstrumentMgr* instrument = cObjects::instrumentMgr;
    motorInfo = Text("Motor") + "\n" + HoursLine("Lifetime operating time", instrument->getTotalMotorTimeOnInMin()) +
                "\n" + HoursLine("Operating time since reset", instrument->getCurrentMotorTimeOnInMin());
    return motorInfo;
}

void AppUsage::update_text()
{
    // Also covers the call from the reset handlers: if another screen has become current by then,
    // the counter is still reset but the labels are left alone.
    if (cObjects::currentApp != Ui::APP_USAGE)
        return;
    setUpdatesEnabled(false);
    labelLoadCell->setText(QString::fromStdString(getLoadCellInfo()));
    labelOverrange->setText(QString::fromStdString(getOverrangeInfo()));
    labelMotor->setText(QString::fromStdString(getMotorInfo()));
    setUpdatesEnabled(true);
}

// Nothing is reset yet; that waits for the answer, which arrives in HandleResetInstrumentTimeNag.
void AppUsage::on_buttonResetInstrumentTime_clicked()
{
    ShowNag(UntranslatedText("AppUsage", "Reset instrument time?"), NAG_OK_CANCEL, this,
            &AppUsage::HandleResetInstrumentTimeNag);
}

void AppUsage::on_buttonResetMotorTime_clicked()
{
    ShowNag(UntranslatedText("AppUsage", "Reset motor time?"), NAG_OK_CANCEL, this, &AppUsage::HandleResetMotorTimeNag);
}

// Yes and OK both count as consent, and any other response leaves the counter alone. The menu
// panel is selected in either case, which takes the prompt's place.
void AppUsage::HandleResetInstrumentTimeNag(NagButtonResponse response)
{
    if (response == NAG_RESPONSE_YES || response == NAG_RESPONSE_OK)
    {
        cObjects::instrumentMgr->resetCurrentInstrumenTimeOn();
        // Shows the cleared counter at once instead of at the next refresh.
        update_text();
    }
    emit change_input(Ui::INPUT_MENU);
}

// Same course as the instrument time handler, but only the motor's counter since reset is cleared;
// the lifetime hours stay.
void AppUsage::HandleResetMotorTimeNag(NagButtonResponse response)
{
    if (response == NAG_RESPONSE_YES || response == NAG_RESPONSE_OK)
    {
        cObjects::instrumentMgr->resetCurrentMotorTimeOn();
        update_text();
    }
    emit change_input(Ui::INPUT_MENU);
}
