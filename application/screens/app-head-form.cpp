/*
 * Creates the widgets of the head editor at fixed pixel positions and hands the screen plain
 * pointers to them, which are null until setupUi has run. Small helpers make the repeated pieces
 * (parameter button, column, dot, arrow), and setupUi joins them in one pass: page bar, title, the
 * two stacked pages, the labels and last the slot connections, which need the object names in
 * place. retranslateUi may run again at any time after that, since it rewrites texts and leaves
 * the widgets as they are.
 */
#include "application/screens/app-head-form.h"

#include <QCoreApplication>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QStringList>
#include <QVariant>

namespace
{

// font() returns a read-only reference, so the size is changed on a copy that is then set back;
// the rest of the font stays as it was.
void SetPointSize(QWidget* widget, int points)
{
    QFont font = widget->font();
    font.setPointSize(points);
    widget->setFont(font);
}

// Stores the dynamic property Tag, which AppHead rewrites later to recolour a button. A widget
// that is already polished does not restyle itself when the property changes, so later changes
// need a repolish as well.
void SetTag(QWidget* widget, const char* tag)
{
    widget->setProperty("Tag", QString::fromLatin1(tag));
}

MDualTextPushButton* MakeParameter(QWidget* parent, QVBoxLayout* layout, QButtonGroup* group, const char* objectName,
                                   const char* tag = "ButtonApp")
{
    auto* button = new MDualTextPushButton(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setMinimumSize(512, 40);
    SetPointSize(button, 16);
    // Checkable, because AppHead's TakeClick reads the checked state to tell a touch that opens an
    // entry from one that closes it.
    button->setCheckable(true);
    button->setAutoExclusive(true);
    button->setFocusPolicy(Qt::NoFocus);
    SetTag(button, tag);
    // The layout stacks buttons in the order of the calls, so the order in setupUi is the order on
    // the page.
    layout->addWidget(button);
    // Inside a group Qt follows the group's exclusive setting and not the button's own
    // auto-exclusive flag.
    group->addButton(button);
    return button;
}

// The layout comes back through the reference because the caller adds the buttons to it. The
// column is 364 high: eight buttons of at least 40 take 320, which leaves 44 for the seven gaps.
QWidget* MakeColumn(QWidget* page, const char* widgetName, const char* layoutName, QVBoxLayout*& layout)
{
    auto* column = new QWidget(page);
    column->setObjectName(QString::fromLatin1(widgetName));
    column->setGeometry(8, 7, 514, 364);
    layout = new QVBoxLayout(column);
    layout->setObjectName(QString::fromLatin1(layoutName));
    layout->setContentsMargins(0, 0, 0, 0);
    return column;
}

QLabel* MakeDot(QWidget* parent, const char* objectName, const char* icon)
{
    auto* dot = new QLabel(parent);
    dot->setObjectName(QString::fromLatin1(objectName));
    dot->setMaximumSize(16, 16);
    dot->setPixmap(QPixmap(QString::fromLatin1(icon)));
    // The icon is scaled to the label, which is at most 16 by 16, so the size of the picture file
    // does not matter.
    dot->setScaledContents(true);
    dot->setAlignment(Qt::AlignCenter);
    return dot;
}

QPushButton* MakeArrow(QWidget* parent, const char* objectName, const char* icon)
{
    auto* arrow = new QPushButton(parent);
    arrow->setObjectName(QString::fromLatin1(objectName));
    arrow->setFixedSize(60, 40);
    arrow->setIcon(QIcon(QString::fromLatin1(icon)));
    arrow->setFocusPolicy(Qt::NoFocus);
    SetTag(arrow, "ButtonApp");
    return arrow;
}

} // namespace

void Ui_AppHead::setupUi(QWidget* screen)
{
    // A name given by the caller is kept.
    if (screen->objectName().isEmpty())
        screen->setObjectName(QStringLiteral("AppHead"));
    screen->resize(528, 480);

    groupPageButtons = new QGroupBox(screen);
    groupPageButtons->setObjectName(QStringLiteral("groupPageButtons"));
    groupPageButtons->setGeometry(0, 419, 528, 61);
    groupPageButtons->setMinimumSize(510, 40);
    SetTag(groupPageButtons, "FieldApp");
    horizontalLayoutWidget = new QWidget(groupPageButtons);
    horizontalLayoutWidget->setObjectName(QStringLiteral("horizontalLayoutWidget"));
    horizontalLayoutWidget->setGeometry(150, 17, 238, 42);
    horizontalLayout = new QHBoxLayout(horizontalLayoutWidget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    buttonPageBack = MakeArrow(horizontalLayoutWidget, "buttonPageBack", ":/icons/back.png");
    horizontalLayout->addWidget(buttonPageBack);
    horizontalRemoteLayout = new QHBoxLayout();
    horizontalRemoteLayout->setObjectName(QStringLiteral("horizontalRemoteLayout"));
    horizontalRemoteLayout->setSpacing(12);
    horizontalRemoteLayout->setSizeConstraint(QLayout::SetFixedSize);
    // The dots take 30 + 16 + 12 + 16 + 30 = 104 pixels. With two arrows of 60 that makes 224 of
    // the 238 available, so 14 remain for the two gaps between them; wider margins would squeeze
    // the row.
    horizontalRemoteLayout->setContentsMargins(30, 0, 30, 0);
    iconPage1 = MakeDot(horizontalLayoutWidget, "iconPage1", ":/icons/circle_active.png");
    iconPage2 = MakeDot(horizontalLayoutWidget, "iconPage2", ":/icons/circle.png");
    horizontalRemoteLayout->addWidget(iconPage1);
    horizontalRemoteLayout->addWidget(iconPage2);
    horizontalLayout->addLayout(horizontalRemoteLayout);
    buttonPageForward = MakeArrow(horizontalLayoutWidget, "buttonPageForward", ":/icons/forward.png");
    horizontalLayout->addWidget(buttonPageForward);
    buttonSave = new QPushButton(groupPageButtons);
    buttonSave->setObjectName(QStringLiteral("buttonSave"));
    buttonSave->setGeometry(400, 16, 111, 41);
    buttonSave->setFocusPolicy(Qt::NoFocus);
    SetTag(buttonSave, "ButtonApp");
    buttonRestoreSmartHeadBackup = new QPushButton(groupPageButtons);
    buttonRestoreSmartHeadBackup->setObjectName(QStringLiteral("buttonRestoreSmartHeadBackup"));
    buttonRestoreSmartHeadBackup->setGeometry(10, 16, 120, 41);
    buttonRestoreSmartHeadBackup->setFocusPolicy(Qt::NoFocus);
    SetTag(buttonRestoreSmartHeadBackup, "ButtonApp");

    frameAppTitle = new QGroupBox(screen);
    frameAppTitle->setObjectName(QStringLiteral("frameAppTitle"));
    frameAppTitle->setGeometry(0, 0, 528, 48);
    SetTag(frameAppTitle, "FieldTitle");
    textApp = new QLabel(frameAppTitle);
    textApp->setObjectName(QStringLiteral("textApp"));
    textApp->setGeometry(50, 15, 226, 24);
    QFont titleFont(QStringLiteral("DejaVu Sans"));
    titleFont.setPointSize(16);
    textApp->setFont(titleFont);
    iconApp = new QLabel(frameAppTitle);
    iconApp->setObjectName(QStringLiteral("iconApp"));
    iconApp->setGeometry(10, 10, 28, 26);
    iconApp->setPixmap(QPixmap(QStringLiteral(":/icons/head.png")));
    iconApp->setScaledContents(true);
    iconApp->setAlignment(Qt::AlignCenter);

    frameAppField = new QStackedWidget(screen);
    frameAppField->setObjectName(QStringLiteral("frameAppField"));
    frameAppField->setGeometry(0, 48, 528, 388);
    SetTag(frameAppField, "FieldApp");
    settingsGroup = new QButtonGroup(screen);
    settingsGroup->setObjectName(QStringLiteral("settingsGroup"));
    // An exclusive group would refuse to uncheck the checked button on a second touch, and that
    // uncheck is how the user closes an entry.
    settingsGroup->setExclusive(false);

    // Created without a parent; addWidget below hands the page to the stack, which then owns it.
    frameAppFieldPage1 = new QWidget();
    frameAppFieldPage1->setObjectName(QStringLiteral("frameAppFieldPage1"));
    verticalLayoutWidget = MakeColumn(frameAppFieldPage1, "verticalLayoutWidget", "verticalLayout_1", verticalLayout_1);
    QWidget* c1 = verticalLayoutWidget;
    buttonActiveHead = MakeParameter(c1, verticalLayout_1, settingsGroup, "buttonActiveHead");
    buttonModel = MakeParameter(c1, verticalLayout_1, settingsGroup, "buttonModel");
    buttonSN = MakeParameter(c1, verticalLayout_1, settingsGroup, "buttonSN");
    buttonPCSN = MakeParameter(c1, verticalLayout_1, settingsGroup, "buttonPCSN");
    buttonRange = MakeParameter(c1, verticalLayout_1, settingsGroup, "buttonRange");
    buttonKnUnits = MakeParameter(c1, verticalLayout_1, settingsGroup, "buttonKnUnits", "ButtonAppFlat");
    buttonKnAbsolute = MakeParameter(c1, verticalLayout_1, settingsGroup, "buttonKnAbsolute", "ButtonAppFlatBordered");
    buttonKnGauge = MakeParameter(c1, verticalLayout_1, settingsGroup, "buttonKnGauge");
    frameAppField->addWidget(frameAppFieldPage1);

    frameAppFieldPage2 = new QWidget();
    frameAppFieldPage2->setObjectName(QStringLiteral("frameAppFieldPage2"));
    verticalLayoutWidget_2 =
        MakeColumn(frameAppFieldPage2, "verticalLayoutWidget_2", "verticalLayout_2", verticalLayout_2);
    QWidget* c2 = verticalLayoutWidget_2;
    buttonType = MakeParameter(c2, verticalLayout_2, settingsGroup, "buttonType");
    // AppHead never enables this one again: its enable routine passes over it.
    buttonType->setEnabled(false);
    buttonPistonTC = MakeParameter(c2, verticalLayout_2, settingsGroup, "buttonPistonTC");
    buttonMassDensity = MakeParameter(c2, verticalLayout_2, settingsGroup, "buttonMassDensity");
    buttonDistortionCoeff = MakeParameter(c2, verticalLayout_2, settingsGroup, "buttonDistortionCoeff");
    buttonMotorType = MakeParameter(c2, verticalLayout_2, settingsGroup, "buttonMotorType");
    buttonMotorLimit = MakeParameter(c2, verticalLayout_2, settingsGroup, "buttonMotorLimit");
    buttonMotorSpeed = MakeParameter(c2, verticalLayout_2, settingsGroup, "buttonMotorSpeed");
    buttonLocalGravity = MakeParameter(c2, verticalLayout_2, settingsGroup, "buttonLocalGravity", "ButtonAppFlat");
    frameAppField->addWidget(frameAppFieldPage2);
    frameAppField->setCurrentIndex(0);

    // The stack ends at 48 + 388 = 436 while the page bar starts at 419, so they overlap by 17
    // pixels. Raised, the stack covers the top strip of the bar; the arrow row starts at 419 + 17
    // = 436, just below it.
    frameAppField->raise();

    retranslateUi(screen);
    // Qt looks for slots called on_, the object name, and the signal, so this must follow the
    // creation of the named children. If an object name and its slot drift apart the build still
    // succeeds, but the button does nothing.
    QMetaObject::connectSlotsByName(screen);
}

void Ui_AppHead::retranslateUi(QWidget* screen)
{
    screen->setWindowTitle(QCoreApplication::translate("AppHead", "Form"));
    frameAppTitle->setTitle(QString());
    textApp->setText(QCoreApplication::translate("AppHead", "Head Settings"));
    buttonActiveHead->setText(QCoreApplication::translate("AppHead", "Selected Head"));
    buttonModel->setText(QCoreApplication::translate("AppHead", "Model"));
    buttonSN->setText(QCoreApplication::translate("AppHead", "Serial Number"));
    buttonPCSN->setText(QCoreApplication::translate("AppHead", "Piston/Cylinder Serial Number"));
    buttonRange->setText(QCoreApplication::translate("AppHead", "Range"));
    buttonKnUnits->setText(QCoreApplication::translate("AppHead", "Kn Units"));
    buttonKnAbsolute->setText(QCoreApplication::translate("AppHead", "Kn Absolute"));
    buttonKnGauge->setText(QCoreApplication::translate("AppHead", "Kn Gauge"));
    buttonType->setText(QCoreApplication::translate("AppHead", "Pressure Type"));
    buttonPistonTC->setText(QCoreApplication::translate("AppHead", "Piston Temperature Coefficient"));
    buttonMassDensity->setText(QCoreApplication::translate("AppHead", "P/C Mass Density"));
    // translate reads the source text as UTF-8, so the file must stay in that encoding for the λ
    // to survive.
    buttonDistortionCoeff->setText(QCoreApplication::translate("AppHead", "Distortion Coefficient (λ)"));
    buttonMotorType->setText(QCoreApplication::translate("AppHead", "Motor Type"));
    buttonMotorLimit->setText(QCoreApplication::translate("AppHead", "Motor Limit"));
    buttonMotorSpeed->setText(QCoreApplication::translate("AppHead", "Motor Speed"));
    buttonLocalGravity->setText(QCoreApplication::translate("AppHead", "Local Gravity"));
    groupPageButtons->setTitle(QString());
    buttonSave->setText(QCoreApplication::translate("AppHead", "Save"));
    buttonRestoreSmartHeadBackup->setText(QCoreApplication::translate("AppHead", "Restore\nBackup"));
}
