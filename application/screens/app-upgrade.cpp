/*
 * Builds a column of buttons and turns touches on them into signals for the window or into file
 * jobs run here. The upgrade buttons share UpgradeClicked, which installs nothing itself: it
 * announces a file kind and selects the file list. The two copy buttons ask first, and the answer
 * leads either to that same list or to a copy-all loop. Copying and ejecting each hold a
 * cLongOperation local while they work, and the handlers test cLongOperation::Running() before
 * they act. Progress and outcomes reach the operator through Inform or ShowNag.
 */
#include "application/screens/app-upgrade.h"

#include "application/screens/usb-files.h"
#include "application/widgets/m-dual-text-push-button.h"
#include "application/widgets/qt-helper.h"
#include "instrument/communications/comm-gpib.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/remmgr.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "instrument/utility/file-system.h"
#include "instrument/utility/log.h"
#include "instrument/utility/software-version.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QStringList>
#include <QVBoxLayout>
#include <QVariant>

#include <algorithm>

namespace
{
// Checkable buttons open a file list and stay down while it is in use; the copy and eject buttons
// are plain push buttons, so they have no state to release.
MDualTextPushButton* FormButton(QWidget* parent, QVBoxLayout* layout, const char* name, bool enabled, bool checkable)
{
    auto* button = new MDualTextPushButton(parent);
    button->setObjectName(name);
    button->setMinimumSize(512, 40);
    QFont font = button->font();
    font.setPointSize(16);
    button->setFont(font);
    button->setEnabled(enabled);
    button->setCheckable(checkable);
    button->setAutoExclusive(checkable);
    button->setProperty("Tag", QStringList{QString(), enabled ? QStringLiteral("ButtonApp") : QStringLiteral("Disabled")});
    layout->addWidget(button);
    return button;
}
} // namespace

AppUpgrade::AppUpgrade(QWidget* parent) : QWidget(parent)
{
    BuildForm();
}

AppUpgrade::~AppUpgrade() = default;

void AppUpgrade::BuildForm()
{
    setObjectName("AppUpgrade");
    resize(528, 480);

    frameAppUpgrade = new QWidget(this);
    frameAppUpgrade->setObjectName("frameAppUpgrade");
    frameAppUpgrade->setGeometry(0, 48, 528, 432);
    frameAppUpgrade->setProperty("Tag", "FieldApp");
    auto* field = new QWidget(frameAppUpgrade);
    field->setObjectName("appSettingsField");
    field->setGeometry(5, 10, 514, 410);
    auto* layout = new QVBoxLayout(field);
    layout->setObjectName("verticalLayout");
    layout->setContentsMargins(0, 0, 0, 0);
    buttonInstrument = FormButton(field, layout, "buttonInstrument", true, true);
    buttonGPIB = FormButton(field, layout, "buttonGPIB", true, true);
    buttonSensorBoard = FormButton(field, layout, "buttonSensorBoard", true, true);
    buttonBarometer = FormButton(field, layout, "buttonBarometer", false, true);
    buttonVacuumSensor = FormButton(field, layout, "buttonVacuumSensor", false, true);
    buttonUsbToHead = FormButton(field, layout, "buttonUsbToHead", true, false);
    buttonSpare1 = FormButton(field, layout, "buttonSpare1", false, true);
    buttonHeadToUsb = FormButton(field, layout, "buttonHeadToUsb", true, false);
    buttonUnmount = FormButton(field, layout, "buttonUnmount", true, false);

    frameAppUpgradeTitle = new QGroupBox(this);
    frameAppUpgradeTitle->setObjectName("frameAppUpgradeTitle");
    frameAppUpgradeTitle->setGeometry(0, 0, 528, 48);
    frameAppUpgradeTitle->setProperty("Tag", "FieldTitle");
    textApp = new QLabel(frameAppUpgradeTitle);
    textApp->setObjectName("textApp");
    textApp->setGeometry(40, 15, 226, 24);
    QFont titleFont(QStringLiteral("DejaVu Sans"), 16);
    titleFont.setWeight(QFont::Normal);
    textApp->setFont(titleFont);
    textApp->setAutoFillBackground(false);
    iconApp = new QLabel(frameAppUpgradeTitle);
    iconApp->setObjectName("iconApp");
    iconApp->setGeometry(10, 10, 16, 26);
    iconApp->setPixmap(QPixmap(QStringLiteral(":/icons/upgrade.png")));
    iconApp->setScaledContents(true);
    iconApp->setAlignment(Qt::AlignCenter);

    settingsGroup = new QButtonGroup(this);
    settingsGroup->setObjectName("settingsGroup");
    // UpgradeClicked relies on a second touch releasing a checked button, which an exclusive group
    // would refuse. Qt ignores a button's own auto-exclusive setting once it is in a group, so
    // PullAllExcept is what keeps a single button down.
    settingsGroup->setExclusive(false);
    for (MDualTextPushButton* button : {buttonInstrument, buttonGPIB, buttonSensorBoard, buttonBarometer,
                                        buttonVacuumSensor, buttonUsbToHead, buttonSpare1, buttonHeadToUsb,
                                        buttonUnmount})
        settingsGroup->addButton(button);

    RetranslateForm();
    // Qt pairs the on_<object name>_clicked slots with child objects by name, so the children must
    // exist and be named before this call. Renaming a button without its slot still compiles but
    // leaves the touch unconnected.
    QMetaObject::connectSlotsByName(this);
}

void AppUpgrade::RetranslateForm()
{
    buttonInstrument->setText(tr("Instrument"));
    buttonGPIB->setText(tr("GPIB"));
    buttonSensorBoard->setText(tr("Sensor Board"));
    buttonBarometer->setText(QString());
    buttonVacuumSensor->setText(QString());
    buttonUsbToHead->setText(tr("USB Drive > Head Data"));
    buttonSpare1->setText(QString());
    buttonHeadToUsb->setText(tr("Head Data > USB Drive"));
    buttonUnmount->setText(tr("Eject USB Drive"));
    frameAppUpgradeTitle->setTitle(QString());
    textApp->setText(tr("Upgrade"));
}

// Only the fixed captions are set again here; the version texts on the right side come from
// update_text.
void AppUpgrade::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateForm();
    QWidget::changeEvent(event);
}

void AppUpgrade::update_text()
{
    if (cObjects::currentApp != Ui::APP_UPGRADE)
        return;
    // Painting is held back so that the three versions and the released buttons appear in one
    // repaint.
    setUpdatesEnabled(false);
    buttonInstrument->setRightText(QString::fromStdString(sSoftwareVersion::Text()));
    // Either the remote manager or its first GPIB entry may be null; the version is then left
    // blank.
    cCommGpib* gpib = cObjects::remoteMgr != nullptr ? cObjects::remoteMgr->GetGpib(0) : nullptr;
    buttonGPIB->setRightText(gpib != nullptr ? QString::fromStdString(gpib->GetVersion()) : QString());
    buttonSensorBoard->setRightText(cObjects::sensorBoard != nullptr
                                        ? QString::fromStdString(cObjects::sensorBoard->getVersion())
                                        : QString());
    // Null exempts no button, so each refresh also releases an upgrade button that was still down.
    PullAllExcept(nullptr);
    setUpdatesEnabled(true);
}

bool AppUpgrade::PullAllExcept(QPushButton* keep)
{
    PullAllButtonsExcept(settingsGroup, keep);
    return true;
}

// Decides whether the copy to USB is offered, from the mount entry found now. With no mount it
// returns silently and the button keeps the visibility it had from the last check.
void AppUpgrade::Show()
{
    const UsbFiles::sMount mount = UsbFiles::FindUsbMount();
    if (!mount.found)
        return;
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "Found USB!\n");
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "device: %s\n", mount.device.c_str());
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "mount point: %s\n", mount.mountPoint.c_str());
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "type: %s\n", mount.type.c_str());
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "the rest: %s\n", mount.rest.c_str());
    std::string type = mount.type;
    // The type is lowered so that "NTFS" and "ntfs3" both match the search for "ntfs". The lambda
    // takes unsigned char because tolower is undefined for negative char values.
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
    // NTFS is ruled out before the write option is looked at, so it is refused even when mounted
    // "rw". For other types the option must be followed by a comma or a blank: "rw,relatime 0 0"
    // and "rw 0 0" both show the button, "ro,relatime 0 0" hides it.
    if (type.find("ntfs") != std::string::npos)
    {
        buttonHeadToUsb->hide();
        ShowNag(tr("Writing to NTFS drives is not supported"), NAG_OK);
    }
    else if (mount.rest.find("rw,") != std::string::npos || mount.rest.find("rw ") != std::string::npos)
        buttonHeadToUsb->show();
    else
    {
        buttonHeadToUsb->hide();
        ShowNag(tr("Cannot write to USB drive"), NAG_OK);
    }
}

// Runs after Qt has toggled the button, so isChecked() tells what the touch led to: down opens the
// file list for this kind, up goes back to the menu.
void AppUpgrade::UpgradeClicked(MDualTextPushButton* button, Ui::eFileType kind)
{
    PullAllExcept(button);
    if (UsbFiles::cLongOperation::Running())
    {
        // The touch has already checked the button; this takes it back, so that no button stays
        // down without its file list.
        button->setChecked(false);
        return;
    }
    if (!button->isChecked())
    {
        emit change_input(Ui::INPUT_MENU);
        return;
    }
    // The kind is sent before the panel is selected, so that the file list knows what to show when
    // it appears.
    emit set_file_type(kind);
    emit change_input(Ui::INPUT_FILES);
}

void AppUpgrade::on_buttonInstrument_clicked()
{
    UpgradeClicked(buttonInstrument, Ui::FILE_INSTRUMENT_SOFTWARE);
}

void AppUpgrade::on_buttonGPIB_clicked()
{
    UpgradeClicked(buttonGPIB, Ui::FILE_GPIB_FIRMWARE);
}

void AppUpgrade::on_buttonSensorBoard_clicked()
{
    UpgradeClicked(buttonSensorBoard, Ui::FILE_SENSOR_BOARD_FIRMWARE);
}

// BuildForm creates this button and the vacuum sensor's disabled, so touches do not reach these
// two handlers unless something enables the buttons.
void AppUpgrade::on_buttonBarometer_clicked()
{
    UpgradeClicked(buttonBarometer, Ui::FILE_BAROMETER_FIRMWARE);
}

void AppUpgrade::on_buttonVacuumSensor_clicked()
{
    UpgradeClicked(buttonVacuumSensor, Ui::FILE_VACUUM_SENSOR_FIRMWARE);
}

void AppUpgrade::on_buttonUsbToHead_clicked()
{
    if (UsbFiles::cLongOperation::Running())
        return;
    ShowNag(tr("Copy all files from USB?"), NAG_YES_NO, this, &AppUpgrade::HandleNag_UsbToHead_CopyAll);
}

void AppUpgrade::on_buttonHeadToUsb_clicked()
{
    if (UsbFiles::cLongOperation::Running())
        return;
    ShowNag(tr("Copy all files to USB?"), NAG_YES_NO, this, &AppUpgrade::HandleNag_HeadToUsb_CopyAll);
}

// No and Cancel do not abandon the copy: they open the file list to pick single files. Any other
// response copies everything.
void AppUpgrade::HandleNag_UsbToHead_CopyAll(NagButtonResponse response)
{
    if (response == NAG_RESPONSE_NO || response == NAG_RESPONSE_CANCEL)
    {
        emit set_file_type(Ui::FILE_USB_TO_HEAD);
        emit change_input(Ui::INPUT_FILES);
    }
    else
        UsbToHeadCopyAll();
}

void AppUpgrade::HandleNag_HeadToUsb_CopyAll(NagButtonResponse response)
{
    if (response == NAG_RESPONSE_NO || response == NAG_RESPONSE_CANCEL)
    {
        emit set_file_type(Ui::FILE_HEAD_TO_USB);
        emit change_input(Ui::INPUT_FILES);
    }
    else
        HeadToUsbCopyAll();
}

void AppUpgrade::Inform(const QString& text)
{
    emit information(text.toStdString());
    emit change_input(Ui::INPUT_INFORMATION);
}

// Copies each head file on the card to the drive and reports one total. Running() is tested before
// the local operation is created, as the test is meant for a job started earlier; the local ends
// with the function, on the early return too.
void AppUpgrade::HeadToUsbCopyAll()
{
    if (UsbFiles::cLongOperation::Running())
        return;
    UsbFiles::cLongOperation operation;
    Inform(tr("Copying head files from instrument to USB."));
    // A stick that went away since the screen was entered would take the copies into the
    // empty mount folder on the card.
    if (!cFileSystem::usbDriveMounted())
    {
        Inform(tr("No USB drive found"));
        return;
    }
    const auto names = cFileSystem::getFileNames(cFileSystem::getSdPath() + "/heads", "head", "");
    unsigned copied = 0;
    unsigned failed = 0;
    // The conditional selects which counter to raise, and a failed file does not stop the rest.
    // Three names with the second failing give copied 2 and failed 1, shown as "Copied 2 file(s),
    // 1 failed".
    for (const std::string& name : names)
        (UsbFiles::CopyHeadFileToUsb(name) ? copied : failed) += 1;
    cFileSystem::synchronize();
    if (failed > 0)
        ShowNag(tr("Copied %1 file(s), %2 failed").arg(copied).arg(failed), NAG_OK);
    else if (copied > 0)
        ShowNag(tr("Successfully copied %1 file(s)").arg(copied), NAG_OK);
    else
        ShowNag(tr("No files to copy"), NAG_OK);
}

// Imports in stages: lock check, name filter, room check, then reading and adding file by file.
// The first three can refuse the import before any head has been added.
void AppUpgrade::UsbToHeadCopyAll()
{
    if (UsbFiles::cLongOperation::Running())
        return;
    UsbFiles::cLongOperation operation;
    Inform(tr("Copying head files from USB to instrument."));
    DelayInSeconds(1);
    // Tested after the wait, which serves events, so the lock state that counts is the one at the
    // moment the import goes on.
    if (!UsbFiles::HeadImportAllowed())
    {
        Inform(tr("Unlock calibration to copy head files from USB"));
        return;
    }
    cHeadMgr* heads = cObjects::headMgr;
    if (heads == nullptr)
        return;
    std::vector<std::string> kept;
    for (const std::string& name : cFileSystem::getFileNames(cFileSystem::getUsbPath(), "head", ".hdf"))
        if (cHeadMgr::isValidHeadDataFileName(name))
            kept.push_back(name);
    const auto stored = cFileSystem::getFileNames(cFileSystem::getSdPath() + "/heads", "head", ".hdf");
    // Counts the files that would need a new slot. A name is not new if it contains a stored name:
    // with "head1.hdf" stored, "head1.hdf" and "head2.hdf" on the drive give fresh = 1.
    unsigned fresh = 0;
    for (const std::string& name : kept)
        fresh += std::none_of(stored.begin(), stored.end(),
                              [&](const std::string& have) { return name.find(have) != std::string::npos; })
                     ? 1u
                     : 0u;
    // All or nothing: one head too many refuses the whole import. Reaching MAX_HEADS exactly is
    // still accepted.
    if (heads->GetNumberHeadFiles() + fresh > UsbFiles::MAX_HEADS)
    {
        emit information(tr("Unable to copy head files from USB.  Maximum allowed is %1")
                             .arg(UsbFiles::MAX_HEADS)
                             .toStdString());
        emit change_input(Ui::INPUT_INFORMATION);
        return;
    }
    // Emptied only once the import has passed its checks, so a refused import leaves the list as
    // it was.
    heads->clearHeadsToSyncList();
    unsigned copied = 0;
    bool conflict = false;
    bool full = false;
    for (const std::string& name : kept)
    {
        std::string text;
        const bool read = UsbFiles::ReadHeadFile(name, text);
        const cHeadMgr::stParseHead& parsed = heads->parseHeadDataFile(text, false, name);
        // Parsing runs even after a failed read, so both results must hold before the record is
        // used.
        const bool valid = read && parsed.isValid;
        // The parse result is const, so the USB mark is set on a copy, before that copy is handed
        // to the head manager.
        cHead record = parsed.head;
        record.setUsbFile(true);
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "AppUpgrade copy all file:__%s/%s__ found:%d\n",
                    cFileSystem::getUsbPath().c_str(), name.c_str(), valid ? 1 : 0);
        if (!valid)
            continue;
        // 0 counts as copied, 1 as a conflict, and any other value as no free slot. None of them
        // ends the loop, so later files still get their turn.
        switch (heads->addHeadToVector(record))
        {
        case 0:
            ++copied;
            break;
        case 1:
            conflict = true;
            break;
        default:
            full = true;
            break;
        }
    }
    cFileSystem::synchronize();
    // A conflict outranks the other outcomes: with four files copied and one in conflict, the menu
    // panel is selected and no count is shown.
    if (conflict)
    {
        emit change_input(Ui::INPUT_MENU);
        return;
    }
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "AppUpgrade copy all files #:%u\n", copied);
    if (full)
        ShowNag(tr("No free head slot: copied %1 file(s)").arg(copied), NAG_OK);
    else if (copied > 0)
        ShowNag(tr("Successfully copied %1 file(s)").arg(copied), NAG_OK);
    else
        ShowNag(tr("No valid head data files found"), NAG_OK);
}

// The inner block ends the operation before the signals that leave this screen are sent. A failed
// eject returns from inside it and stays here with the message.
void AppUpgrade::on_buttonUnmount_clicked()
{
    if (UsbFiles::cLongOperation::Running())
        return;
    {
        UsbFiles::cLongOperation operation;
        Inform(tr("Ejecting USB drive"));
        DelayInSeconds(2);
        // Must come before the eject, so that data still waiting to be written reaches the drive
        // while it is mounted.
        cFileSystem::synchronize();
        if (!cFileSystem::eject(cFileSystem::getUsbPath()))
        {
            Inform(tr("Unable to eject USB drive"));
            return;
        }
    }
    emit change_app(Ui::APP_HOME);
    emit change_input(Ui::INPUT_MENU);
}

// Loops on processEvents rather than sleeping, so messages get painted and other slots can run
// during the wait. The stopwatch is one member: a nested call would restart it and lengthen the
// outer wait.
void AppUpgrade::DelayInSeconds(unsigned seconds)
{
    stopwatch.Start();
    while (stopwatch.GetSeconds() < seconds)
        QCoreApplication::processEvents();
}
