/*
 * Shows the display settings as a column of buttons, each with its present value at the right, and
 * opens the matching input panel when one is pressed. The constructor builds the form once and
 * connects the click slots by object name. A click goes through Pressed, which releases the other
 * buttons and emits change_input; the setting itself is not changed here. update_text reads the
 * values back from the head and instrument managers, so it has to run after a change for the new
 * value to appear.
 */
#include "application/screens/app-display.h"

#include "application/screens/screen-form.h"
#include "application/widgets/m-dual-text-push-button.h"
#include "application/widgets/qt-helper.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>
#include <QVariant>

// The title struct is allocated first because BuildForm assigns into it. It is a plain heap object
// outside Qt's parent ownership, hence the delete in the destructor.
AppDisplay::AppDisplay(QWidget* parent) : QWidget(parent), title(new sScreenTitle)
{
    BuildForm();
}

AppDisplay::~AppDisplay()
{
    delete title;
}

void AppDisplay::BuildForm()
{
    setObjectName("AppDisplay");
    resize(528, 480);
    setWindowTitle(QString());
    QVBoxLayout* column = BuildScreenColumn(this, "frameAppDisplay", "appDisplayField", 364);
    *title = BuildScreenTitle(this, "frameAppDisplayTitle", ":/icons/display.png");
    displayButtonGroup = new QButtonGroup(this);
    displayButtonGroup->setObjectName("displayButtonGroup");
    // An exclusive group would not let a click release the checked button, and Pressed relies on
    // that to return to the menu.
    displayButtonGroup->setExclusive(false);
    buttonFilter = AddColumnButton(column, displayButtonGroup, "buttonFilter");
    buttonResolution = AddColumnButton(column, displayButtonGroup, "buttonResolution");
    buttonBarGraph = AddColumnButton(column, displayButtonGroup, "buttonBarGraph");
    buttonTareEnable = AddColumnButton(column, displayButtonGroup, "buttonTareEnable");
    buttonUptimeClock = AddColumnButton(column, displayButtonGroup, "buttonUptimeClock");
    const char* const spareNames[] = {"buttonSpare_01", "buttonSpare_02", "buttonSpare_03"};
    for (unsigned i = 0; i < 3; ++i)
    {
        spares[i] = AddColumnButton(column, displayButtonGroup, spareNames[i]);
        // They only hold the live buttons at the column's top: invisible and untouchable.
        spares[i]->setEnabled(false);
        spares[i]->setProperty("Tag", QStringList{QStringLiteral("Disabled")});
    }
    // The spares are in the group too, so they get the same size limit as the live buttons.
    for (QAbstractButton* button : displayButtonGroup->buttons())
    {
        button->setMaximumSize(512, 40);
        button->setShortcut(QKeySequence());
    }
    RetranslateForm();
    // Must follow the creation of the buttons, as it searches the existing children by object
    // name. Renaming "buttonFilter", for example, would silently cut it off from
    // on_buttonFilter_clicked.
    QMetaObject::connectSlotsByName(this);
}

// Runs at build time and again on each language change. It leaves the values at the right alone;
// those are translated when update_text next sets them.
void AppDisplay::RetranslateForm()
{
    buttonFilter->setText(tr("Filter"));
    buttonResolution->setText(tr("Resolution"));
    buttonBarGraph->setText(tr("Bar Graph"));
    buttonTareEnable->setText(tr("Tare"));
    buttonUptimeClock->setText(tr("Uptime Clock"));
    for (MDualTextPushButton* spare : spares)
        spare->setText(QString());
    title->frame->setTitle(QString());
    title->text->setText(tr("Display Settings"));
    title->icon->setText(QString());
}

void AppDisplay::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateForm();
    QWidget::changeEvent(event);
}

void AppDisplay::PullAllExcept(QPushButton* keep)
{
    PullAllButtonsExcept(displayButtonGroup, keep);
}

// A level outside the four cases gives an empty string, so the button then shows no value.
QString AppDisplay::getFilterString(eFilterLevel level)
{
    switch (level)
    {
    case FILTER_OFF:
        return tr("Off");
    case FILTER_LOW:
        return tr("Low");
    case FILTER_NORMAL:
        return tr("Normal");
    case FILTER_HIGH:
        return tr("High");
    }
    return QString();
}

QString AppDisplay::getOnOffString(bool on)
{
    return on ? tr("On") : tr("Off");
}

// Qt has already toggled the button when clicked arrives, so isChecked is the new state. A first
// press on Filter checks it and asks for INPUT_FILTER; a second press unchecks it and asks for
// INPUT_MENU, which closes the panel.
void AppDisplay::Pressed(QPushButton* button, Ui::eInput input)
{
    PullAllExcept(button);
    emit change_input(button->isChecked() ? input : Ui::INPUT_MENU);
}

void AppDisplay::on_buttonFilter_clicked()
{
    Pressed(buttonFilter, Ui::INPUT_FILTER);
}

void AppDisplay::on_buttonResolution_clicked()
{
    Pressed(buttonResolution, Ui::INPUT_RESOLUTION);
}

void AppDisplay::on_buttonBarGraph_clicked()
{
    Pressed(buttonBarGraph, Ui::INPUT_BAR_GRAPH);
}

void AppDisplay::on_buttonTareEnable_clicked()
{
    Pressed(buttonTareEnable, Ui::INPUT_TARE);
}

void AppDisplay::on_buttonUptimeClock_clicked()
{
    Pressed(buttonUptimeClock, Ui::INPUT_UPTIME_CLOCK);
}

// Does nothing while another screen is current or either manager is missing.
void AppDisplay::update_text()
{
    if (cObjects::currentApp != Ui::APP_DISPLAY || cObjects::headMgr == nullptr || cObjects::instrumentMgr == nullptr)
        return;
    // Painting is held back so the five texts appear together. Any return added before the
    // matching call below would leave the screen frozen.
    setUpdatesEnabled(false);
    buttonFilter->setRightText(getFilterString(cObjects::headMgr->getCurrentHead().getFilterLevel()));
    buttonResolution->setRightText(QString::fromStdString(cObjects::headMgr->GetResolutionString()));
    buttonBarGraph->setRightText(getOnOffString(cObjects::instrumentMgr->getDisplayBarGraph()));
    buttonTareEnable->setRightText(getOnOffString(cObjects::instrumentMgr->getDisplayTare()));
    buttonUptimeClock->setRightText(getOnOffString(cObjects::instrumentMgr->getDisplayUptimeClock()));
    setUpdatesEnabled(true);
}
