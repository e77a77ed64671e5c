/*
 * Creates the widgets of the mass calibration screen and gives them their texts; it does no
 * calibration itself. setupUi works from the outside in: title, field and page controls, then a
 * stack whose first page holds the point table, wizard buttons and graph, and whose second holds
 * the coefficient table. The table builders fill arrays in Ui_AppMassCal that retranslateUi later
 * walks, so both must run before it. The button groups have to exist before any button joins them,
 * and connecting slots by name comes last, when the names are set.
 */
#include "application/screens/app-mass-cal-form.h"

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
// Setting the tags before the widget is first shown lets a style sheet rule that selects on Tag
// see the final value. A later change would also need the widget polished again.
void Tag(QWidget* widget, const QStringList& tags)
{
    widget->setProperty("Tag", tags);
}

// A stem of labelIndex and 3 give labelIndex3. Slots are connected through object names, so a
// changed stem can cut a widget off from its slot.
QString Name(const char* stem, int n)
{
    return QString::fromLatin1(stem) + QString::number(n);
}

// All wizard buttons get the same rectangle and lie on top of one another. Nothing here hides any
// of them, so the code that uses the form has to choose which one shows; among visible ones the
// last created, buttonNext, covers the rest.
QPushButton* WizardButton(QWidget* page, const char* name, QButtonGroup* group)
{
    auto* button = new QPushButton(page);
    button->setObjectName(name);
    button->setGeometry(385, 14, 143, 28);
    button->setMinimumHeight(24);
    Tag(button, {QStringLiteral("ButtonApp")});
    group->addButton(button);
    return button;
}

MDualTextPushButton* PointButton(QWidget* parent, const QString& name, int width, const char* tag)
{
    auto* button = new MDualTextPushButton(parent);
    button->setObjectName(name);
    button->setFixedSize(width, 28);
    button->setCheckable(true);
    // Qt applies this only to buttons outside a button group. For those that BuildPointTable adds
    // to a group, the group decides which button is released.
    button->setAutoExclusive(true);
    Tag(button, {QString::fromLatin1(tag)});
    return button;
}

// Sets no size: the two tables give their headers different ones.
QLabel* Header(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    Tag(label, {QStringLiteral("FieldApp")});
    return label;
}

// The fixed size keeps a long number from widening its column; what does not fit is cut off.
QLabel* Value(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFixedSize(120, 20);
    label->setAlignment(Qt::AlignCenter);
    Tag(label, {QStringLiteral("FieldApp")});
    return label;
}

QLabel* Dot(QWidget* parent, const char* name, const char* icon)
{
    auto* dot = new QLabel(parent);
    dot->setObjectName(name);
    // With scaled contents the image fills the label, so the dot stays within 16 by 16 whatever
    // the size of the file.
    dot->setMaximumSize(16, 16);
    dot->setPixmap(QPixmap(QString::fromLatin1(icon)));
    dot->setScaledContents(true);
    dot->setAlignment(Qt::AlignCenter);
    return dot;
}

QPushButton* PageButton(QWidget* parent, const char* name, const char* icon, const char* scroll)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFixedSize(60, 40);
    QIcon face;
    // Off and On get the same pair of images, so the face depends on the button being enabled and
    // not on a checked state.
    for (QIcon::State state : {QIcon::Off, QIcon::On})
    {
        face.addFile(QString::fromLatin1(icon), QSize(), QIcon::Normal, state);
        // A disabled page button shows an empty face.
        face.addFile(QStringLiteral(":/icons/blank.png"), QSize(), QIcon::Disabled, state);
    }
    button->setIcon(face);
    // The last tag is the only one that differs between the back and the forward button.
    Tag(button, {QStringLiteral("ButtonApp"), QStringLiteral("ScrollButton"), QString::fromLatin1(scroll)});
    return button;
}

// Fills all three colour groups, so nothing is left to the application's default palette for the
// roles set here.
QPalette FactoryMarkPalette()
{
    QPalette palette;
    const QColor white(255, 255, 255), dark(17, 17, 17), grey(35, 35, 35), black(0, 0, 0);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    {
        const bool disabled = group == QPalette::Disabled;
        // setupUi disables the mark, so the disabled colour applies to it: 17, 17, 17, close to
        // black. Enabling the label turns its palette text white without a new palette.
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, disabled ? dark : white);
        palette.setColor(group, QPalette::BrightText, white);
        palette.setColor(group, QPalette::Button, grey);
        palette.setColor(group, QPalette::Window, grey);
        palette.setColor(group, QPalette::Light, QColor(52, 52, 52));
        palette.setColor(group, QPalette::Midlight, QColor(43, 43, 43));
        palette.setColor(group, QPalette::Dark, dark);
        palette.setColor(group, QPalette::Mid, QColor(23, 23, 23));
        palette.setColor(group, QPalette::Base, disabled ? grey : black);
        palette.setColor(group, QPalette::AlternateBase, disabled ? grey : dark);
        palette.setColor(group, QPalette::Shadow, black);
        palette.setColor(group, QPalette::ToolTipText, black);
        palette.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 220));
    }
    return palette;
}

// Builds one row per point and puts its buttons in their groups on the way, so buttonGroupPoints
// and buttonGroupData must already exist.
void BuildPointTable(Ui_AppMassCal& f, QWidget* page)
{
    f.gridLayoutWidget = new QWidget(page);
    f.gridLayoutWidget->setObjectName("gridLayoutWidget");
    // The columns need 20, 125, 100 and 100 pixels and three gaps of 4, together 357, which fits
    // the width of 365. Widening a button by more than 8 needs a wider holder.
    f.gridLayoutWidget->setGeometry(19, 40, 365, 356);
    f.gridLayout = new QGridLayout(f.gridLayoutWidget);
    f.gridLayout->setObjectName("gridLayout");
    f.gridLayout->setHorizontalSpacing(4);
    f.gridLayout->setVerticalSpacing(2);
    f.gridLayout->setContentsMargins(0, 0, 0, 0);
    QWidget* holder = f.gridLayoutWidget;
    f.labelReference = Header(holder, "labelReference");
    f.labelReference->setFixedWidth(125);
    f.labelUpscale = Header(holder, "labelUpscale");
    f.labelDownscale = Header(holder, "labelDownscale");
    f.labelDownscale->setFixedWidth(100);
    for (QLabel* header : {f.labelReference, f.labelUpscale, f.labelDownscale})
    {
        header->setMinimumHeight(24);
        header->setMaximumHeight(28);
    }
    f.gridLayout->addWidget(f.labelReference, 0, 1);
    f.gridLayout->addWidget(f.labelUpscale, 0, 2);
    f.gridLayout->addWidget(f.labelDownscale, 0, 3);
    for (int i = 0; i < Ui_AppMassCal::POINTS; ++i)
    {
        auto* index = new QLabel(holder);
        index->setObjectName(Name("labelIndex", i));
        index->setFixedSize(20, 28);
        index->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Tag(index, {QStringLiteral("LabelApp")});
        f.labelIndex[i] = index;
        f.buttonReference[i] = PointButton(holder, Name("buttonReference", i), 125, "ButtonAppFlat");
        f.buttonUpscale[i] = PointButton(holder, Name("buttonUpscale", i), 100, "ButtonApp");
        f.buttonDownscale[i] = PointButton(holder, Name("buttonDownscale", i), 100, "ButtonApp");
        // Grid row 0 holds the headers, so point i lies in row i + 1: point 0 in row 1.
        f.gridLayout->addWidget(index, i + 1, 0);
        f.gridLayout->addWidget(f.buttonReference[i], i + 1, 1);
        f.gridLayout->addWidget(f.buttonUpscale[i], i + 1, 2);
        f.gridLayout->addWidget(f.buttonDownscale[i], i + 1, 3);
        // Reference buttons have a group of their own, so choosing a reference leaves the chosen
        // reading alone. Upscale and downscale buttons share the other group, which by default
        // allows one checked button across both columns. No ids are given, so Qt assigns negative
        // ones from -2 on; the row of a button has to be found through the arrays, not from its
        // id.
        f.buttonGroupPoints->addButton(f.buttonReference[i]);
        f.buttonGroupData->addButton(f.buttonUpscale[i]);
        // The downscale run starts one point below the top: the top row's button takes no point.
        if (i < Ui_AppMassCal::SEGMENTS)
            f.buttonGroupData->addButton(f.buttonDownscale[i]);
    }
}

// Has as many rows as there are points, but slope and intercept only for the segments between
// them.
void BuildCoefficientTable(Ui_AppMassCal& f, QWidget* page)
{
    f.gridLayoutWidget_6 = new QWidget(page);
    f.gridLayoutWidget_6->setObjectName("gridLayoutWidget_6");
    f.gridLayoutWidget_6->setGeometry(10, 33, 511, 363);
    f.linearityCoefficientGrid = new QGridLayout(f.gridLayoutWidget_6);
    f.linearityCoefficientGrid->setObjectName("linearityCoefficientGrid");
    f.linearityCoefficientGrid->setSpacing(1);
    f.linearityCoefficientGrid->setContentsMargins(0, 0, 0, 0);
    QWidget* holder = f.gridLayoutWidget_6;
    f.labelColumnSegment_Header = Header(holder, "labelColumnSegment_Header");
    f.labelColumnSegment_Header->setFixedSize(100, 20);
    f.labelColumnSlope_Header = Header(holder, "labelColumnSlope_Header");
    f.labelColumnSlope_Header->setFixedSize(100, 20);
    f.labelColumnIntercept_Header = Header(holder, "labelColumnIntercept_Header");
    f.labelColumnIntercept_Header->setMinimumSize(75, 20);
    f.labelColumnIntercept_Header->setMaximumSize(100, 20);
    f.linearityCoefficientGrid->addWidget(f.labelColumnSegment_Header, 0, 1);
    f.linearityCoefficientGrid->addWidget(f.labelColumnSlope_Header, 0, 2);
    f.linearityCoefficientGrid->addWidget(f.labelColumnIntercept_Header, 0, 3);
    for (int k = 0; k < Ui_AppMassCal::POINTS; ++k)
    {
        auto* index = new QLabel(holder);
        index->setObjectName(Name("labelCoeffIndex_", k));
        index->setMinimumHeight(24);
        index->setMaximumSize(20, 40);
        index->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Tag(index, {QStringLiteral("LabelApp")});
        f.labelCoeffIndex[k] = index;
        f.linearityCoefficientGrid->addWidget(index, k + 1, 0);
        // Object names count from 1 here while the arrays and the visible index count from 0:
        // labelColumnSegment[0] is named labelColumnSegment_1 and stands beside the index 0.
        f.labelColumnSegment[k] = Value(holder, Name("labelColumnSegment_", k + 1));
        f.linearityCoefficientGrid->addWidget(f.labelColumnSegment[k], k + 1, 1);
        // The last row bounds the last segment: a point, no slope or intercept.
        if (k == Ui_AppMassCal::SEGMENTS)
            continue;
        // These two arrays are filled only below SEGMENTS. Any loop over them has to stop there,
        // as the one in retranslateUi does.
        f.labelColumnSlope[k] = Value(holder, Name("labelColumnSlope_", k + 1));
        f.labelColumnIntercept[k] = Value(holder, Name("labelColumnIntercept_", k + 1));
        f.linearityCoefficientGrid->addWidget(f.labelColumnSlope[k], k + 1, 2);
        f.linearityCoefficientGrid->addWidget(f.labelColumnIntercept[k], k + 1, 3);
    }
}
} // namespace

void Ui_AppMassCal::setupUi(QWidget* screen)
{
    // A name the caller has already set is kept.
    if (screen->objectName().isEmpty())
        screen->setObjectName("AppMassCal");
    screen->resize(528, 480);
    const sScreenTitle title = BuildScreenTitle(screen, "frameAppTitle", ":/icons/calibrate.png");
    frameAppTitle = title.frame;
    textApp = title.text;
    iconApp = title.icon;
    textApp->setAutoFillBackground(false);

    frameAppField = new QGroupBox(screen);
    frameAppField->setObjectName("frameAppField");
    frameAppField->setGeometry(0, 48, 528, 432);
    Tag(frameAppField, {QStringLiteral("FieldApp")});
    groupBox = new QGroupBox(frameAppField);
    groupBox->setObjectName("groupBox");
    // The offsets add up: the field starts at y 48, this box at x -10 and the stack at y -11. A
    // point on a page therefore lands 10 further left and 37 further down on the screen, so
    // labelReading at 267, 15 appears at 257, 52. The box is 528 wide and clips the wider stack at
    // that page x, which is where the wizard buttons end.
    groupBox->setGeometry(-10, 0, 528, 431);

    horizontalLayoutWidget = new QWidget(groupBox);
    horizontalLayoutWidget->setObjectName("horizontalLayoutWidget");
    horizontalLayoutWidget->setGeometry(122, 388, 209, 42);
    horizontalLayout = new QHBoxLayout(horizontalLayoutWidget);
    horizontalLayout->setObjectName("horizontalLayout");
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    buttonPageBack = PageButton(horizontalLayoutWidget, "buttonPageBack", ":/icons/back.png", "ScrollInputBack");
    horizontalLayout->addWidget(buttonPageBack);
    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName("horizontalLayout_2");
    horizontalLayout_2->setSpacing(3);
    horizontalLayout_2->setSizeConstraint(QLayout::SetMaximumSize);
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    // The first dot starts lit to match the page chosen at the end of setupUi. Nothing here
    // changes the dots on a page turn.
    iconPage1 = Dot(horizontalLayoutWidget, "iconPage1", ":/icons/circle_active.png");
    iconPage2 = Dot(horizontalLayoutWidget, "iconPage2", ":/icons/circle.png");
    horizontalLayout_2->addWidget(iconPage1);
    horizontalLayout_2->addWidget(iconPage2);
    horizontalLayout->addLayout(horizontalLayout_2);
    buttonPageForward =
        PageButton(horizontalLayoutWidget, "buttonPageForward", ":/icons/forward.png", "ScrollInputForward");
    horizontalLayout->addWidget(buttonPageForward);

    frameAppMassCal = new QStackedWidget(groupBox);
    frameAppMassCal->setObjectName("frameAppMassCal");
    // The stack ends at y 385 in the box and the page controls begin at 388, so they stay visible
    // on both pages.
    frameAppMassCal->setGeometry(0, -11, 538, 396);
    // Made without a parent; addWidget below hands the page to the stack, which then owns it. The
    // same goes for page2.
    page1 = new QWidget();
    page1->setObjectName("page1");
    labelReading = new QLabel(page1);
    labelReading->setObjectName("labelReading");
    labelReading->setGeometry(267, 15, 115, 24);
    labelReading->setFixedSize(115, 24);
    labelReading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Tag(labelReading, {QStringLiteral("FieldApp")});
    // The groups come before the buttons because WizardButton and BuildPointTable add to them at
    // once. They are no widgets, so the screen is their parent only to delete them.
    buttonGroupWizard = new QButtonGroup(screen);
    buttonGroupWizard->setObjectName("buttonGroupWizard");
    buttonGroupData = new QButtonGroup(screen);
    buttonGroupData->setObjectName("buttonGroupData");
    buttonGroupPoints = new QButtonGroup(screen);
    buttonGroupPoints->setObjectName("buttonGroupPoints");
    buttonInitialize = WizardButton(page1, "buttonInitialize", buttonGroupWizard);
    BuildPointTable(*this, page1);
    buttonGoBack = WizardButton(page1, "buttonGoBack", buttonGroupWizard);
    buttonZero = WizardButton(page1, "buttonZero", buttonGroupWizard);
    buttonStart = WizardButton(page1, "buttonStart", buttonGroupWizard);
    buttonSave = WizardButton(page1, "buttonSave", buttonGroupWizard);
    lineGraph = new MLineGraph(page1);
    lineGraph->setObjectName("lineGraph");
    lineGraph->setGeometry(387, 51, 138, 341);
    buttonNext = WizardButton(page1, "buttonNext", buttonGroupWizard);
    labelFactoryCal = new QLabel(page1);
    labelFactoryCal->setObjectName("labelFactoryCal");
    labelFactoryCal->setGeometry(20, 14, 241, 21);
    QFont markFont = labelFactoryCal->font();
    markFont.setPointSize(15);
    labelFactoryCal->setFont(markFont);
    labelFactoryCal->setPalette(FactoryMarkPalette());
    // Picks the dark text of the palette set above; the mark takes no input in either state.
    labelFactoryCal->setEnabled(false);
    frameAppMassCal->addWidget(page1);
    page2 = new QWidget();
    page2->setObjectName("page2");
    BuildCoefficientTable(*this, page2);
    frameAppMassCal->addWidget(page2);

    // A child of the field and not of a page, so turning the page does not hide it. It overlaps
    // groupBox and must be created after it to lie on top.
    buttonRestoreFactoryCal = new QPushButton(frameAppField);
    buttonRestoreFactoryCal->setObjectName("buttonRestoreFactoryCal");
    buttonRestoreFactoryCal->setGeometry(362, 390, 161, 34);
    buttonRestoreFactoryCal->setMinimumHeight(24);
    Tag(buttonRestoreFactoryCal, {QStringLiteral("ButtonApp")});

    // Walks every array the table builders filled, so it cannot run before both pages are built.
    retranslateUi(screen);
    frameAppMassCal->setCurrentIndex(0);
    // Searches the children of the screen by object name, so a widget created below this line
    // would get no slot.
    QMetaObject::connectSlotsByName(screen);
}

// Sets readings as well as captions back to their starting text. After a call on a screen in use,
// the measured values have to be written again by the caller.
void Ui_AppMassCal::retranslateUi(QWidget* screen)
{
    screen->setWindowTitle(QString());
    frameAppTitle->setTitle(QString());
    // The context AppMassCal is part of the lookup key, as is the English text. Changing either
    // one shows the English text until the translations are changed too.
    textApp->setText(QCoreApplication::translate("AppMassCal", "Mass Calibration"));
    groupBox->setTitle(QString());
    Tag(groupBox, {QStringLiteral("FieldApp")});
    buttonRestoreFactoryCal->setText(QCoreApplication::translate("AppMassCal", "Restore Factory"));
    // Dashes stand for no reading yet and are the same in every language, so they are not
    // translated.
    labelReading->setText(QStringLiteral("- - - "));
    buttonInitialize->setText(QCoreApplication::translate("AppMassCal", "Initialize"));
    buttonGoBack->setText(QCoreApplication::translate("AppMassCal", "Go Back"));
    buttonZero->setText(QCoreApplication::translate("AppMassCal", "Zero"));
    buttonStart->setText(QCoreApplication::translate("AppMassCal", "Start"));
    buttonSave->setText(QCoreApplication::translate("AppMassCal", "Save"));
    buttonNext->setText(QCoreApplication::translate("AppMassCal", "Next"));
    labelFactoryCal->setText(QCoreApplication::translate("AppMassCal", "*Factory Calibration*"));
    labelReference->setText(QCoreApplication::translate("AppMassCal", "Reference (kg)"));
    labelUpscale->setText(QCoreApplication::translate("AppMassCal", "Upscale"));
    labelDownscale->setText(QCoreApplication::translate("AppMassCal", "Downscale"));
    labelColumnSegment_Header->setText(QCoreApplication::translate("AppMassCal", "Segment"));
    labelColumnSlope_Header->setText(QCoreApplication::translate("AppMassCal", "Slope"));
    labelColumnIntercept_Header->setText(QCoreApplication::translate("AppMassCal", "Intercept"));
    // One pass serves both tables, as each has a row for every point.
    for (int i = 0; i < POINTS; ++i)
    {
        labelIndex[i]->setText(QString::number(i));
        labelCoeffIndex[i]->setText(QString::number(i));
        // Clears the right-hand text only; the left-hand text of the buttons is not touched here.
        for (MDualTextPushButton* button : {buttonReference[i], buttonUpscale[i], buttonDownscale[i]})
            button->setRightText(QString());
        labelColumnSegment[i]->setText(QStringLiteral("---"));
        // The last row has no slope or intercept label, so without this test the loop would use
        // pointers that BuildCoefficientTable did not set.
        if (i < SEGMENTS)
        {
            labelColumnSlope[i]->setText(QStringLiteral("---"));
            labelColumnIntercept[i]->setText(QStringLiteral("---"));
        }
    }
}
