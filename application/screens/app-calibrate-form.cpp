/*
 * Builds a calibration screen's widgets in code: a title bar, a stack of eight pages and a bottom
 * strip with a state label, page dots and arrows. setupUi makes the button groups first, then
 * fills the pages through small factory helpers and stores the pointers in the form's members;
 * retranslateUi then sets the texts. Tables of pointers to members let both methods reach numbered
 * widgets by row, so table order and loop order must agree. Qt's parent tree owns the widgets.
 * Button groups number their buttons in order of adding, so reordering the build calls changes the
 * ids.
 */
#include "application/screens/app-calibrate-form.h"

#include "application/screens/screen-title.h"

#include <QCoreApplication>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QStringList>
#include <QVariant>

namespace
{
using Form = Ui_AppCalibrate;

// The table's and the coefficient page's members by row, so the form builds them in loops.
MDualTextPushButton* Form::* const tableButtons[4][11] = {
    {&Ui_AppCalibrate::buttonCol1_00, &Ui_AppCalibrate::buttonCol1_01, &Ui_AppCalibrate::buttonCol1_02, &Ui_AppCalibrate::buttonCol1_03, &Ui_AppCalibrate::buttonCol1_04, &Ui_AppCalibrate::buttonCol1_05, &Ui_AppCalibrate::buttonCol1_06, &Ui_AppCalibrate::buttonCol1_07, &Ui_AppCalibrate::buttonCol1_08, &Ui_AppCalibrate::buttonCol1_09, &Ui_AppCalibrate::buttonCol1_10},
    {&Ui_AppCalibrate::buttonCol2_00, &Ui_AppCalibrate::buttonCol2_01, &Ui_AppCalibrate::buttonCol2_02, &Ui_AppCalibrate::buttonCol2_03, &Ui_AppCalibrate::buttonCol2_04, &Ui_AppCalibrate::buttonCol2_05, &Ui_AppCalibrate::buttonCol2_06, &Ui_AppCalibrate::buttonCol2_07, &Ui_AppCalibrate::buttonCol2_08, &Ui_AppCalibrate::buttonCol2_09, &Ui_AppCalibrate::buttonCol2_10},
    {&Ui_AppCalibrate::buttonCol3_00, &Ui_AppCalibrate::buttonCol3_01, &Ui_AppCalibrate::buttonCol3_02, &Ui_AppCalibrate::buttonCol3_03, &Ui_AppCalibrate::buttonCol3_04, &Ui_AppCalibrate::buttonCol3_05, &Ui_AppCalibrate::buttonCol3_06, &Ui_AppCalibrate::buttonCol3_07, &Ui_AppCalibrate::buttonCol3_08, &Ui_AppCalibrate::buttonCol3_09, &Ui_AppCalibrate::buttonCol3_10},
    {&Ui_AppCalibrate::buttonCol4_00, &Ui_AppCalibrate::buttonCol4_01, &Ui_AppCalibrate::buttonCol4_02, &Ui_AppCalibrate::buttonCol4_03, &Ui_AppCalibrate::buttonCol4_04, &Ui_AppCalibrate::buttonCol4_05, &Ui_AppCalibrate::buttonCol4_06, &Ui_AppCalibrate::buttonCol4_07, &Ui_AppCalibrate::buttonCol4_08, &Ui_AppCalibrate::buttonCol4_09, &Ui_AppCalibrate::buttonCol4_10}};
// Entry r is the number label beside table row r, zero-based and zero-padded: entry 3 is
// labelIndex_03. Both setupUi and retranslateUi index it with the same row as
// tableButtons[column][row].
QLabel* Form::* const indexLabels[11] = {&Ui_AppCalibrate::labelIndex_00, &Ui_AppCalibrate::labelIndex_01, &Ui_AppCalibrate::labelIndex_02, &Ui_AppCalibrate::labelIndex_03, &Ui_AppCalibrate::labelIndex_04, &Ui_AppCalibrate::labelIndex_05, &Ui_AppCalibrate::labelIndex_06, &Ui_AppCalibrate::labelIndex_07, &Ui_AppCalibrate::labelIndex_08, &Ui_AppCalibrate::labelIndex_09, &Ui_AppCalibrate::labelIndex_10};
// Zero-based like indexLabels, but without padding in the names, so entry 3 is labelCoeffIndex_3.
QLabel* Form::* const coefficientIndexLabels[11] = {&Ui_AppCalibrate::labelCoeffIndex_0, &Ui_AppCalibrate::labelCoeffIndex_1, &Ui_AppCalibrate::labelCoeffIndex_2, &Ui_AppCalibrate::labelCoeffIndex_3, &Ui_AppCalibrate::labelCoeffIndex_4, &Ui_AppCalibrate::labelCoeffIndex_5, &Ui_AppCalibrate::labelCoeffIndex_6, &Ui_AppCalibrate::labelCoeffIndex_7, &Ui_AppCalibrate::labelCoeffIndex_8, &Ui_AppCalibrate::labelCoeffIndex_9, &Ui_AppCalibrate::labelCoeffIndex_10};
// The names here count from 1 while the array counts from 0: entry 0 is labelColumnSegment_1 and
// entry 10 is labelColumnSegment_11.
QLabel* Form::* const segmentLabels[11] = {&Ui_AppCalibrate::labelColumnSegment_1, &Ui_AppCalibrate::labelColumnSegment_2, &Ui_AppCalibrate::labelColumnSegment_3, &Ui_AppCalibrate::labelColumnSegment_4, &Ui_AppCalibrate::labelColumnSegment_5, &Ui_AppCalibrate::labelColumnSegment_6, &Ui_AppCalibrate::labelColumnSegment_7, &Ui_AppCalibrate::labelColumnSegment_8, &Ui_AppCalibrate::labelColumnSegment_9, &Ui_AppCalibrate::labelColumnSegment_10, &Ui_AppCalibrate::labelColumnSegment_11};
// One entry shorter than segmentLabels. Loops that run over eleven rows must leave out row 10
// before they index this array or interceptLabels, or they read past the end.
QLabel* Form::* const slopeLabels[10] = {&Ui_AppCalibrate::labelColumnSlope_1, &Ui_AppCalibrate::labelColumnSlope_2, &Ui_AppCalibrate::labelColumnSlope_3, &Ui_AppCalibrate::labelColumnSlope_4, &Ui_AppCalibrate::labelColumnSlope_5, &Ui_AppCalibrate::labelColumnSlope_6, &Ui_AppCalibrate::labelColumnSlope_7, &Ui_AppCalibrate::labelColumnSlope_8, &Ui_AppCalibrate::labelColumnSlope_9, &Ui_AppCalibrate::labelColumnSlope_10};
// Runs parallel to slopeLabels: the same index gives the slope and the intercept of one grid row,
// so the two must keep the same length and order.
QLabel* Form::* const interceptLabels[10] = {&Ui_AppCalibrate::labelColumnIntercept_1, &Ui_AppCalibrate::labelColumnIntercept_2, &Ui_AppCalibrate::labelColumnIntercept_3, &Ui_AppCalibrate::labelColumnIntercept_4, &Ui_AppCalibrate::labelColumnIntercept_5, &Ui_AppCalibrate::labelColumnIntercept_6, &Ui_AppCalibrate::labelColumnIntercept_7, &Ui_AppCalibrate::labelColumnIntercept_8, &Ui_AppCalibrate::labelColumnIntercept_9, &Ui_AppCalibrate::labelColumnIntercept_10};

void SetTag(QWidget* widget, const char* tag)
{
    // The value is a list even for one tag, so it has the same type as the three-entry list
    // MakeArrow stores. Each call replaces the whole list, so a second SetTag on a widget drops
    // the first tag. Qt does not restyle a widget by itself when such a property changes, so a
    // style sheet rule that selects on it needs the tag set before the widget is first styled.
    widget->setProperty("Tag", QStringList{QString::fromLatin1(tag)});
}

void SetPointSize(QWidget* widget, int points)
{
    // Starts from a copy of the widget's current font, so family and weight are kept and the size
    // alone changes. Qt rejects a point size of zero or less.
    QFont font = widget->font();
    font.setPointSize(points);
    widget->setFont(font);
}

template <class W>
W* Make(QWidget* parent, const char* name)
{
    // Works for any widget type that can be built from a parent alone. The parent takes ownership,
    // which is why callers can keep the plain pointer without deleting it.
    auto* widget = new W(parent);
    // The object name is more than a label for debugging: connectSlotsByName at the end of setupUi
    // matches slots by it, so renaming a widget here can silently cut a connection.
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QWidget* MakePage(QStackedWidget* stack, const char* name)
{
    // Made without a parent because addWidget hands the page over to the stack. The stack numbers
    // pages in the order they are added, so the order of MakePage calls in setupUi fixes each
    // page's index, and inserting a page shifts the ones after it.
    auto* page = new QWidget();
    page->setObjectName(QString::fromLatin1(name));
    stack->addWidget(page);
    return page;
}

// Returns the container and hands its layout back through the reference parameter, since the form
// stores both. The layout is installed on the container, so rows added to it later are arranged
// there.
QWidget* MakeColumn(QWidget* page, const char* widgetName, const char* layoutName, int height, QVBoxLayout*& layout)
{
    auto* column = Make<QWidget>(page, widgetName);
    column->setGeometry(8, 7, 514, height);
    layout = new QVBoxLayout(column);
    layout->setObjectName(QString::fromLatin1(layoutName));
    // With this constraint the container takes the layout's size hint as its fixed size once the
    // layout is activated. The height passed in is therefore a starting value, and adding or
    // removing rows resizes the column.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(0, 0, 0, 0);
    return column;
}

// A row of a page's column: 16 pt, checkable, in the page's group.
MDualTextPushButton* MakeRow(QWidget* parent, QVBoxLayout* layout, QButtonGroup* group, const char* name, bool fixed,
                             bool exclusive = true)
{
    auto* button = Make<MDualTextPushButton>(parent, name);
    // The device page passes false, so its rows may grow beyond 512 by 40 if their content needs
    // it; the function and linearity setup pages pass true and keep that exact size.
    if (fixed)
        button->setFixedSize(512, 40);
    else
        button->setMinimumSize(512, 40);
    SetPointSize(button, 16);
    button->setCheckable(true);
    // Qt disregards this flag while a button belongs to a QButtonGroup, and the row joins one
    // below, so what counts for checking is the group's own setting from MakeGroup.
    button->setAutoExclusive(exclusive);
    button->setFocusPolicy(Qt::NoFocus);
    SetTag(button, "ButtonApp");
    layout->addWidget(button);
    // No id is given, so Qt assigns one: -2 for the first button in a group, then one lower for
    // each further button. On the device page buttonHead gets -2 and buttonVacuumSensor, the
    // seventh row, gets -8. Swapping two MakeRow calls swaps their ids as well as their places on
    // the page.
    group->addButton(button);
    return button;
}

QLabel* MakeDot(QWidget* parent, const char* name, const char* icon)
{
    auto* dot = Make<QLabel>(parent, name);
    dot->setMaximumSize(16, 16);
    dot->setPixmap(QPixmap(QString::fromLatin1(icon)));
    // Stretches the pixmap to the label's size, which is capped at 16 by 16, so a larger image
    // still fits the dot.
    dot->setScaledContents(true);
    dot->setAlignment(Qt::AlignCenter);
    return dot;
}

QPushButton* MakeArrow(QWidget* parent, const char* name, const char* icon, const char* direction)
{
    auto* arrow = Make<QPushButton>(parent, name);
    arrow->setFixedSize(60, 40);
    QIcon arrows;
    arrows.addFile(QString::fromLatin1(icon), QSize(), QIcon::Normal, QIcon::Off);
    // Without an explicit disabled image Qt would derive a greyed arrow from the normal one.
    // Giving blank.png for the disabled state, both Off and On, replaces the arrow instead, while
    // the fixed size of 60 by 40 keeps the button's place so the page dots do not shift.
    arrows.addFile(QStringLiteral(":/icons/blank.png"), QSize(), QIcon::Disabled, QIcon::Off);
    arrows.addFile(QStringLiteral(":/icons/blank.png"), QSize(), QIcon::Disabled, QIcon::On);
    arrow->setIcon(arrows);
    arrow->setFocusPolicy(Qt::NoFocus);
    // Set directly because SetTag takes a single tag. The last entry tells the two arrows apart:
    // ScrollInputBack or ScrollInputForward.
    arrow->setProperty("Tag", QStringList{QStringLiteral("ButtonApp"), QStringLiteral("ScrollButton"),
                                          QString::fromLatin1(direction)});
    return arrow;
}

QLabel* MakeHeader(QWidget* parent, const char* name)
{
    auto* label = Make<QLabel>(parent, name);
    SetTag(label, "FieldApp");
    label->setAlignment(Qt::AlignCenter);
    // Equal minimum and maximum pin the height at 20 but leave the width open, so callers can
    // narrow it per column without touching the height.
    label->setMinimumHeight(20);
    label->setMaximumHeight(20);
    return label;
}

QLabel* MakeRowNumber(QWidget* parent, const QString& name)
{
    // Built with new instead of Make because the name is a QString put together in a loop, where
    // Make expects a Latin-1 literal. MakeCell does the same.
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    SetTag(label, "LabelApp");
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMaximumSize(20, 40);
    label->setMinimumHeight(24);
    return label;
}

QLabel* MakeCell(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    SetTag(label, "FieldApp");
    label->setAlignment(Qt::AlignCenter);
    // The fixed size keeps the grid from moving when a placeholder such as --- is replaced by a
    // longer number.
    label->setFixedSize(120, 20);
    return label;
}

MDualTextPushButton* MakeValue(QWidget* parent, const char* name, QButtonGroup* group)
{
    auto* button = Make<MDualTextPushButton>(parent, name);
    button->setFixedSize(150, 40);
    button->setCheckable(true);
    button->setAutoExclusive(true);
    button->setFocusPolicy(Qt::NoFocus);
    SetTag(button, "ButtonApp");
    // On the one and two point pages this membership is provisional: setupUi takes the value
    // buttons out again and adds them in another order, so the ids given here do not last.
    group->addButton(button);
    return button;
}

QPushButton* MakeAction(QWidget* parent, const char* name, int x, int y)
{
    auto* button = Make<QPushButton>(parent, name);
    // The geometry is absolute, as these buttons sit straight on a page with no layout. With x 295
    // and width 225 a button ends at 520, inside the 528 wide screen, and steps of 50 in y leave
    // gaps of 10 between buttons 40 high.
    button->setGeometry(x, y, 225, 40);
    button->setMinimumSize(150, 40);
    button->setMaximumSize(225, 40);
    button->setFocusPolicy(Qt::NoFocus);
    SetTag(button, "ButtonApp");
    return button;
}

QLabel* MakeLive(QWidget* page, const char* name)
{
    auto* label = Make<QLabel>(page, name);
    // Ends at x 262 (91 + 171) and the units button of MakeUnits starts at 271 with the same y and
    // height, so value and unit read as one line. Move both together.
    label->setGeometry(91, 31, 171, 40);
    label->setMinimumSize(60, 40);
    SetPointSize(label, 24);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetTag(label, "LabelApp");
    return label;
}

MDualTextPushButton* MakeUnits(QWidget* page, const char* name)
{
    // The button joins no group here, unlike in MakeValue. The page code adds it later, at the
    // position that gives it its intended id.
    auto* button = Make<MDualTextPushButton>(page, name);
    button->setGeometry(271, 31, 160, 40);
    QFont font(QStringLiteral("DejaVu Sans"), 12);
    font.setBold(false);
    button->setFont(font);
    button->setCheckable(true);
    button->setAutoExclusive(true);
    button->setAutoRepeat(false);
    button->setFocusPolicy(Qt::NoFocus);
    SetTag(button, "ButtonApp");
    return button;
}

QLabel* MakeLevel(QWidget* page, const char* name)
{
    auto* icon = Make<QLabel>(page, name);
    icon->setGeometry(12, 248, 24, 20);
    icon->setPixmap(QPixmap(QStringLiteral(":/icons/level.png")));
    icon->setAlignment(Qt::AlignCenter);
    return icon;
}

QGridLayout* MakePointGrid(QWidget* container, const char* name)
{
    // Passing the container installs the grid as its layout. Widgets made with the same container
    // as parent still have to be added to the grid to get a cell.
    auto* grid = new QGridLayout(container);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setSpacing(2);
    grid->setContentsMargins(0, 0, 0, 4);
    return grid;
}

QButtonGroup* MakeGroup(QWidget* screen, const char* name)
{
    // The screen is the parent, so the group lives as long as the screen and connectSlotsByName
    // can find it by name like any widget.
    auto* group = new QButtonGroup(screen);
    group->setObjectName(QString::fromLatin1(name));
    // Lets any number of a group's buttons be checked at once, and lets a checked one be unchecked
    // again. Because Qt leaves auto-exclusivity out of play inside a group, the buttons do not
    // uncheck each other, and code that wants a single selection has to enforce it.
    group->setExclusive(false);
    return group;
}

} // namespace

// Builds everything on the given screen, which must not be null. Parents come before their
// children and groups before the buttons that join them, while texts and automatic connections
// come last because they need the finished tree. A second call on the same screen would add a
// second set of widgets and overwrite the members.
void Ui_AppCalibrate::setupUi(QWidget* screen)
{
    // A name the caller has already set is kept. Translations do not depend on it, since
    // retranslateUi passes the literal context AppCalibrate.
    if (screen->objectName().isEmpty())
        screen->setObjectName(QStringLiteral("AppCalibrate"));
    screen->resize(528, 480);

    bgCalDevices = MakeGroup(screen, "bgCalDevices");
    bgCalFunction = MakeGroup(screen, "bgCalFunction");
    bgLinearitySetup = MakeGroup(screen, "bgLinearitySetup");
    bgLinearity = MakeGroup(screen, "bgLinearity");
    bgLinearityGraph = MakeGroup(screen, "bgLinearityGraph");
    bgOnePoint = MakeGroup(screen, "bgOnePoint");
    bgTwoPoint = MakeGroup(screen, "bgTwoPoint");

    // The title builder makes three widgets in one go. Their pointers are copied into the form
    // first, because labelFactoryCal needs frameAppTitle as its parent.
    const sScreenTitle title = BuildScreenTitle(screen, "frameAppTitle", ":/icons/linearity.png");
    frameAppTitle = title.frame;
    textApp = title.text;
    iconApp = title.icon;
    textApp->setAutoFillBackground(false);
    labelFactoryCal = Make<QLabel>(frameAppTitle, "labelFactoryCal");
    labelFactoryCal->setGeometry(40, 0, 221, 16);
    SetPointSize(labelFactoryCal, 13);
    // The label starts disabled, and its enabled state works as the switch for the notice: the
    // palette below gives disabled text 17 per channel against a field of 35, so it almost
    // vanishes, while enabling it turns the text white.
    labelFactoryCal->setEnabled(false);
    {
        QPalette dark;
        const QColor field(35, 35, 35);
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        {
            dark.setColor(group, QPalette::Window, field);
            dark.setColor(group, QPalette::Button, field);
            dark.setColor(group, QPalette::WindowText, Qt::white);
        }
        // Must follow the loop, which sets white text for all three colour groups including
        // Disabled. Before the loop, this value would be overwritten and the disabled notice would
        // show in full.
        dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(17, 17, 17));
        labelFactoryCal->setPalette(dark);
    }

    frameApp = Make<QWidget>(screen, "frameApp");
    frameApp->setGeometry(0, 48, 528, 432);
    SetTag(frameApp, "FieldApp");
    // Eight pages are added below, and code that switches pages by number relies on their order.
    // The stack reaches y 389 while the bottom strip starts at 385; the strip's widgets are
    // created later and so lie on top in that overlap.
    frameCalibration = Make<QStackedWidget>(frameApp, "frameCalibration");
    frameCalibration->setGeometry(0, 0, 529, 389);
    SetTag(frameCalibration, "FieldApp");

    // Page 0: the devices.
    frameCalDeviceSelect = MakePage(frameCalibration, "frameCalDeviceSelect");
    appSettingsField = MakeColumn(frameCalDeviceSelect, "appSettingsField", "verticalCalDevices", 318, verticalCalDevices);
    {
        QWidget* c = appSettingsField;
        QVBoxLayout* l = verticalCalDevices;
        buttonHead = MakeRow(c, l, bgCalDevices, "buttonHead", false);
        buttonHeadTempProbe = MakeRow(c, l, bgCalDevices, "buttonHeadTempProbe", false);
        buttonAmbientPressure = MakeRow(c, l, bgCalDevices, "buttonAmbientPressure", false);
        buttonAmbientTemperature = MakeRow(c, l, bgCalDevices, "buttonAmbientTemperature", false);
        buttonRelativeHumidity = MakeRow(c, l, bgCalDevices, "buttonRelativeHumidity", false);
        buttonBarometer = MakeRow(c, l, bgCalDevices, "buttonBarometer", false);
        buttonVacuumSensor = MakeRow(c, l, bgCalDevices, "buttonVacuumSensor", false);
    }

    // Page 1: the functions, then five spare rows.
    frameCalFunctionSelect = MakePage(frameCalibration, "frameCalFunctionSelect");
    appSettingsField_2 =
        MakeColumn(frameCalFunctionSelect, "appSettingsField_2", "verticalCalFunctions", 364, verticalCalFunctions);
    {
        QWidget* c = appSettingsField_2;
        QVBoxLayout* l = verticalCalFunctions;
        buttonOnePoint = MakeRow(c, l, bgCalFunction, "buttonOnePoint", true);
        buttonTwoPoint = MakeRow(c, l, bgCalFunction, "buttonTwoPoint", true);
        buttonLinearization = MakeRow(c, l, bgCalFunction, "buttonLinearization", true);
        // Each pair ties a member pointer to the matching object name, so one loop can build all
        // five rows. The list order is the order on the page and in the group: after the three
        // function buttons (-2 to -4), buttonSpare_04 gets -5 and buttonSpare_01 gets -9.
        for (auto [member, name] : {std::pair{&Form::buttonSpare_04, "buttonSpare_04"},
                                    std::pair{&Form::buttonSpare_03, "buttonSpare_03"},
                                    std::pair{&Form::buttonSpare_02, "buttonSpare_02"},
                                    std::pair{&Form::buttonSpare_05, "buttonSpare_05"},
                                    std::pair{&Form::buttonSpare_01, "buttonSpare_01"}})
        {
            // The row is stored through the member pointer, then disabled, so a spare takes up
            // space but cannot be clicked until it is enabled.
            this->*member = MakeRow(c, l, bgCalFunction, name, true, false);
            (this->*member)->setEnabled(false);
        }
    }

    // Page 2: the linearity settings.
    frameSetupLinearity = MakePage(frameCalibration, "frameSetupLinearity");
    verticalLayoutWidget_2 = MakeColumn(frameSetupLinearity, "verticalLayoutWidget_2", "verticalLayout", 364, verticalLayout);
    {
        QWidget* c = verticalLayoutWidget_2;
        QVBoxLayout* l = verticalLayout;
        buttonLinearityAsFoundLive = MakeRow(c, l, bgLinearitySetup, "buttonLinearityAsFoundLive", true);
        buttonNumPoints = MakeRow(c, l, bgLinearitySetup, "buttonNumPoints", true);
        buttonUpDownRef = MakeRow(c, l, bgLinearitySetup, "buttonUpDownRef", true);
        buttonUpDownRdg = MakeRow(c, l, bgLinearitySetup, "buttonUpDownRdg", true);
        buttonLinearityUnits = MakeRow(c, l, bgLinearitySetup, "buttonLinearityUnits", true);
        buttonPressureType = MakeRow(c, l, bgLinearitySetup, "buttonPressureType", true);
        // Starts disabled, so the row is visible but does not react to clicks until it is enabled.
        buttonPressureType->setEnabled(false);
        buttonLinearityClearExisting = MakeRow(c, l, bgLinearitySetup, "buttonLinearityClearExisting", true);
        buttonLinearityRestoreFactory = MakeRow(c, l, bgLinearitySetup, "buttonLinearityRestoreFactory", true);
    }

    // Page 3: the point table.
    frameLinearization = MakePage(frameCalibration, "frameLinearization");
    gridLayoutWidget_5 = Make<QWidget>(frameLinearization, "gridLayoutWidget_5");
    gridLayoutWidget_5->setGeometry(3, 10, 525, 363);
    linearityGrid = new QGridLayout(gridLayoutWidget_5);
    linearityGrid->setObjectName(QStringLiteral("linearityGrid"));
    linearityGrid->setSpacing(1);
    linearityGrid->setContentsMargins(10, 0, 0, 0);
    linearityGrid->setSizeConstraint(QLayout::SetFixedSize);
    {
        QWidget* g = gridLayoutWidget_5;
        labelColumn1 = MakeHeader(g, "labelColumn1");
        labelColumn2 = MakeHeader(g, "labelColumn2");
        labelColumn3 = MakeHeader(g, "labelColumn3");
        labelColumn4 = MakeHeader(g, "labelColumn4");
        // Collects the four headers so the loop can size and place them. Header i sits in grid
        // column i + 1, above the buttons of tableButtons[i], because column 0 holds the row
        // numbers.
        QLabel* headers[4] = {labelColumn1, labelColumn2, labelColumn3, labelColumn4};
        for (int column = 0; column < 4; ++column)
        {
            if (column < 2)
            {
                headers[column]->setFixedWidth(100);
            }
            else
            {
                headers[column]->setMinimumWidth(75);
                headers[column]->setMaximumWidth(100);
            }
            linearityGrid->addWidget(headers[column], 0, column + 1);
        }
        for (int row = 0; row < 11; ++row)
        {
            // Width 2 with a zero as fill turns row 3 into labelIndex_03, the same name as the
            // member that indexLabels[3] points to.
            QLabel* number = MakeRowNumber(g, QStringLiteral("labelIndex_%1").arg(row, 2, 10, QLatin1Char('0')));
            this->*indexLabels[row] = number;
            linearityGrid->addWidget(number, row + 1, 0);
            // Filling row by row also sets the ids in bgLinearity: the button at a row and column
            // gets -2 - (4 * row + column). Row 3, column 2 gives -2 - 14 = -16. Swapping the two
            // loops would renumber the cells.
            for (int column = 0; column < 4; ++column)
            {
                auto* button = new MDualTextPushButton(g);
                // The first arg call fills %1 and the second %2. Column 2 and row 3 give
                // buttonCol3_03, which matches tableButtons[2][3]: columns count from 1 in the
                // names, rows from 0.
                button->setObjectName(
                    QStringLiteral("buttonCol%1_%2").arg(column + 1).arg(row, 2, 10, QLatin1Char('0')));
                button->setCheckable(true);
                button->setAutoExclusive(true);
                button->setMinimumSize(116, 30);
                button->setMaximumSize(100, 30);
                button->setFocusPolicy(Qt::NoFocus);
                SetTag(button, "ButtonApp");
                bgLinearity->addButton(button);
                // Both indexes are shifted by one, since grid row 0 holds the headers and grid
                // column 0 the row numbers.
                linearityGrid->addWidget(button, row + 1, column + 1);
                this->*tableButtons[column][row] = button;
            }
        }
    }
    // A child of the page and not of the grid, so the layout does not move it. It covers y -2 to
    // 26 and the grid starts at 10, so the two overlap; being created after the grid's container,
    // the label is drawn on top.
    labelReading = Make<QLabel>(frameLinearization, "labelReading");
    labelReading->setGeometry(220, -2, 104, 28);
    labelReading->setMinimumSize(104, 28);
    labelReading->setMaximumSize(100, 28);
    SetTag(labelReading, "FieldApp");
    labelReading->setAlignment(Qt::AlignCenter);

    // Page 4: the results.
    frameLinearityResults = MakePage(frameCalibration, "frameLinearityResults");
    linearityGraph = Make<MLineGraph>(frameLinearityResults, "linearityGraph");
    linearityGraph->setGeometry(4, 20, 521, 289);
    linearityGraph->setAutoFillBackground(false);
    buttonAdjustLinearity = Make<QPushButton>(frameLinearityResults, "buttonAdjustLinearity");
    buttonAdjustLinearity->setGeometry(96, 324, 111, 40);
    buttonSaveLinearity = Make<QPushButton>(frameLinearityResults, "buttonSaveLinearity");
    buttonSaveLinearity->setGeometry(322, 324, 111, 40);
    // Save comes first here although it is created second and sits to the right, so in
    // bgLinearityGraph Save gets id -2 and Adjust -3.
    for (QPushButton* button : {buttonSaveLinearity, buttonAdjustLinearity})
    {
        button->setMinimumHeight(40);
        button->setFocusPolicy(Qt::NoFocus);
        SetTag(button, "ButtonApp");
        bgLinearityGraph->addButton(button);
    }

    // Page 5: the segment coefficients.
    frameLinearityCoefficients = MakePage(frameCalibration, "frameLinearityCoefficients");
    gridLayoutWidget_6 = Make<QWidget>(frameLinearityCoefficients, "gridLayoutWidget_6");
    gridLayoutWidget_6->setGeometry(0, 10, 525, 363);
    // Unlike linearityGrid, this one sets no size constraint, so its container keeps the 525 by
    // 363 geometry given above and the grid spreads its cells within it.
    linearityCoefficientGrid = new QGridLayout(gridLayoutWidget_6);
    linearityCoefficientGrid->setObjectName(QStringLiteral("linearityCoefficientGrid"));
    linearityCoefficientGrid->setSpacing(1);
    linearityCoefficientGrid->setContentsMargins(0, 0, 0, 0);
    {
        QWidget* g = gridLayoutWidget_6;
        labelColumnSegment_Header = MakeHeader(g, "labelColumnSegment_Header");
        labelColumnSegment_Header->setFixedSize(100, 20);
        labelColumnSlope_Header = MakeHeader(g, "labelColumnSlope_Header");
        labelColumnSlope_Header->setFixedSize(100, 20);
        labelColumnIntercept_Header = MakeHeader(g, "labelColumnIntercept_Header");
        labelColumnIntercept_Header->setMinimumWidth(75);
        labelColumnIntercept_Header->setMaximumWidth(100);
        linearityCoefficientGrid->addWidget(labelColumnSegment_Header, 0, 1);
        linearityCoefficientGrid->addWidget(labelColumnSlope_Header, 0, 2);
        linearityCoefficientGrid->addWidget(labelColumnIntercept_Header, 0, 3);
        for (int row = 0; row < 11; ++row)
        {
            // No padding here, so row 3 becomes labelCoeffIndex_3. The segment, slope and
            // intercept names below use row + 1, so the same row holds labelColumnSegment_4.
            this->*coefficientIndexLabels[row] = MakeRowNumber(g, QStringLiteral("labelCoeffIndex_%1").arg(row));
            linearityCoefficientGrid->addWidget(this->*coefficientIndexLabels[row], row + 1, 0);
            this->*segmentLabels[row] = MakeCell(g, QStringLiteral("labelColumnSegment_%1").arg(row + 1));
            linearityCoefficientGrid->addWidget(this->*segmentLabels[row], row + 1, 1);
            // The eleventh row has a number and a segment cell but no slope or intercept. Those
            // arrays hold ten entries, so going on with row 10 would index past their end.
            if (row == 10)
                continue;
            this->*slopeLabels[row] = MakeCell(g, QStringLiteral("labelColumnSlope_%1").arg(row + 1));
            linearityCoefficientGrid->addWidget(this->*slopeLabels[row], row + 1, 2);
            this->*interceptLabels[row] = MakeCell(g, QStringLiteral("labelColumnIntercept_%1").arg(row + 1));
            linearityCoefficientGrid->addWidget(this->*interceptLabels[row], row + 1, 3);
        }
    }

    // Page 6: one point.
    frameOnePoint = MakePage(frameCalibration, "frameOnePoint");
    labelOnePointLive = MakeLive(frameOnePoint, "labelOnePointLive");
    buttonOnePointUnits = MakeUnits(frameOnePoint, "buttonOnePointUnits");
    gridLayoutWidget_4 = Make<QWidget>(frameOnePoint, "gridLayoutWidget_4");
    // Sized to its content: two value buttons of 150 plus a gap of 2 make 302 of the 304 width,
    // and 20 + 2 + 40 plus the bottom margin of 4 make 66 of the 67 height.
    gridLayoutWidget_4->setGeometry(120, 90, 304, 67);
    onePointGrid = MakePointGrid(gridLayoutWidget_4, "onePointGrid");
    labelOnePointReference = MakeHeader(gridLayoutWidget_4, "labelOnePointReference");
    labelOnePointReading = MakeHeader(gridLayoutWidget_4, "labelOnePointReading");
    onePointGrid->addWidget(labelOnePointReference, 0, 0);
    onePointGrid->addWidget(labelOnePointReading, 0, 1);
    buttonOnePointReference = MakeValue(gridLayoutWidget_4, "buttonOnePointReference", bgOnePoint);
    buttonOnePointReading = MakeValue(gridLayoutWidget_4, "buttonOnePointReading", bgOnePoint);
    onePointGrid->addWidget(buttonOnePointReference, 1, 0);
    onePointGrid->addWidget(buttonOnePointReading, 1, 1);
    iconLevelOnePoint = MakeLevel(frameOnePoint, "iconLevelOnePoint");
    // Neither this button nor buttonOnePointSave joins bgOnePoint, so the group's signals do not
    // report them and they need connections of their own.
    buttonOnePointLive = MakeAction(frameOnePoint, "buttonOnePointLive", 295, 230);
    buttonOnePointLive->setCheckable(true);
    buttonOnePointReset = MakeAction(frameOnePoint, "buttonOnePointReset", 295, 280);
    buttonOnePointRestoreFactory = MakeAction(frameOnePoint, "buttonOnePointRestoreFactory", 295, 330);
    buttonOnePointSave = MakeAction(frameOnePoint, "buttonOnePointSave", 8, 330);
    // The group's order of adding (the ids follow it).
    bgOnePoint->removeButton(buttonOnePointReading);
    // The group has to be empty before the loop below. Otherwise numbering would go on from the
    // ids MakeValue caused, and Reset would get -4 instead of -2.
    bgOnePoint->removeButton(buttonOnePointReference);
    // The list type is spelled out because the buttons are of two classes, from which a plain
    // braced list could not deduce one element type. The resulting ids are Reset -2, Restore
    // Factory -3, Reading -4, Reference -5 and Units -6.
    for (QPushButton* button : std::initializer_list<QPushButton*>{buttonOnePointReset, buttonOnePointRestoreFactory,
                                                                  buttonOnePointReading, buttonOnePointReference,
                                                                  buttonOnePointUnits})
        bgOnePoint->addButton(button);

    // Page 7: two points.
    frameTwoPoint = MakePage(frameCalibration, "frameTwoPoint");
    labelTwoPointLive = MakeLive(frameTwoPoint, "labelTwoPointLive");
    buttonTwoPointUnits = MakeUnits(frameTwoPoint, "buttonTwoPointUnits");
    gridLayoutWidget_3 = Make<QWidget>(frameTwoPoint, "gridLayoutWidget_3");
    // Holds one row more than the one point page plus a label column: 100 + 150 + 150 and two gaps
    // of 2 make 404 of the 406 width.
    gridLayoutWidget_3->setGeometry(18, 90, 406, 109);
    twoPointGrid = MakePointGrid(gridLayoutWidget_3, "twoPointGrid");
    labelTwoPointReference = MakeHeader(gridLayoutWidget_3, "labelTwoPointReference");
    labelTwoPointReading = MakeHeader(gridLayoutWidget_3, "labelTwoPointReading");
    twoPointGrid->addWidget(labelTwoPointReference, 0, 1);
    twoPointGrid->addWidget(labelTwoPointReading, 0, 2);
    labelLowPoint = Make<QLabel>(gridLayoutWidget_3, "labelLowPoint");
    labelHighPoint = Make<QLabel>(gridLayoutWidget_3, "labelHighPoint");
    for (QLabel* label : {labelLowPoint, labelHighPoint})
    {
        label->setFixedSize(100, 40);
        SetTag(label, "LabelApp");
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    buttonLowPointReference = MakeValue(gridLayoutWidget_3, "buttonLowPointReference", bgTwoPoint);
    buttonLowPointReading = MakeValue(gridLayoutWidget_3, "buttonLowPointReading", bgTwoPoint);
    buttonHighPointReference = MakeValue(gridLayoutWidget_3, "buttonHighPointReference", bgTwoPoint);
    buttonHighPointReading = MakeValue(gridLayoutWidget_3, "buttonHighPointReading", bgTwoPoint);
    twoPointGrid->addWidget(labelLowPoint, 1, 0);
    twoPointGrid->addWidget(buttonLowPointReference, 1, 1);
    twoPointGrid->addWidget(buttonLowPointReading, 1, 2);
    twoPointGrid->addWidget(labelHighPoint, 2, 0);
    twoPointGrid->addWidget(buttonHighPointReference, 2, 1);
    twoPointGrid->addWidget(buttonHighPointReading, 2, 2);
    iconLevelTwoPoint = MakeLevel(frameTwoPoint, "iconLevelTwoPoint");
    buttonTwoPointLive = MakeAction(frameTwoPoint, "buttonTwoPointLive", 295, 230);
    buttonTwoPointLive->setCheckable(true);
    // The button stays outside bgTwoPoint, where Qt does honour auto-exclusivity. Switched off, a
    // click on Live can turn it off again and leaves other buttons alone.
    buttonTwoPointLive->setAutoExclusive(false);
    buttonTwoPointReset = MakeAction(frameTwoPoint, "buttonTwoPointReset", 295, 280);
    buttonTwoPointRestoreFactory = MakeAction(frameTwoPoint, "buttonTwoPointRestoreFactory", 295, 330);
    buttonTwoPointSave = MakeAction(frameTwoPoint, "buttonTwoPointSave", 8, 330);
    // buttons() returns its list by value, so taking buttons out of the group does not disturb the
    // loop. Emptying it makes the numbering below start at -2 again.
    for (QAbstractButton* button : bgTwoPoint->buttons())
        bgTwoPoint->removeButton(button);
    // The ids run from High Point Reading at -2 to Save at -9, in an order that differs from the
    // layout on screen. Save belongs to the group here, unlike on the one point page.
    for (QPushButton* button : std::initializer_list<QPushButton*>{
             buttonHighPointReading, buttonLowPointReference, buttonHighPointReference, buttonLowPointReading,
             buttonTwoPointRestoreFactory, buttonTwoPointReset, buttonTwoPointUnits, buttonTwoPointSave})
        bgTwoPoint->addButton(button);

    // The bottom strip: the wizard's state and the page scroller.
    labelWizardState = Make<QLabel>(frameApp, "labelWizardState");
    labelWizardState->setGeometry(4, 385, 300, 42);
    labelWizardState->setMinimumSize(150, 42);
    labelWizardState->setMaximumSize(300, 42);
    SetTag(labelWizardState, "ButtonAppFlatBordered");
    labelWizardState->setFrameShape(QFrame::Box);
    labelWizardState->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    labelWizardState->setWordWrap(true);
    horizontalLayoutWidget = Make<QWidget>(frameApp, "horizontalLayoutWidget");
    // Room for both arrows and the dots: 60 + 60 for the arrows and 4 * 16 + 3 * 3 = 73 for the
    // dots make 193 of 209, which leaves 16 for the two gaps between them. A fifth dot would need
    // 19 more.
    horizontalLayoutWidget->setGeometry(308, 385, 209, 42);
    horizontalLayout = new QHBoxLayout(horizontalLayoutWidget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    buttonPageBack =
        MakeArrow(horizontalLayoutWidget, "buttonPageBack", ":/icons/back.png", "ScrollInputBack");
    horizontalLayout->addWidget(buttonPageBack);
    // Created without a parent; addLayout further down passes it to horizontalLayout, which then
    // owns it.
    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(3);
    horizontalLayout_2->setSizeConstraint(QLayout::SetMaximumSize);
    {
        int left, top, right, bottom;
        // setContentsMargins replaces all four margins at once, so the current ones are read first
        // to carry top and bottom over while left and right become zero.
        horizontalLayout_2->getContentsMargins(&left, &top, &right, &bottom);
        horizontalLayout_2->setContentsMargins(0, top, 0, bottom);
    }
    // The first dot starts with the active image and the other three with the plain one, so the
    // strip shows the first position until the pixmaps are changed.
    iconPage1 = MakeDot(horizontalLayoutWidget, "iconPage1", ":/icons/circle_active.png");
    iconPage2 = MakeDot(horizontalLayoutWidget, "iconPage2", ":/icons/circle.png");
    iconPage3 = MakeDot(horizontalLayoutWidget, "iconPage3", ":/icons/circle.png");
    iconPage4 = MakeDot(horizontalLayoutWidget, "iconPage4", ":/icons/circle.png");
    for (QLabel* dot : {iconPage1, iconPage2, iconPage3, iconPage4})
        horizontalLayout_2->addWidget(dot);
    horizontalLayout->addLayout(horizontalLayout_2);
    buttonPageForward =
        MakeArrow(horizontalLayoutWidget, "buttonPageForward", ":/icons/forward.png", "ScrollInputForward");
    horizontalLayout->addWidget(buttonPageForward);

    // Has to wait until all widgets exist, since it dereferences nearly all the members set above
    // without checking for null.
    retranslateUi(screen);
    // The stack made page 0 current when it was added; this selects page 2, the linearity
    // settings. The number must follow if pages are inserted or reordered.
    frameCalibration->setCurrentIndex(2);
    // Connects slots of the screen named on_object_signal to children with that object name. It
    // looks at the tree as it is at this moment, so a widget created or named after this line is
    // not connected.
    QMetaObject::connectSlotsByName(screen);
}

// Sets every text, including the blanks and placeholders. Calling it again, for instance after a
// language change, therefore also clears values already shown in the table, the coefficient cells
// and the point buttons, and the caller has to write them back.
void Ui_AppCalibrate::retranslateUi(QWidget* screen)
{
    screen->setWindowTitle(QString());
    frameAppTitle->setTitle(QString());
    frameAppTitle->setProperty("BlackField", QStringList());
    // The English text is the lookup key within the context AppCalibrate, and it is also what
    // appears when no translation is found. Rewording it detaches existing translations; equal
    // texts such as Reference on two pages share one entry.
    textApp->setText(QCoreApplication::translate("AppCalibrate", "Calibration"));
    labelFactoryCal->setText(QCoreApplication::translate("AppCalibrate", "*Factory Calibration*"));
    labelWizardState->setText(QString());
    buttonPageForward->setText(QString());

    buttonHead->setText(QCoreApplication::translate("AppCalibrate", "Head"));
    buttonHeadTempProbe->setText(QCoreApplication::translate("AppCalibrate", "Head Temperature"));
    buttonAmbientPressure->setText(QCoreApplication::translate("AppCalibrate", "Ambient Pressure"));
    buttonAmbientTemperature->setText(QCoreApplication::translate("AppCalibrate", "Ambient Temperature"));
    buttonRelativeHumidity->setText(QCoreApplication::translate("AppCalibrate", "Ambient Humidity"));
    buttonBarometer->setText(QCoreApplication::translate("AppCalibrate", "Barometer"));
    buttonVacuumSensor->setText(QCoreApplication::translate("AppCalibrate", "Vacuum Sensor"));

    buttonOnePoint->setText(QCoreApplication::translate("AppCalibrate", "One Point Cal"));
    buttonTwoPoint->setText(QCoreApplication::translate("AppCalibrate", "Two Point Cal"));
    buttonLinearization->setText(QCoreApplication::translate("AppCalibrate", "Linearization"));
    for (QPushButton* spare : {buttonSpare_04, buttonSpare_03, buttonSpare_02, buttonSpare_05, buttonSpare_01})
        spare->setText(QString());

    buttonLinearityAsFoundLive->setText(QCoreApplication::translate("AppCalibrate", "As Found / Live"));
    buttonNumPoints->setText(QCoreApplication::translate("AppCalibrate", "Number of Points"));
    buttonUpDownRef->setText(QCoreApplication::translate("AppCalibrate", "Reference Direction"));
    buttonUpDownRdg->setText(QCoreApplication::translate("AppCalibrate", "Reading Direction"));
    buttonLinearityUnits->setText(QCoreApplication::translate("AppCalibrate", "Units"));
    buttonPressureType->setText(QCoreApplication::translate("AppCalibrate", "Pressure Type"));
    buttonLinearityClearExisting->setText(QCoreApplication::translate("AppCalibrate", "Clear Existing Linearity"));
    buttonLinearityRestoreFactory->setText(QCoreApplication::translate("AppCalibrate", "Restore Factory Linearity"));

    // The arrows are non-ASCII characters in the source, which translate reads as UTF-8, so the
    // file must be saved in that encoding. The four headers stand over tableButtons[0] to
    // tableButtons[3] in this order.
    labelColumn1->setText(QCoreApplication::translate("AppCalibrate", " ↑Reference"));
    labelColumn2->setText(QCoreApplication::translate("AppCalibrate", " ↑Reading"));
    labelColumn3->setText(QCoreApplication::translate("AppCalibrate", " ↓Reference"));
    labelColumn4->setText(QCoreApplication::translate("AppCalibrate", " ↓Reading"));
    for (int row = 0; row < 11; ++row)
    {
        (this->*indexLabels[row])->setText(QString::number(row));
        // Each element is one column's array of eleven member pointers, taken by reference so that
        // it stays an array and can be indexed by row.
        for (auto& column : tableButtons)
            (this->*column[row])->setText(QString());
    }
    labelReading->setText(QStringLiteral("- - - "));

    buttonAdjustLinearity->setText(QCoreApplication::translate("AppCalibrate", "Adjust"));
    buttonSaveLinearity->setText(QCoreApplication::translate("AppCalibrate", "Save"));

    labelColumnSegment_Header->setText(QCoreApplication::translate("AppCalibrate", "Segment"));
    labelColumnSlope_Header->setText(QCoreApplication::translate("AppCalibrate", "Slope"));
    labelColumnIntercept_Header->setText(QCoreApplication::translate("AppCalibrate", "Intercept"));
    for (int row = 0; row < 11; ++row)
    {
        (this->*coefficientIndexLabels[row])->setText(QString::number(row));
        (this->*segmentLabels[row])->setText(QStringLiteral("---"));
        // The same limit as in setupUi: row 10 has no slope or intercept label, so it is left out
        // here too.
        if (row < 10)
        {
            (this->*slopeLabels[row])->setText(QStringLiteral("---"));
            (this->*interceptLabels[row])->setText(QStringLiteral("---"));
        }
    }

    labelOnePointLive->setText(QString());
    buttonOnePointUnits->setText(QString());
    labelOnePointReference->setText(QCoreApplication::translate("AppCalibrate", "Reference"));
    labelOnePointReading->setText(QCoreApplication::translate("AppCalibrate", "Reading"));
    buttonOnePointReference->setText(QString());
    buttonOnePointReading->setText(QString());
    buttonOnePointLive->setText(QCoreApplication::translate("AppCalibrate", "Live"));
    buttonOnePointReset->setText(QCoreApplication::translate("AppCalibrate", "Reset"));
    buttonOnePointRestoreFactory->setText(QCoreApplication::translate("AppCalibrate", "Restore Factory Cal"));
    buttonOnePointSave->setText(QCoreApplication::translate("AppCalibrate", "Save"));

    labelTwoPointLive->setText(QString());
    buttonTwoPointUnits->setText(QString());
    labelTwoPointReference->setText(QCoreApplication::translate("AppCalibrate", "Reference"));
    labelTwoPointReading->setText(QCoreApplication::translate("AppCalibrate", "Reading"));
    labelLowPoint->setText(QCoreApplication::translate("AppCalibrate", "Low Point"));
    labelHighPoint->setText(QCoreApplication::translate("AppCalibrate", "High Point"));
    for (QPushButton* value : {buttonLowPointReference, buttonLowPointReading, buttonHighPointReference,
                               buttonHighPointReading})
        value->setText(QString());
    buttonTwoPointLive->setText(QCoreApplication::translate("AppCalibrate", "Live"));
    buttonTwoPointReset->setText(QCoreApplication::translate("AppCalibrate", "Reset"));
    buttonTwoPointRestoreFactory->setText(QCoreApplication::translate("AppCalibrate", "Restore Factory Cal"));
    buttonTwoPointSave->setText(QCoreApplication::translate("AppCalibrate", "Save"));
}
