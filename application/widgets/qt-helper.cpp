/*
 * Unchecks buttons, including those that Qt's exclusive rules would hold checked, and sets style
 * classes and fitted texts without repeating work. The style function keeps a static table from
 * widget address to class; the two text functions only choose a margin for
 * SetWidgetTextAutoShrink.
 */
#include "application/widgets/qt-helper.h"

#include <QButtonGroup>
#include <QStyle>
#include <QVariant>
#include <QWidget>

void PullAllButtonsExcept(QButtonGroup* group, QAbstractButton* keep)
{
    if (group == nullptr)
    {
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "no group specified\n");
        return;
    }
    // Group ids are distinct (Qt counts automatic ids down from -2); -1 matches no button.
    const int keepId = keep == nullptr ? -1 : group->id(keep);
    for (QAbstractButton* button : group->buttons())
        if (group->id(button) != keepId && button->isChecked())
            button->setChecked(false);
}

void UncheckAllButtonsInButtonGroup(QButtonGroup* group)
{
    if (group == nullptr || !group->exclusive())
        return;
    // Qt does not let the checked button of an exclusive group be unchecked, so the rule is lifted
    // for the loop and restored after it.
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons())
        button->setChecked(false);
    group->setExclusive(true);
}

void UncheckAllExclusiveButtons(const QObjectList& objects)
{
    for (QObject* object : objects)
    {
        auto* button = qobject_cast<QAbstractButton*>(object);
        if (button == nullptr || !button->autoExclusive())
            continue;
        // The same detour for a single button: while auto-exclusive, a checked one would stay
        // checked.
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
}

void SetButtonStyleIfNotAlreadySet(QWidget* widget, const std::string& style)
{
    // The class last set here, per widget; a widget never seen counts as having "".
    static std::unordered_map<const QObject*, std::string> tags;

    if (widget == nullptr)
        return;
    auto found = tags.find(widget);
    if (found == tags.end())
    {
        if (style.empty())
            return;
        found = tags.emplace(widget, std::string()).first;
        // Serves as a key only: when destroyed is emitted, the QWidget part no longer exists.
        const QObject* key = widget;
        QObject::connect(widget, &QObject::destroyed, [key]() { tags.erase(key); });
    }
    if (found->second == style)
        return;
    found->second = style;
    widget->setProperty("Tag", QString::fromStdString(style));
    // Changing the property does not restyle the widget by itself; unpolish and polish make the
    // style choose its rules again.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

void SetLabelTextAutoShrink(QLabel* label, const QString& text)
{
    SetWidgetTextAutoShrink<QLabel>(label, text, 0);
}

void SetButtonTextAutoShrink(QAbstractButton* button, const QString& text)
{
    // A contents rectangle of 100 x 40 leaves 86 x 26 for the text.
    SetWidgetTextAutoShrink<QAbstractButton>(button, text, 7);
}
