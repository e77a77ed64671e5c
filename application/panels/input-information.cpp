/*
 * Lays out a title and two text labels, and runs one optional time-out over them. Setting a
 * time-out stores the delay and the panel to ask for, starts the timer and requests a refresh.
 * Each refresh comes back through update_text, which requests the next one, so the chain keeps
 * itself going until it finds the panel disarmed. The text setters disarm it, so a time-out has to
 * be set after the texts it belongs to.
 */
#include "application/panels/input-information.h"

#include "application/panels/panel-title.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace
{
constexpr int PANEL_WIDTH = 272;
constexpr int PANEL_HEIGHT = 480;

QLabel* PlainLabel(QWidget* parent, const char* name, const QRect& geometry, Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    label->setWordWrap(true);
    label->setProperty("Tag", QStringList{QStringLiteral("JustifyLeft")});
    return label;
}
} // namespace

void Ui_InputInformation::setupUi(QWidget* panel)
{
    panel->setObjectName(QStringLiteral("InputInformation"));
    panel->resize(PANEL_WIDTH, PANEL_HEIGHT);

    const sPanelTitle title = AddPanelTitle(panel, "groupBoxSelectorTitle", "labelSelectorText", 48);
    groupBoxSelectorTitle = title.box;
    labelSelectorText = title.label;

    // Qt stacks later siblings on top, so the order of creation puts the second line, from y 410,
    // over the primary text, which spans y 48 to 480.
    labelText = PlainLabel(panel, "labelText", QRect(0, 48, PANEL_WIDTH, 432), Qt::AlignLeft | Qt::AlignVCenter);
    // Lies over the lower part of the primary text.
    labelSecondaryStatus = PlainLabel(panel, "labelSecondaryStatus", QRect(0, PANEL_HEIGHT - 70, PANEL_WIDTH, 71),
                                      Qt::AlignHCenter | Qt::AlignTop);
    retranslateUi(panel);
}

void Ui_InputInformation::retranslateUi(QWidget* panel)
{
    panel->setWindowTitle(QString());
    labelSelectorText->setText(QCoreApplication::translate("InputInformation", "Information"));
}

InputInformation::InputInformation(QWidget* parent) : QWidget(parent)
{
    ui.setupUi(this);
}

void InputInformation::set_text(const std::string& text)
{
    ui.labelText->setText(QString::fromStdString(text));
    ui.labelSecondaryStatus->clear();
    armed = false;
    emit request_update_display();
}

void InputInformation::set_text(const std::string& text, unsigned long ms, Ui::eInput next)
{
    // This order matters: set_text disarms, so arming first would lose the time-out.
    set_text(text);
    set_timeout(ms, next);
}

void InputInformation::set_secondary_text(const std::string& text)
{
    ui.labelSecondaryStatus->setText(QString::fromStdString(text));
    armed = false;
}

void InputInformation::set_timeout(unsigned long ms, Ui::eInput next)
{
    timeoutMs = ms;
    nextInput = next;
    armed = true;
    timer.Start();
    // Polling starts with a refresh; without one a time-out set on its own would wait for
    // whatever refreshes the display next, perhaps for good.
    emit request_update_display();
}

void InputInformation::select_input(Ui::eInput)
{
    armed = false;
}

void InputInformation::update_text()
{
    if (!armed)
        return;
    // With 1000 ms and a check every 150 ms, the check at 900 does nothing and the one at 1050
    // fires.
    if (timer.GetMilliseconds() > static_cast<double>(timeoutMs))
    {
        // Disarmed first: a receiver that sets a new time-out keeps it.
        armed = false;
        emit timedout(nextInput);
    }
    // Also sent after firing: the following call then finds the panel disarmed and ends the chain,
    // or carries on with a time-out the receiver has just set.
    emit request_update_display();
}

void InputInformation::changeEvent(QEvent* event)
{
    // A running time-out is left armed and still fires with both texts empty.
    if (event->type() == QEvent::LanguageChange)
    {
        ui.retranslateUi(this);
        ui.labelText->clear();
        ui.labelSecondaryStatus->clear();
    }
    QWidget::changeEvent(event);
}
