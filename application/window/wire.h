#pragma once
// Connections the window makes to a page while the page is still its stand-in.
#include "application/window/placeholder-page.h"

#include <QObject>
#include <initializer_list>

// One connection from each sender to the receiver's slot, direct: the slot has run when the
// emitting call returns.
template <class Signal, class Receiver, class Slot>
void Wire(std::initializer_list<cPlaceholderPage*> senders, Signal signal, Receiver* receiver, Slot slot)
{
    for (cPlaceholderPage* sender : senders)
        QObject::connect(sender, signal, receiver, slot, Qt::DirectConnection);
}
