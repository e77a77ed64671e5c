/*
 * Fills three pages of eight buttons with the names of matching files, and runs the install,
 * firmware or head-copy job of the chosen kind on the one tapped. set_file_type picks the name
 * filter, then update_text reads the folder, writes each name on a button and sets up the paging;
 * the button text is later the sole source of the file name. process_file holds a cLongOperation
 * while a job runs, and the jobs report through Inform and pause with DelayInSeconds. Those pauses
 * serve the event loop, so other slots can run in the middle of a job.
 */
#include "application/panels/input-files.h"

#include "application/screens/usb-files.h"
#include "application/widgets/m-dual-text-push-button.h"
#include "instrument/communications/comm-gpib.h"
#include "instrument/install/installer.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/remmgr.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "instrument/utility/file-system.h"
#include "instrument/utility/log.h"
#include "instrument/utility/path-root.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace
{
const char* const DOT_ACTIVE = ":/icons/circle_active.png";
const char* const DOT = ":/icons/circle.png";

struct sKind
{
    const char* namePart;
    const char* extension;
};
// Indexed directly by the eFileType value in set_file_type, so the rows must stay in the order of
// that enum, from the instrument software to the USB-to-head copy. The last two rows are equal
// because both copy directions list the same sort of file.
constexpr sKind KINDS[] = {
    {"hvx7300", ".gz"}, {"18280", ".hex"}, {"19316", ".hex"}, {"18327", ".hex"},
    {"18266", ".hex"},  {"head", ".hdf"},  {"head", ".hdf"},
};

bool IsHeadKind(Ui::eFileType kind)
{
    return kind == Ui::FILE_HEAD_TO_USB || kind == Ui::FILE_USB_TO_HEAD;
}

// The number after "head" up to the first "."; false when there is no "." after "head". Read
// as a decimal up to the first comma: leading blanks and a sign taken, the first other
// character ends it, no digits give 0.
bool HeadNumber(const std::string& name, int& number)
{
    // Both searches start at the front of the name, so the first "." of the whole name counts.
    // "head12.hdf" has its dot at 6 and "head" at 0, which leaves the two characters "12";
    // "a.head5.hdf" has its dot before "head" and gives false.
    const size_t dot = name.find('.');
    const size_t head = name.find("head");
    if (dot == std::string::npos || head == std::string::npos || head + 4 > dot)
        return false;
    std::string digits = name.substr(head + 4, dot - head - 4);
    digits = digits.substr(0, digits.find(','));
    const long value = std::strtol(digits.c_str(), nullptr, 10);
    // strtol works in long, which can be wider than int; clamping before the cast keeps a huge
    // number at the end of the sort order instead of letting it wrap to some other value.
    number = static_cast<int>(std::max<long>(INT_MIN, std::min<long>(INT_MAX, value)));
    return true;
}

void SetTag(QWidget* widget, const QStringList& tags)
{
    // The stored list starts with an empty string, so the first real tag sits at index 1.
    QStringList value{QString()};
    value.append(tags);
    widget->setProperty("Tag", value);
}
} // namespace

InputFiles::InputFiles(QWidget* parent) : QWidget(parent)
{
    BuildForm();
}

InputFiles::~InputFiles() = default;

void InputFiles::BuildForm()
{
    // A name given by the creator of the panel is kept.
    if (objectName().isEmpty())
        setObjectName("InputFiles");
    resize(272, 480);

    groupBoxSelectorTitle = new QGroupBox(this);
    groupBoxSelectorTitle->setObjectName("groupBoxSelectorTitle");
    groupBoxSelectorTitle->setGeometry(52, 0, 220, 48);
    groupBoxSelectorTitle->setProperty("Tag", "FieldTitle");
    labelSelectorText = new QLabel(groupBoxSelectorTitle);
    labelSelectorText->setObjectName("labelSelectorText");
    labelSelectorText->setGeometry(4, 0, 216, 48);
    QFont titleFont = labelSelectorText->font();
    titleFont.setPointSize(14);
    labelSelectorText->setFont(titleFont);

    inputFileField = new QStackedWidget(this);
    inputFileField->setObjectName("inputFileField");
    inputFileField->setGeometry(4, 50, 264, 376);
    for (unsigned page = 0; page < maxPages; ++page)
    {
        auto* pageWidget = new QWidget(inputFileField);
        pageWidget->setObjectName(QStringLiteral("page_%1").arg(page + 1));
        inputFileField->addWidget(pageWidget);
        for (unsigned k = 0; k < BUTTONS_PER_PAGE; ++k)
        {
            // Buttons are numbered from 1 across the pages: page 1, row 2 gives 1 * 8 + 2 + 1 =
            // 11, named buttonFile11. The array slot is one less, and process_file undoes the same
            // offset.
            const unsigned n = page * BUTTONS_PER_PAGE + k + 1;
            auto* button = new MDualTextPushButton(pageWidget);
            button->setObjectName(QStringLiteral("buttonFile%1").arg(n, 2, 10, QLatin1Char('0')));
            button->setGeometry(1, static_cast<int>(1 + 46 * k), 256, 40);
            button->setMinimumHeight(40);
            button->setIcon(QIcon(QStringLiteral(":/icons/blank.png")));
            button->setIconSize(QSize(0, 0));
            button->setCheckable(true);
            button->setAutoExclusive(true);
            SetTag(button, {QStringLiteral("ButtonInput")});
            // n is captured by value, so each button keeps its own number after the loop has moved
            // on.
            connect(button, &QPushButton::clicked, this, [this, n] { process_file(n); });
            buttons[n - 1] = button;
        }
    }
    inputFileField->setCurrentIndex(0);

    const QStringList scroll{QStringLiteral("ButtonInput"), QStringLiteral("ScrollButton")};
    buttonPageBack = new QPushButton(this);
    buttonPageBack->setObjectName("buttonPageBack");
    buttonPageBack->setGeometry(5, 435, 62, 42);
    buttonPageBack->setFixedSize(62, 42);
    buttonPageBack->setIcon(QIcon(QStringLiteral(":/icons/back.png")));
    SetTag(buttonPageBack, scroll + QStringList{QStringLiteral("ScrollInputBack")});
    buttonPageForward = new QPushButton(this);
    buttonPageForward->setObjectName("buttonPageForward");
    buttonPageForward->setGeometry(205, 435, 62, 42);
    buttonPageForward->setFixedSize(62, 42);
    buttonPageForward->setIcon(QIcon(QStringLiteral(":/icons/forward.png")));
    SetTag(buttonPageForward, scroll + QStringList{QStringLiteral("ScrollInputForward")});

    auto* pageWidget = new QWidget(this);
    pageWidget->setObjectName("page_widget");
    pageWidget->setGeometry(70, 435, 132, 42);
    auto* grid = new QGridLayout(pageWidget);
    grid->setObjectName("gridLayout");
    grid->setContentsMargins(0, 0, 0, 0);
    // Created without a parent; the addLayout call on the grid below takes ownership.
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName("horizontalLayout");
    horizontalLayout->setSpacing(6);
    horizontalLayout->setSizeConstraint(QLayout::SetMaximumSize);
    horizontalLayout->setContentsMargins(25, 0, 25, 0);
    for (unsigned i = 0; i < maxPages; ++i)
    {
        auto* dot = new QLabel(pageWidget);
        dot->setObjectName(QStringLiteral("iconPage%1").arg(i + 1));
        dot->setMaximumSize(16, 16);
        dot->setScaledContents(true);
        dot->setAlignment(Qt::AlignCenter);
        // The first dot starts as the active one, matching currentPage 0.
        dot->setPixmap(QPixmap(QString::fromLatin1(i == 0 ? DOT_ACTIVE : DOT)));
        horizontalLayout->addWidget(dot);
        iconPages[i] = dot;
    }
    grid->addLayout(horizontalLayout, 0, 0);

    RetranslateForm();
    // Connects the on_buttonPageBack_clicked and on_buttonPageForward_clicked slots by object
    // name. It must come after the buttons exist and are named, and renaming either button would
    // silently cut its slot off.
    QMetaObject::connectSlotsByName(this);
    // Starts with the paging controls hidden; update_text shows them once a list needs more than
    // one page.
    setupPages(1);
}

// Runs at construction and again on each language change, so it touches fixed texts only and
// leaves the file names on the buttons alone.
void InputFiles::RetranslateForm()
{
    setWindowTitle(QString());
    labelSelectorText->setText(tr("Select File"));
    buttonPageForward->setText(QString());
    for (QLabel* dot : iconPages)
        dot->setText(QString());
}

void InputFiles::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateForm();
    QWidget::changeEvent(event);
}

// Changes the filter without rebuilding the list, so update_text has to follow before the buttons
// fit the new kind.
void InputFiles::set_file_type(Ui::eFileType kind)
{
    fileType = kind;
    // A kind outside the table is stored but keeps the previous name part and extension; the check
    // also keeps the index within KINDS.
    if (kind >= Ui::FILE_INSTRUMENT_SOFTWARE && kind <= Ui::FILE_USB_TO_HEAD)
    {
        namePart = KINDS[kind].namePart;
        extension = KINDS[kind].extension;
    }
    overflowReported = false;
}

void InputFiles::sortFiles(std::deque<stFileNumber>& files)
{
    // The sort is stable, so heads with the same number keep the order in which the folder listing
    // gave them.
    std::stable_sort(files.begin(), files.end(),
                     [](const stFileNumber& a, const stFileNumber& b) { return a.number < b.number; });
}

// Clears the buttons, collects and orders the candidates, filters them onto the buttons and goes
// back to the first page. Painting is off from start to end, so a half-built list is not seen; an
// early return added in between would have to switch it on again.
void InputFiles::update_text()
{
    // A list rebuilt under a running install would change the name a button stands for.
    if (cObjects::currentInput != Ui::INPUT_FILES || UsbFiles::cLongOperation::Running())
        return;
    setUpdatesEnabled(false);
    // The copy to USB reads the heads folder on the card; the other kinds read the USB drive.
    const std::string folder =
        fileType == Ui::FILE_HEAD_TO_USB ? cFileSystem::getSdPath() + "/heads" : cFileSystem::getUsbPath();
    std::deque<std::string> entries = cFileSystem::getFileNames(folder, "", "");

    for (MDualTextPushButton* button : buttons)
    {
        // Qt refuses to uncheck the checked button of an auto-exclusive set, so exclusivity has to
        // go before setChecked(false) can clear the last choice.
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setText(QString());
        // Buttons without a file stay disabled and empty; the loop further down enables those that
        // get a name.
        button->setEnabled(false);
    }

    std::deque<std::string> offered;
    if (IsHeadKind(fileType))
    {
        // Heads go in numeric order, so "head2.hdf" comes before "head10.hdf", which a comparison
        // of the text would turn round. A name without a readable number position is dropped here.
        std::deque<stFileNumber> heads;
        for (const std::string& name : entries)
        {
            stFileNumber file;
            if (name.find(namePart) != std::string::npos && HeadNumber(name, file.number))
            {
                file.name = name;
                heads.push_back(file);
            }
        }
        sortFiles(heads);
        for (const stFileNumber& file : heads)
            offered.push_back(file.name);
    }
    else
        offered.assign(entries.rbegin(), entries.rend());

    unsigned shown = 0;
    unsigned matching = 0;
    for (const std::string& name : offered)
    {
        // A name that could reach outside the folder is never offered.
        const bool matches = cPathRoot::IsPlainFileName(name) && name.size() >= extension.size() &&
                             name.find(namePart) != std::string::npos &&
                             name.compare(name.size() - extension.size(), extension.size(), extension) == 0;
        if (!matches)
            continue;
        // Counted beyond the last button too, so that the message can give the full number: 30
        // matches fill 24 buttons and report 30.
        ++matching;
        if (shown < MAX_FILES)
        {
            buttons[shown]->setText(QString::fromStdString(name));
            buttons[shown]->setEnabled(true);
            ++shown;
        }
    }
    if (matching > MAX_FILES && !overflowReported)
    {
        // Set before the error is pushed and cleared by set_file_type, so refreshing the same list
        // does not repeat the message.
        overflowReported = true;
        error.SetError(ERR_MAX_FILES, "Maximum number of files reached: " + std::to_string(matching) + " files found",
                       false);
        error.Push();
    }

    // Rounds up to whole pages: 8 files give 15 / 8 = 1, 9 give 16 / 8 = 2. An empty list would
    // give 0 and is raised to one page.
    pageCount = std::max(1u, (shown + BUTTONS_PER_PAGE - 1) / BUTTONS_PER_PAGE);
    currentPage = 0;
    // Must run before update_page_icons, which relies on the page count and on which dots are
    // enabled here.
    setupPages(pageCount);
    update_page_icons();
    inputFileField->setCurrentIndex(0);
    setUpdatesEnabled(true);
}

void InputFiles::SetScrollGroupVisible(bool visible)
{
    buttonPageBack->setVisible(visible);
    buttonPageForward->setVisible(visible);
    for (QLabel* dot : iconPages)
        dot->setVisible(visible);
}

// Shows as many dots as there are pages. The first two are always part of the row, so only the
// third is taken out or put back; its enabled flag tells update_page_icons whether it takes part.
void InputFiles::setupPages(unsigned pages)
{
    if (pages == 0)
    {
        pageCount = 1;
        SetScrollGroupVisible(false);
        return;
    }
    pageCount = std::min(pages, maxPages);
    if (pageCount == 1)
    {
        SetScrollGroupVisible(false);
        return;
    }
    SetScrollGroupVisible(true);
    iconPages[1]->setEnabled(true);
    iconPages[1]->show();
    if (pageCount == 2)
    {
        iconPages[2]->hide();
        iconPages[2]->setEnabled(false);
        // Taking the label out of the layout lets the two remaining dots centre themselves; the
        // label still belongs to its parent widget and can be added again.
        horizontalLayout->removeWidget(iconPages[2]);
    }
    else
    {
        // Added only when absent, since repeated calls with three pages would otherwise put the
        // same label into the row twice.
        if (horizontalLayout->indexOf(iconPages[2]) < 0)
            horizontalLayout->addWidget(iconPages[2]);
        iconPages[2]->setEnabled(true);
        iconPages[2]->show();
    }
}

void InputFiles::update_page_icons()
{
    // With one page the dots are hidden, so there is nothing to repaint.
    if (pageCount <= 1)
        return;
    for (unsigned i = 0; i < maxPages; ++i)
        if (iconPages[i]->isEnabled())
            iconPages[i]->setPixmap(QPixmap(QString::fromLatin1(static_cast<int>(i) == currentPage ? DOT_ACTIVE : DOT)));
}

void InputFiles::on_buttonPageForward_clicked()
{
    // Wraps round: with three pages, page 2 would become 3, which is above 2, so page 0 follows.
    // The casts keep the comparison signed.
    currentPage = currentPage + 1 > static_cast<int>(pageCount) - 1 ? 0 : currentPage + 1;
    inputFileField->setCurrentIndex(currentPage);
    update_page_icons();
}

void InputFiles::on_buttonPageBack_clicked()
{
    // Wraps the other way: from page 0 the step gives -1, so the last page follows.
    currentPage = currentPage - 1 < 0 ? static_cast<int>(pageCount) - 1 : currentPage - 1;
    inputFileField->setCurrentIndex(currentPage);
    update_page_icons();
}

// Keeps the display alive during a wait by handling events in a loop. Slots may therefore run
// before this returns, which is why update_text and process_file test for a running operation. The
// timer is one shared member, so waits must not be nested.
void InputFiles::DelayInSeconds(double seconds)
{
    delayTimer.Start();
    while (delayTimer.GetSeconds() < seconds)
        QCoreApplication::processEvents();
}

void InputFiles::Inform(const std::string& text)
{
    // The text goes out before the panel is selected, so that with direct connections the panel
    // already has the new message when it appears.
    emit information(text);
    emit change_input(Ui::INPUT_INFORMATION);
}

void InputFiles::process_file(unsigned n)
{
    // A second start while one runs (a tap or a click that reached the panel in a wait).
    if (UsbFiles::cLongOperation::Running())
        return;
    // The name is copied from the button, so the job does not depend on the button text once it
    // starts. A number outside 1 to 24 gives an empty name and ends the call below.
    const std::string name = n >= 1 && n <= MAX_FILES ? buttons[n - 1]->text().toStdString() : std::string();
    // Lives until the function returns, so the operation covers the whole job whichever way it
    // ends.
    UsbFiles::cLongOperation operation;
    // The name is tested again at the point of use, as it comes from a widget and is about to
    // become part of a path.
    if (name.empty() || !cPathRoot::IsPlainFileName(name))
        return;
    switch (fileType)
    {
    case Ui::FILE_INSTRUMENT_SOFTWARE:
        InstallSoftware(name);
        break;
    case Ui::FILE_GPIB_FIRMWARE:
        UpgradeFirmware(name, true);
        break;
    case Ui::FILE_SENSOR_BOARD_FIRMWARE:
        UpgradeFirmware(name, false);
        break;
    case Ui::FILE_HEAD_TO_USB:
        CopyHeadToUsb(name);
        break;
    case Ui::FILE_USB_TO_HEAD:
        CopyHeadFromUsb(name);
        break;
    default:
        // Barometer and vacuum-sensor firmware: nothing upgrades these modules.
        break;
    }
}

void InputFiles::InstallSoftware(const std::string& name)
{
    Inform("Copying instrument software.");
    // Besides leaving time to read, the wait serves the event loop so that the message is painted
    // before the next step begins.
    DelayInSeconds(2);
    Inform("Decompressing instrument software.");
    DelayInSeconds(2);
    // The installer checks the archive's and the program's signatures, decompresses without a
    // shell and swaps the program in keeping the backup; a refusal changes nothing.
    std::string reason;
    // reason serves both outcomes: after a refusal it is the text shown to the user, after a
    // success a non-empty one is a warning that goes to the log alone.
    if (!cInstaller::InstallSoftwareFile(name, reason))
    {
        Inform("Error: " + reason);
        return;
    }
    if (!reason.empty())
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "install: %s\n", reason.c_str());
    Inform("Rebooting, please wait.");
    DelayInSeconds(3);
    // Reached only after a successful install; a refusal has returned above and leaves the
    // instrument running.
    emit reboot();
}

// Drives the upgrader one step at a time: the first call passes true to begin, later calls pass
// false and go on for as long as the previous one returned true. Between steps the progress text
// is shown. The module is initialized again at the end whatever the outcome.
void InputFiles::UpgradeFirmware(const std::string& name, bool gpib)
{
    // Fetched for every step: the module's protocol object may be rebuilt meanwhile.
    const auto protocol = [gpib]() -> cProtocolTovrak* {
        if (gpib)
        {
            // Either the manager or its port 0 may be absent; the lambda then hands the upgrader a
            // null protocol.
            cCommGpib* port = cObjects::remoteMgr != nullptr ? cObjects::remoteMgr->GetGpib(0) : nullptr;
            return port != nullptr ? port->GetProtocolTovrak() : nullptr;
        }
        return cObjects::sensorBoard != nullptr ? cObjects::sensorBoard->getProtocol() : nullptr;
    };
    Inform(gpib ? "Copying GPIB firmware." : "Copying sensor/motor board firmware.");
    DelayInSeconds(2);
    std::string file = name;
    // The upgrader bounds every step and every wait of its own, so this ends.
    bool more = picUpgrade.Upgrade(protocol(), file, true, cPicUpgrade::BOARD_CAP_NONE);
    Inform(picUpgrade.getUpdateText());
    DelayInSeconds(2);
    while (more)
    {
        more = picUpgrade.Upgrade(protocol(), file, false, cPicUpgrade::BOARD_CAP_NONE);
        // For GPIB each unfinished step is shown, followed by a short wait; for the sensor board
        // only steps with new text are, so its other steps follow one another without serving the
        // event loop.
        if (more && (gpib || picUpgrade.isNewUpdateTextAvailable()))
        {
            Inform(picUpgrade.getUpdateText());
            DelayInSeconds(0.1);
        }
    }
    if (gpib)
    {
        // Looked up afresh after all the waits rather than kept from the start.
        cCommGpib* port = cObjects::remoteMgr != nullptr ? cObjects::remoteMgr->GetGpib(0) : nullptr;
        if (port != nullptr)
            port->Initialize();
    }
    else
    {
        if (cObjects::sensorBoard != nullptr)
            cObjects::sensorBoard->initialize();
        if (cObjects::headMgr != nullptr)
            cObjects::headMgr->RebootLoadCell();
    }
    // The text is taken once more after the loop, because the final step returns false and the
    // loop does not show its result.
    Inform(picUpgrade.getUpdateText());
    DelayInSeconds(1);
    emit change_app(Ui::APP_UPGRADE);
}

void InputFiles::CopyHeadToUsb(const std::string& name)
{
    Inform(tr("Copying head data file to USB.").toStdString());
    DelayInSeconds(1);
    // Without a drive the copy would land in the empty mount folder on the card.
    const bool ok = cFileSystem::usbDriveMounted() && UsbFiles::CopyHeadFileToUsb(name);
    // Called before the result is shown, and after a failed copy as well, so that success is not
    // announced ahead of it.
    cFileSystem::synchronize();
    Inform((ok ? tr("Successfully copied one file to USB") : tr("Error: unable to copy file to USB")).toStdString());
}

void InputFiles::CopyHeadFromUsb(const std::string& name)
{
    Inform(tr("Copying head data file from USB.").toStdString());
    DelayInSeconds(1);
    cHeadMgr* heads = cObjects::headMgr;
    // Tested after the wait, immediately before the import. A missing head manager gets the same
    // answer as a locked calibration.
    if (!UsbFiles::HeadImportAllowed() || heads == nullptr)
    {
        Inform(tr("Unlock calibration to copy head files from USB").toStdString());
        return;
    }
    // Refused at the limit itself, since one more head would exceed it.
    if (heads->GetNumberHeadFiles() >= UsbFiles::MAX_HEADS)
    {
        Inform("Unable to copy head files from USB.  Maximum allowed is " + std::to_string(UsbFiles::MAX_HEADS));
        return;
    }
    std::string text;
    const bool read = UsbFiles::ReadHeadFile(name, text);
    // Parsed even when the read failed; valid below needs both, so a failed read cannot pass.
    const cHeadMgr::stParseHead& parsed = heads->parseHeadDataFile(text, false, name);
    const bool valid = read && parsed.isValid;
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "Input-File Copy 1 file:__%s/%s__ found:%d\n",
                cFileSystem::getUsbPath().c_str(), name.c_str(), valid ? 1 : 0);
    if (!valid)
    {
        // The version message needs a successful read; otherwise the error code says nothing about
        // the chosen file and the general message is used.
        Inform((read && parsed.errorCode == ERR_HDF_VERSION_UNRECOGNIZED
                    ? tr("Error: head file version not recognized. File not copied")
                    : tr("Error: invalid file selected. File not copied from USB"))
                   .toStdString());
        return;
    }
    heads->clearHeadsToSyncList();
    // A copy of the parsed head, so marking it as coming from USB leaves the parser's result
    // unchanged.
    cHead record = parsed.head;
    record.setUsbFile(true);
    switch (heads->addHeadToVector(record))
    {
    case 0:
        Inform(tr("Successfully copied one file from USB").toStdString());
        break;
    // This result is not announced: the panel changes to the menu without a message.
    case 1:
        emit change_input(Ui::INPUT_MENU);
        break;
    default:
        Inform(tr("Error: unable to copy file from USB").toStdString());
        break;
    }
}
