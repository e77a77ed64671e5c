#pragma once
// Shared widget helpers of the screens and panels: button groups, style classes and texts fitted
// into their widget by shrinking the font. GUI thread only.
//
// The style classes are the words of a widget's dynamic property "Tag", which the application
// style sheet selects its rules by. Screens re-send the same texts and classes on every refresh,
// so the helpers remember per widget what they last did and skip repeats (no re-measuring, no
// re-polish). A widget's entries are forgotten when it is destroyed, so a new widget built at the
// same address starts afresh.
#include "instrument/utility/log.h"

#include <QAbstractButton>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QObject>
#include <QString>

#include <cstdint>
#include <string>
#include <unordered_map>

class QButtonGroup;
class QWidget;

// Unchecks every checked button of the group except the one to keep (none with nullptr). Meant
// for non-exclusive groups: in an exclusive one Qt keeps the checked button checked. A null
// group only writes a diagnostic line.
void PullAllButtonsExcept(QButtonGroup* group, QAbstractButton* keep);

// Unchecks every button of an exclusive group; a non-exclusive group is left as it is.
void UncheckAllButtonsInButtonGroup(QButtonGroup* group);

// Unchecks every auto-exclusive button among the objects; other objects stay as they are.
void UncheckAllExclusiveButtons(const QObjectList& objects);

// Gives the widget the style class and re-polishes it so that the sheet applies at once, unless
// this function already gave it this very class. Classes set otherwise (forms, a screen's own
// SetButtonStyle) are not known here: the first call for a widget always sets and re-polishes.
void SetButtonStyleIfNotAlreadySet(QWidget* widget, const std::string& style);

// Sets the text and shrinks the font, one point at a time from the widget's largest size (its
// point size when it first got a non-empty text), until the text fits the contents rectangle;
// for buttons less 7 pixels on each side. A text equal to the last one fitted is set without
// measuring again. A text that does not fit even at 1 point is set in full and the font is kept.
void SetLabelTextAutoShrink(QLabel* label, const QString& text);
void SetButtonTextAutoShrink(QAbstractButton* button, const QString& text);

// The fitting behind both, with its tables per widget type (T is QLabel or QAbstractButton).
template <typename T>
void SetWidgetTextAutoShrink(T* widget, const QString& text, int margin)
{
    // Kept for the life of the widget.
    struct sFit
    {
        QString lastString;
        int defaultFontSize = 0;
    };
    static std::unordered_map<const QObject*, sFit> fits;

    if (widget == nullptr)
        return;
    widget->setText(text);
    if (text.isEmpty())
        return;
    auto found = fits.find(widget);
    if (found == fits.end())
    {
        found = fits.emplace(widget, sFit()).first;
        const QObject* key = widget;
        QObject::connect(widget, &QObject::destroyed, [key]() { fits.erase(key); });
    }
    sFit& fit = found->second;
    if (fit.lastString == text)
        return;
    fit.lastString = text;

    QFont font = widget->font();
    const QRect contents = widget->contentsRect();
    const int roomWidth = contents.width() - 2 * margin;
    const int roomHeight = contents.height() - 2 * margin;
    if (fit.defaultFontSize == 0 && font.pointSize() > 0)
        fit.defaultFontSize = font.pointSize();
    for (int size = fit.defaultFontSize; size >= 1; --size)
    {
        font.setPointSize(size);
        const QSize measured = QFontMetrics(font).size(0, text);
        if (measured.height() <= roomHeight && measured.width() <= roomWidth)
        {
            widget->setFont(font);
            return;
        }
    }
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "Font size was 0 %u %d",
                static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(widget)), widget->font().pointSize());
}
