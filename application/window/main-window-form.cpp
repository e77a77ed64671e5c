/*
 * Builds the widget tree of the main window at fixed positions and maps ids to its pages. setupUi
 * has to run before the other methods, since it fills the pointers they read. It sets up two
 * stacks side by side, a status box across their upper edge and three hidden overlays on top;
 * AppPage and InputPage then turn an id into a page of the left or the right stack. Each widget is
 * created with a parent, so Qt deletes it along with the window.
 */
#include "application/window/main-window-form.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QStringList>
#include <QVariant>

#include <iterator>

namespace
{
constexpr int WIDTH = 800;
constexpr int HEIGHT = 480;
// Width of the left stack; the right one gets the remaining 800 - 528 = 272.
constexpr int APP_WIDTH = 528;

// addWidget appends, so the order of the calls gives the pages their stack indexes, and the first
// page added to a stack is the one it shows at the start. The stack owns the page.
template <class T>
T* Page(QStackedWidget* stack, const char* name)
{
    T* page = new T(stack);
    page->setObjectName(QString::fromLatin1(name));
    stack->addWidget(page);
    return page;
}

// Makes a child of the desktop that belongs to neither stack, so showing it leaves the current
// pages of both as they are. Siblings are stacked in the order of creation: an overlay has to be
// made after whatever it is to cover.
template <class T>
T* Overlay(QWidget* desktop, const char* name, const QRect& geometry, const QStringList& tag)
{
    T* overlay = new T(desktop);
    overlay->setObjectName(QString::fromLatin1(name));
    overlay->setGeometry(geometry);
    overlay->setProperty("Tag", tag);
    // A child made before its window is shown would appear with it; hidden explicitly, it waits
    // for a show() of its own.
    overlay->hide();
    return overlay;
}

// The geometry counts from the corner of the box, not of the window: x 236 in a box at 295 lies at
// 531 on the desktop.
QPushButton* StatusButton(QGroupBox* box, const char* name, const QRect& geometry, const char* icon, int size)
{
    auto* button = new QPushButton(box);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setIconSize(QSize(size, size));
    // QPushButton has no property of this name, so it is stored as a dynamic one, which a style
    // sheet can select on.
    button->setProperty("Tag", QStringList{"ButtonInput"});
    button->setShortcut(QKeySequence());
    return button;
}

QLabel* StatusLabel(QGroupBox* box, const char* name, const QRect& geometry, const char* pixmap, bool scaled)
{
    auto* label = new QLabel(box);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setPixmap(QPixmap(QString::fromLatin1(pixmap)));
    // Scaled stretches the pixmap to the label's rectangle whatever its proportions; otherwise it
    // keeps its own size and is centred.
    label->setScaledContents(scaled);
    if (!scaled)
        label->setAlignment(Qt::AlignCenter);
    return label;
}
} // namespace

void Ui_MainWindow::setupUi(QMainWindow* window)
{
    // A name the caller has already given is kept.
    if (window->objectName().isEmpty())
        window->setObjectName("MainWindow");
    window->resize(WIDTH, HEIGHT);
    // Equal minimum and maximum sizes stop the window from being resized; the fixed positions
    // below depend on that, as no layout would move the widgets.
    window->setMinimumSize(WIDTH, HEIGHT);
    window->setMaximumSize(WIDTH, HEIGHT);
    QFont font("DejaVuSans");
    window->setFont(font);
    window->setCursor(Qt::BlankCursor);
    window->setFocusPolicy(Qt::StrongFocus);
    window->setWindowTitle(QString());
    window->setStyleSheet(QString());
    window->setAnimated(false);

    Desktop = new QWidget(window);
    Desktop->setObjectName("Desktop");
    Desktop->setFixedSize(WIDTH, HEIGHT);
    // Starts from the font the desktop has taken over from the window, so the family stays and
    // only the size changes. Children without a size of their own inherit the 12 points.
    QFont desktopFont = Desktop->font();
    desktopFont.setPointSize(12);
    Desktop->setFont(desktopFont);
    // Takes the place of the window's blank cursor over the desktop and over its children that set
    // none.
    Desktop->setCursor(Qt::ArrowCursor);
    Desktop->setAutoFillBackground(false);

    frameApp = new QStackedWidget(Desktop);
    frameApp->setObjectName("frameApp");
    frameApp->setGeometry(0, 0, APP_WIDTH, HEIGHT);
    // Added first, so this is the page the left stack opens with. The order of the pages below is
    // not that of the ids in AppPage, so a stack index must not be used as an id.
    frameAppHome = Page<AppHome>(frameApp, "frameAppHome");
    QFont homeFont("DejaVu Sans", 14);
    homeFont.setBold(true);
    homeFont.setWeight(75);
    frameAppHome->setFont(homeFont);
    frameAppSettings = Page<AppSettings>(frameApp, "frameAppSettings");
    frameAppCalibrate = Page<AppCalibrate>(frameApp, "frameAppCalibrate");
    frameAppCalibrate->setAutoFillBackground(false);
    frameAppDisplay = Page<AppDisplay>(frameApp, "frameAppDisplay");
    frameAppHeadData = Page<AppHeadData>(frameApp, "frameAppHeadData");
    frameAppInfo = Page<AppInfo>(frameApp, "frameAppInfo");
    frameAppRemote = Page<AppRemote>(frameApp, "frameAppRemote");
    frameAppTroubleshoot = Page<AppTroubleshoot>(frameApp, "frameAppTroubleshoot");
    frameAppLoadCellService = Page<AppLoadCellService>(frameApp, "frameAppLoadCellService");
    frameAppService = Page<AppService>(frameApp, "frameAppService");
    frameAppHead = Page<AppHead>(frameApp, "frameAppHead");
    frameAppEmmSettings = Page<AppEmmSettings>(frameApp, "frameAppEmmSettings");
    frameAppMassCal = Page<AppMassCal>(frameApp, "frameAppMassCal");
    frameAppReferenceLevel = Page<AppreferenceLevel>(frameApp, "frameAppReferenceLevel");
    frameAppCalData = Page<AppCalData>(frameApp, "frameAppCalData");
    frameAppData = Page<AppData>(frameApp, "frameAppData");
    frameAppUpgrade = Page<AppUpgrade>(frameApp, "frameAppUpgrade");
    frameAppUsage = Page<AppUsage>(frameApp, "frameAppUsage");
    frameAppOptions = Page<AppOptions>(frameApp, "frameAppOptions");

    frameInput = new QStackedWidget(Desktop);
    frameInput->setObjectName("frameInput");
    frameInput->setGeometry(APP_WIDTH, 0, WIDTH - APP_WIDTH, HEIGHT);
    frameInput->setFixedSize(WIDTH - APP_WIDTH, HEIGHT);
    QFont inputFont = frameInput->font();
    inputFont.setPointSize(8);
    frameInput->setFont(inputFont);
    // A stacked widget has neither "flat" nor "title", so both are kept as dynamic properties and
    // change nothing in how Qt itself draws the stack.
    frameInput->setProperty("flat", true);
    frameInput->setProperty("title", QString());
    // Added first, so the right stack opens with the menu.
    frameInputMenu = Page<InputMenu>(frameInput, "frameInputMenu");
    frameInputKeyboard = Page<InputKeyboard>(frameInput, "frameInputKeyboard");
    frameInputRateUnits = Page<InputRateUnits>(frameInput, "frameInputRateUnits");
    frameInputAuxiliary = Page<InputAuxiliary>(frameInput, "frameInputAuxiliary");
    frameInputLanguage = Page<InputLanguage>(frameInput, "frameInputLanguage");
    frameInputBrightness = Page<InputBrightness>(frameInput, "frameInputBrightness");
    frameInputUnits = Page<InputUnits>(frameInput, "frameInputUnits");
    frameInputMassUnits = Page<InputMassUnits>(frameInput, "frameInputMassUnits");
    frameInputTempUnits = Page<InputTempUnits>(frameInput, "frameInputTempUnits");
    frameInputNag = Page<InputNag>(frameInput, "frameInputNag");
    frameInputKnUnits = Page<InputKnUnits>(frameInput, "frameInputKnUnits");
    frameInputPressureType = Page<InputPressureType>(frameInput, "frameInputPressureType");
    frameInputHead = Page<InputHead>(frameInput, "frameInputHead");
    frameInputFilter = Page<InputFilter>(frameInput, "frameInputFilter");
    frameInputResolution = Page<InputResolution>(frameInput, "frameInputResolution");
    frameInputOption = Page<InputOption>(frameInput, "frameInputOption");
    frameInputFiles = Page<InputFiles>(frameInput, "frameInputFiles");
    frameInputConfiguration = Page<InputConfiguration>(frameInput, "frameInputConfiguration");
    frameInputCommandSet = Page<InputCommandSet>(frameInput, "frameInputCommandSet");
    frameInputBaud = Page<InputBaud>(frameInput, "frameInputBaud");
    frameInputSerialFormat = Page<InputSerialFormat>(frameInput, "frameInputSerialFormat");
    frameInputEcho = Page<InputEcho>(frameInput, "frameInputEcho");
    frameInputTerminationChar = Page<InputTerminationChar>(frameInput, "frameInputTerminationChar");
    frameInputDhcp = Page<InputDhcp>(frameInput, "frameInputDhcp");
    frameInputBoolean = Page<InputBoolean>(frameInput, "frameInputBoolean");
    frameInputInformation = Page<InputInformation>(frameInput, "frameInputInformation");
    frameInputMotorType = Page<InputMotorType>(frameInput, "frameInputMotorType");
    frameInputMotorDirection = Page<InputMotorDirection>(frameInput, "frameInputMotorDirection");
    frameInputDevice = Page<InputDevice>(frameInput, "frameInputDevice");
    frameInputAsFoundLive = Page<InputAsFoundLive>(frameInput, "frameInputAsFoundLive");
    frameInputCalDirection = Page<InputDirection>(frameInput, "frameInputCalDirection");
    frameInputModel = Page<InputModel>(frameInput, "frameInputModel");

    // Over the top of both stacks.
    iconStatusBox = new QGroupBox(Desktop);
    iconStatusBox->setObjectName("iconStatusBox");
    // The box crosses the border between the stacks at x 528: 233 of its 289 pixels lie over the
    // left stack, the other 56 over the right one.
    iconStatusBox->setGeometry(295, 0, 289, 48);
    iconStatusBox->setAlignment(Qt::AlignCenter);
    iconStatusBox->setProperty("Tag", QStringList{"FieldTitle"});
    iconRemote = StatusLabel(iconStatusBox, "iconRemote", QRect(130, 15, 40, 21), ":/icons/remote_connection.png", true);
    iconUpgrade = StatusButton(iconStatusBox, "iconUpgrade", QRect(0, 4, 46, 40), ":/icons/upgrade.png", 24);
    // The helper sets square icon sizes only, so its 24 by 24 is replaced here.
    iconUpgrade->setIconSize(QSize(18, 24));
    iconMotor = StatusButton(iconStatusBox, "iconMotor", QRect(80, 4, 46, 40), ":/icons/motor.png", 32);
    iconWarning = StatusButton(iconStatusBox, "iconWarning", QRect(185, 4, 46, 40), ":/icons/warning_grey.png", 28);
    buttonMenu = StatusButton(iconStatusBox, "buttonMenu", QRect(236, 4, 46, 40), ":/icons/menu.png", 36);
    // Has the same rectangle as buttonMenu. Being created later, the label lies over the button
    // and takes the touches there while both are visible, so which of the two is visible decides
    // whether the button can be pressed.
    iconMenu = StatusLabel(iconStatusBox, "iconMenu", QRect(236, 4, 46, 40), ":/icons/menu.png", false);
    iconKeyLock = StatusLabel(iconStatusBox, "iconKeyLock", QRect(50, 12, 25, 25), ":/icons/locked.png", true);

    // Begins below the 48 pixels of the status box, which stays in view, and covers both stacks
    // over the remaining 432.
    frameInputAlpha = Overlay<InputAlpha>(Desktop, "frameInputAlpha", QRect(0, 48, WIDTH, HEIGHT - 48), {"FieldInput"});
    // This overlay and the next start at 0 and, made after the status box, cover it as well when
    // shown.
    frameAppTouchscreenCalibration = Overlay<AppTouchscreenCalibration>(
        Desktop, "frameAppTouchscreenCalibration", QRect(0, 0, WIDTH, HEIGHT), QStringList());
    frameAppInstallerProgress =
        Overlay<AppInstallerProgress>(Desktop, "frameAppInstallerProgress", QRect(0, 0, WIDTH, HEIGHT), QStringList());

    window->setCentralWidget(Desktop);
    // Comes last, since it writes to widgets that have to exist by then.
    retranslateUi(window);
}

// Sets empty texts only, so it gives the same result in every language and needs nothing from the
// window. The texts of the pages are not touched here.
void Ui_MainWindow::retranslateUi(QMainWindow*)
{
    frameInput->setProperty("title", QString());
    iconStatusBox->setTitle(QString());
    iconUpgrade->setText(QString());
    iconMenu->setText(QString());
}

// The position in the array is the id, whatever the order in the stack: id 2 gives
// frameAppEmmSettings, which is the twelfth page of the stack. A page put in the middle would
// shift the ids of all that follow.
QWidget* Ui_MainWindow::AppPage(int app) const
{
    QWidget* const pages[] = {
        frameAppHome,       frameAppSettings,     frameAppEmmSettings,     frameAppDisplay,
        frameAppHead,       frameAppInfo,         frameAppRemote,          frameAppTroubleshoot,
        frameAppService,    frameAppHeadData,     frameAppCalibrate,       frameAppMassCal,
        frameAppReferenceLevel, frameAppCalData,  frameAppData,            frameAppUsage,
        frameAppOptions,    frameAppLoadCellService, frameAppUpgrade,
    };
    // Ids 0 to 18 have a page; any other gives null, which the caller has to expect. The overlays
    // are in neither table and are reached through their members.
    return app >= 0 && app < static_cast<int>(std::size(pages)) ? pages[app] : nullptr;
}

// Several ids may share a page: 23, 24 and 25 all give frameInputBoolean. Id 30 has none, and its
// null entry keeps the later ids in place; without it 31 would give frameInputAsFoundLive instead
// of frameInputNag.
QWidget* Ui_MainWindow::InputPage(int input) const
{
    QWidget* const pages[] = {
        frameInputMenu,        frameInputKeyboard,      frameInputAuxiliary,     frameInputLanguage,
        frameInputBrightness,  frameInputUnits,         frameInputMassUnits,     frameInputTempUnits,
        frameInputRateUnits,   frameInputModel,         frameInputKnUnits,       frameInputPressureType,
        frameInputHead,        frameInputFilter,        frameInputResolution,    frameInputFiles,
        frameInputConfiguration, frameInputCommandSet,  frameInputBaud,          frameInputSerialFormat,
        frameInputEcho,        frameInputTerminationChar, frameInputDhcp,        frameInputBoolean,
        frameInputBoolean,     frameInputBoolean,       frameInputInformation,   frameInputMotorType,
        frameInputMotorDirection, frameInputDevice,     nullptr,                 frameInputNag,
        frameInputAsFoundLive, frameInputCalDirection,  frameInputOption,
    };
    // Null can mean an id outside 0 to 34 or the empty place at 30, and the caller cannot tell
    // which.
    return input >= 0 && input < static_cast<int>(std::size(pages)) ? pages[input] : nullptr;
}
