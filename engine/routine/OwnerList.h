#pragma once
// Routines and delayed calls are threaded on a list per owning component (the head lives on the
// component), so a component going away finds its own entries without a search.
#include "engine/scene/Component.h"

namespace engine {

// Entry has `linkedOwner`, `ownerPrev` and `ownerNext`; headOf(Component&) returns the head slot.
template <class Entry, class HeadOf> void LinkToOwner(Entry& e, Component& owner, HeadOf headOf) {
    Entry*& head = headOf(owner);
    e.linkedOwner = &owner;
    e.ownerNext = head;
    if (head) head->ownerPrev = &e;
    head = &e;
}

template <class Entry, class HeadOf> void UnlinkFromOwner(Entry& e, HeadOf headOf) {
    if (!e.linkedOwner) return;
    if (e.ownerPrev)
        e.ownerPrev->ownerNext = e.ownerNext;
    else
        headOf(*e.linkedOwner) = e.ownerNext;
    if (e.ownerNext) e.ownerNext->ownerPrev = e.ownerPrev;
    e.linkedOwner = nullptr;
    e.ownerPrev = e.ownerNext = nullptr;
}

} // namespace engine
