/*
 * Builds the home screen's widgets at fixed pixel positions and names each one, so that slots such
 * as on_buttonZero_clicked can be connected by name. Small factories create, name and style a
 * widget in one call; setupUi uses them from the top of the screen to the bottom, keeps the
 * pointers in the form, fills the texts through retranslateUi and connects the slots last. Each
 * widget gets its parent at creation and is freed by it, so the form's pointers own nothing.
 * retranslateUi uses those pointers unchecked and may run again later, but only after setupUi.
 */
#include "application/screens/app-home-form.h"

#include "application/widgets/m-dual-text-push-button.h"
#include "application/widgets/m-progress-bar.h"

#include <QCoreApplication>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QStringList>
#include <QVariant>

namespace
{
const QString FAMILY = QStringLiteral("DejaVu Sans");

// Starts from the widget's present font and changes only what is asked. With family false the
// inherited family stays and just the size is set, as for the head's name.
void SetFont(QWidget* widget, int points, bool family = true)
{
    QFont font = widget->font();
    if (family)
        font.setFamily(FAMILY);
    font.setPointSize(points);
    widget->setFont(font);
}

// The look is chosen by the dynamic property "Tag", which a style sheet can match entry by entry
// with the ~= selector. Setting it does not restyle a widget that is already polished;
// AppHome::SetButtonStyle does that for later changes.
void SetTag(QWidget* widget, const QStringList& classes)
{
    widget->setProperty("Tag", classes);
}

// T needs a constructor that takes just the parent. The name is more than a label: it must equal
// the middle part of the slot's name, so renaming a widget here silently cuts off its
// on_..._clicked slot.
template <class T>
T* Make(QWidget* parent, const char* name)
{
    T* widget = new T(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QRect& geometry, int points)
{
    QPushButton* button = Make<QPushButton>(parent, name);
    button->setGeometry(geometry);
    // A press then leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    SetFont(button, points);
    SetTag(button, {QStringLiteral("ButtonApp")});
    return button;
}

QLabel* MakeIcon(QWidget* parent, const char* name, const QRect& geometry, const char* pixmap)
{
    QLabel* icon = Make<QLabel>(parent, name);
    icon->setGeometry(geometry);
    icon->setPixmap(QPixmap(QString::fromLatin1(pixmap)));
    // The pixmap is stretched to the label's size, so the geometry alone decides how large an icon
    // looks. Icons are later hidden by setting an empty pixmap, which moves nothing around them.
    icon->setScaledContents(true);
    icon->setAlignment(Qt::AlignCenter);
    return icon;
}

// The three name tables share one index, the field number, which is also the grid row. They need
// an entry for each pass of the loop in setupUi.
const char* const AUX_DATA[] = {"buttonAux1Data", "buttonAux2Data", "buttonAux3Data"};
const char* const AUX_VALUE[] = {"labelAux1Value", "labelAux2Value", "labelAux3Value"};
const char* const AUX_UNITS[] = {"buttonAux1Units", "buttonAux2Units", "buttonAux3Units"};
} // namespace

// To be called once for a screen: a second call would build a second set of children over the
// first and connect the slots again.
void Ui_AppHome::setupUi(QWidget* screen)
{
    // A name given by the caller beforehand is kept.
    if (screen->objectName().isEmpty())
        screen->setObjectName(QStringLiteral("AppHome"));
    screen->resize(528, 480);
    screen->setWindowTitle(QString());

    frameAppHomeTitle = Make<QGroupBox>(screen, "frameAppHomeTitle");
    frameAppHomeTitle->setGeometry(0, 0, 528, 48);
    SetTag(frameAppHomeTitle, {QStringLiteral("FieldTitle")});
    textApp = Make<QLabel>(frameAppHomeTitle, "textApp");
    textApp->setGeometry(50, 15, 226, 24);
    SetFont(textApp, 16);
    textApp->setAutoFillBackground(false);
    iconApp = MakeIcon(frameAppHomeTitle, "iconApp", QRect(10, 10, 28, 26), ":/icons/home.png");

    frameAppHomeField = Make<QGroupBox>(screen, "frameAppHomeField");
    // Starts where the title ends and fills the rest of the screen: 48 + 432 = 480. Positions of
    // its children count from its own corner.
    frameAppHomeField->setGeometry(0, 48, 528, 432);
    SetTag(frameAppHomeField, {QStringLiteral("FieldApp")});
    labelCurrentHeadRange = Make<QLabel>(frameAppHomeField, "labelCurrentHeadRange");
    labelCurrentHeadRange->setGeometry(10, -6, 301, 51);
    SetFont(labelCurrentHeadRange, 16, false);

    buttonZero = MakeButton(frameAppHomeField, "buttonZero", QRect(5, 40, 80, 40), 12);
    buttonZero->setIcon(QIcon(QStringLiteral(":/icons/zero_button_icon.png")));
    buttonZero->setIconSize(QSize(24, 24));
    buttonSpanCorrection = MakeButton(frameAppHomeField, "buttonSpanCorrection", QRect(100, 40, 80, 40), 12);
    buttonSpanCorrection->setIcon(QIcon(QStringLiteral(":/icons/cal_button_icon.png")));
    buttonSpanCorrection->setIconSize(QSize(24, 24));
    buttonEmulZero = MakeButton(frameAppHomeField, "buttonEmulZero", QRect(195, 40, 80, 40), 18);
    buttonEmulZero->setIcon(QIcon(QStringLiteral(":/icons/zero-atmosphere.png")));
    buttonEmulZero->setIconSize(QSize(24, 24));
    // A checkable button toggles before its clicked slot runs, so on_buttonEmulZero_clicked can
    // tell setting from clearing by isChecked().
    buttonEmulZero->setCheckable(true);

    frameAppHomeReadingNotify = Make<QGroupBox>(frameAppHomeField, "frameAppHomeReadingNotify");
    frameAppHomeReadingNotify->setGeometry(290, 40, 240, 40);
    iconReadingNotify1 =
        MakeIcon(frameAppHomeReadingNotify, "iconReadingNotify1", QRect(-1, 4, 32, 32), ":/icons/stopwatch.png");
    iconReadingNotify2 =
        MakeIcon(frameAppHomeReadingNotify, "iconReadingNotify2", QRect(40, 4, 32, 32), ":/icons/emm_cal.png");
    iconReadingNotify3 =
        MakeIcon(frameAppHomeReadingNotify, "iconReadingNotify3", QRect(88, 3, 32, 32), ":/icons/unstable.png");
    iconReadingNotify4 =
        MakeIcon(frameAppHomeReadingNotify, "iconReadingNotify4", QRect(132, 3, 32, 32), ":/icons/head_height.png");
    // Placed relative to the notify frame: 290 + 180 puts its left edge at 470 in the field.
    buttonTare = MakeButton(frameAppHomeReadingNotify, "buttonTare", QRect(180, 0, 55, 40), 18);
    buttonTare->setIconSize(QSize(28, 28));
    buttonTare->setCheckable(true);
    // Auto-exclusive buttons group with their siblings under the same parent. This is the only
    // button in its frame, so it can still be switched off by a second press.
    buttonTare->setAutoExclusive(true);
    buttonTare->setAutoRepeat(false);
    buttonTare->setDefault(false);

    labelUptime = Make<QLabel>(frameAppHomeField, "labelUptime");
    // A QRect made from two corner points includes both, so this one is 111 wide and 20 high.
    labelUptime->setGeometry(QRect(QPoint(408, 10), QPoint(518, 29)));
    labelUptime->setLayoutDirection(Qt::RightToLeft);
    labelUptime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    labelMainReading = Make<QLabel>(frameAppHomeField, "labelMainReading");
    labelMainReading->setGeometry(4, 88, 524, 104);
    SetFont(labelMainReading, 64);
    labelMainReading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    labelMainReading->setScaledContents(false);
    // Stands until the first reading arrives. retranslateUi leaves this label alone, so a change
    // of language keeps the last reading.
    labelMainReading->setText(QStringLiteral("000000000"));

    barPressureRange = Make<MProgressBar>(frameAppHomeField, "barPressureRange");
    barPressureRange->setGeometry(6, 185, 516, 16);
    SetTag(barPressureRange, {QStringLiteral("Bargraph")});

    buttonUnits = MakeButton(frameAppHomeField, "buttonUnits", QRect(202, 210, 160, 40), 12);
    buttonUnits->setCheckable(true);
    // Without effect once AppHome has put the button in its non-exclusive group; a button group
    // takes precedence over this flag. The same holds for the type and auxiliary buttons.
    buttonUnits->setAutoExclusive(true);
    buttonUnits->setAutoRepeat(false);
    buttonType = MakeButton(frameAppHomeField, "buttonType", QRect(363, 210, 162, 40), 12);
    buttonType->setCheckable(true);
    buttonType->setChecked(false);
    buttonType->setAutoExclusive(true);
    buttonType->setAutoRepeat(false);

    gridLayoutWidget = Make<QWidget>(frameAppHomeField, "gridLayoutWidget");
    // The left margin of 3 set below cancels the -3, so the first column starts at the field's
    // edge. The bottom meets the field's: 252 + 180 = 432.
    gridLayoutWidget->setGeometry(-3, 252, 538, 180);
    gridLayout = new QGridLayout(gridLayoutWidget);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(3, 0, 3, 0);
    // Each pass builds one row: the button that picks the quantity, its value and its units. The
    // fixed sizes leave the grid only the placing.
    for (int f = 0; f < 3; ++f)
    {
        QPushButton* data = Make<QPushButton>(gridLayoutWidget, AUX_DATA[f]);
        data->setFixedSize(160, 40);
        data->setCheckable(true);
        data->setAutoRepeat(false);
        data->setAutoExclusive(f != 2);
        data->setFocusPolicy(Qt::NoFocus);
        SetFont(data, 12);
        SetTag(data, {QStringLiteral("ButtonApp")});
        QLabel* value = Make<QLabel>(gridLayoutWidget, AUX_VALUE[f]);
        value->setFixedSize(225, 55);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setWordWrap(false);
        SetFont(value, 16);
        MDualTextPushButton* units = Make<MDualTextPushButton>(gridLayoutWidget, AUX_UNITS[f]);
        units->setFixedSize(120, 40);
        units->setCheckable(true);
        units->setAutoExclusive(true);
        units->setAutoRepeat(false);
        units->setFocusPolicy(Qt::NoFocus);
        SetFont(units, 12);
        // Two entries, so a style sheet can match the common look and the alignment separately.
        SetTag(units, {QStringLiteral("ButtonApp"), QStringLiteral("Justify Left")});
        gridLayout->addWidget(data, f, 0);
        gridLayout->addWidget(value, f, 1);
        gridLayout->addWidget(units, f, 2);
        buttonAuxData[f] = data;
        labelAuxValue[f] = value;
        buttonAuxUnits[f] = units;
    }

    // Has to follow the loop, because it writes to the auxiliary buttons.
    retranslateUi(screen);
    // Searches the children for names that fit the screen's on_<name>_<signal> slots, so it must
    // come after the last widget is built and named.
    QMetaObject::connectSlotsByName(screen);
}

void Ui_AppHome::retranslateUi(QWidget*)
{
    textApp->setText(QCoreApplication::translate("AppHome", "Home"));
    buttonTare->setText(QCoreApplication::translate("AppHome", "T"));
    labelUptime->setText(QCoreApplication::translate("AppHome", "00:00:00"));
    // Passed through the translator like the texts, as the form always has.
    SetTag(frameAppHomeReadingNotify, {QCoreApplication::translate("AppHome", "FieldApp")});
    // A plain string instead of a one-entry list; AppHome::GetButtonStyle reads both alike.
    buttonTare->setProperty("Tag", QCoreApplication::translate("AppHome", "ButtonAppTare"));
    // The texts the screen sets itself; those the fitting helpers keep (values, units) stay, so
    // that the helpers' memory of them stays true.
    for (QPushButton* button : {buttonZero, buttonSpanCorrection, buttonEmulZero, buttonUnits, buttonType})
        button->setText(QString());
    for (QPushButton* data : buttonAuxData)
        data->setText(QString());
}
