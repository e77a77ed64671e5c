/*
 * Decides event by event whether a watched object gets an event: the type is tested first, then
 * the swallow flag, and the instrument manager's locks only when the flag is clear.
 */
#include "application/widgets/touch-event-filter.h"

#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/utility/log.h"

#include <QEvent>

namespace
{
bool IsTouch(QEvent::Type type)
{
    switch (type)
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return true;
    default:
        return false;
    }
}

// Without the instrument manager (not built yet) nothing is locked.
bool TouchesLocked()
{
    const cInstrumentMgr* instrument = cObjects::instrumentMgr;
    return instrument != nullptr && (instrument->getKeyLockEnabled() || instrument->getAllTouchesDisabled());
}
} // namespace

QTouchEventFilter::QTouchEventFilter(bool swallow, QObject* parent) : QObject(parent), swallow(swallow)
{
}

bool QTouchEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event == nullptr || !IsTouch(event->type()))
        return false;
    // With the flag set, the lock query is skipped, so such a filter works the same before the
    // instrument manager exists.
    if (!swallow && !TouchesLocked())
        return false;
    log_fprintf(stderr, PRINT_LOG_DEBUG, "qtoucheventfilter", __LINE__, "eventFiltered %s\n",
                watched == nullptr ? "" : watched->objectName().toUtf8().constData());
    // The true returned below is what keeps the event from the widget; ignore() alone would only
    // clear its accepted flag.
    event->ignore();
    return true;
}
