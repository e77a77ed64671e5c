/*
 * Lays out the form in fixed pixels: the title, the frame below it with the button column, then
 * the two action buttons. Styling goes through a dynamic "Tag" property holding a list of style
 * words, which the screen compares and replaces as its state changes. Captions are set in
 * retranslateUi alone, so a language change can run it again on the finished widgets. The
 * connection by name comes last, once the children exist and carry their names.
 */
#include "application/screens/app-cal-data-form.h"

#include "application/screens/screen-title.h"

#include <QCoreApplication>
#include <QFont>
#include <QPixmap>
#include <QStringList>
#include <QVariant>

namespace
{

// Setting the property does not restyle a widget that is already polished, so later changes go
// through AppCalData::SetButtonStyle, which polishes again.
void SetTag(QWidget* widget, const QStringList& tag)
{
    widget->setProperty("Tag", tag);
}

MDualTextPushButton* MakeRow(QWidget* parent, QVBoxLayout* layout, QButtonGroup* group, const char* objectName,
                             const QStringList& tag)
{
    auto* button = new MDualTextPushButton(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setFixedSize(512, 40);
    QFont font = button->font();
    font.setPointSize(16);
    button->setFont(font);
    // The click toggles the button before the slot runs, and AppCalData::Pressed reads that state
    // to tell opening an input from closing it.
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    SetTag(button, tag);
    layout->addWidget(button);
    group->addButton(button);
    return button;
}

QPushButton* MakeAction(QWidget* parent, const char* objectName, const QRect& geometry)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setGeometry(geometry);
    button->setFocusPolicy(Qt::NoFocus);
    SetTag(button, {QStringLiteral("ButtonApp")});
    return button;
}

} // namespace

void Ui_AppCalData::setupUi(QWidget* screen)
{
    if (screen->objectName().isEmpty())
        screen->setObjectName(QStringLiteral("AppCalData"));
    screen->resize(528, 480);
    screen->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    const sScreenTitle title = BuildScreenTitle(screen, "frameAppEmmCalTitle", ":/icons/caldata.png");
    frameAppEmmCalTitle = title.frame;
    frameAppEmmCalTitle->setProperty("BlackField", QStringList());
    textApp = title.text;
    iconApp = title.icon;

    frameAppSettings = new QWidget(screen);
    frameAppSettings->setObjectName(QStringLiteral("frameAppSettings"));
    frameAppSettings->setGeometry(0, 48, 528, 432);
    SetTag(frameAppSettings, {QStringLiteral("FieldApp")});
    appSettingsField = new QWidget(frameAppSettings);
    appSettingsField->setObjectName(QStringLiteral("appSettingsField"));
    // Six of the eight rows are visible at a time, for a head as for a sensor, and the layout
    // skips hidden ones: 6 x 40 = 240 of the 364 pixels, the rest being spacing.
    appSettingsField->setGeometry(8, 7, 514, 364);
    verticalLayout = new QVBoxLayout(appSettingsField);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    settingsGroup = new QButtonGroup(screen);
    settingsGroup->setObjectName(QStringLiteral("settingsGroup"));
    // In an exclusive group a second click could not uncheck the checked button, and that second
    // click is how the user closes its input.
    settingsGroup->setExclusive(false);
    const QStringList usable{QStringLiteral("ButtonApp")};
    const QStringList field{QStringLiteral("ButtonAppFlatBordered")};
    QWidget* column = appSettingsField;
    buttonDeviceSelect = MakeRow(column, verticalLayout, settingsGroup, "buttonDeviceSelect", usable);
    buttonHeadTypeInfo = MakeRow(column, verticalLayout, settingsGroup, "buttonHeadTypeInfo", field);
    buttonSerialNumber = MakeRow(column, verticalLayout, settingsGroup, "buttonSerialNumber", field);
    buttonPistonCylinderSerialNumber =
        MakeRow(column, verticalLayout, settingsGroup, "buttonPistonCylinderSerialNumber",
                {QStringLiteral("Disabled"), QStringLiteral("ButtonAppFlatBordered")});
    buttonZero = MakeRow(column, verticalLayout, settingsGroup, "buttonZero", field);
    buttonSpan = MakeRow(column, verticalLayout, settingsGroup, "buttonSpan", field);
    buttonDateOfCal = MakeRow(column, verticalLayout, settingsGroup, "buttonDateOfCal", usable);
    buttonCertificate = MakeRow(column, verticalLayout, settingsGroup, "buttonCertificate", usable);

    // The geometry is relative to the frame: the column ends at 7 + 364 = 371, so these buttons
    // start 10 pixels below it.
    buttonRestoreCal = MakeAction(frameAppSettings, "buttonRestoreCal", QRect(10, 381, 330, 40));
    buttonRestoreCal->setCheckable(false);
    settingsGroup->addButton(buttonRestoreCal);
    buttonSave = MakeAction(frameAppSettings, "buttonSave", QRect(400, 381, 110, 40));

    retranslateUi(screen);
    // Matches the screen's on_<object name>_clicked slots to its children, so it must follow their
    // creation and naming; a renamed button would lose its slot.
    QMetaObject::connectSlotsByName(screen);
}

// Sets captions only. The values on the right come from the screen's drawing, so changeEvent calls
// update_text after this.
void Ui_AppCalData::retranslateUi(QWidget* screen)
{
    screen->setWindowTitle(QString());
    frameAppEmmCalTitle->setTitle(QString());
    textApp->setText(QCoreApplication::translate("AppCalData", "Cal Data"));
    iconApp->setText(QString());
    buttonDeviceSelect->setText(QCoreApplication::translate("AppCalData", "Select Device"));
    buttonHeadTypeInfo->setText(QCoreApplication::translate("AppCalData", "Pressure Type"));
    buttonSerialNumber->setText(QCoreApplication::translate("AppCalData", "Serial Number"));
    buttonPistonCylinderSerialNumber->setText(
        QCoreApplication::translate("AppCalData", "Piston Cylinder Serial Number"));
    buttonZero->setText(QCoreApplication::translate("AppCalData", "Zero"));
    buttonSpan->setText(QCoreApplication::translate("AppCalData", "Span"));
    buttonDateOfCal->setText(QCoreApplication::translate("AppCalData", "Date of Cal"));
    buttonCertificate->setText(QCoreApplication::translate("AppCalData", "Certificate"));
    buttonRestoreCal->setText(QCoreApplication::translate("AppCalData", "Restore Factory Cal"));
    buttonSave->setText(QCoreApplication::translate("AppCalData", "Save"));
}
