/*
 * Runs delayed and repeating calls for components. A new call waits in a fresh list, moves on a
 * later tick to a heap ordered by due time, and runs once the queue's clock, a sum of frame times,
 * reaches it. Calls are also linked into a list headed at their owner, which is how cancelling
 * finds them. Cancelling marks a call and leaves it where it is, to be dropped later.
 */
#include "engine/routine/InvokeQueue.h"

#include <algorithm>

#include "engine/routine/OwnerList.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// Frame times summed as floats land a hair short of a delay; this closes the gap.
constexpr double kTolerance = 1e-5;

// The standard heap functions put the greatest element in front, so comparing by later time brings
// the earliest call there. Ties go to the lower seq.
bool LaterDue(const std::unique_ptr<InvokeCall>& a, const std::unique_ptr<InvokeCall>& b) {
    const double ka = a->base + a->due;
    const double kb = b->base + b->due;
    return ka > kb || (ka == kb && a->seq > b->seq);
}

void Unlink(InvokeCall& c) {
    UnlinkFromOwner(c, ComponentInvokeHead);
}
} // namespace

InvokeQueue::~InvokeQueue() {
    // The calls are about to be freed, so their owners' lists must let go of them first.
    for (auto* list : {&m_fresh, &m_heap})
        for (auto& c : *list) Unlink(*c);
}

void InvokeQueue::ForgetOwner(InvokeCall* head) {
    while (head) {
        // Read before Retire, which unlinks the call. Each call is retired through its own queue,
        // as the list can span several.
        InvokeCall* next = head->ownerNext;
        head->queue->Retire(*head);
        head = next;
    }
}

void InvokeQueue::Add(Component* owner, std::string name, float delay, float repeatRate, std::function<void()> fn) {
    auto c = std::make_unique<InvokeCall>(
        InvokeCall{Ref<Component>(owner), std::move(name), delay, repeatRate, Time::frameCount, std::move(fn)});
    c->seq = m_nextSeq++;
    c->queue = this;
    if (owner) LinkToOwner(*c, *owner, ComponentInvokeHead);
    ++m_live;
    m_fresh.push_back(std::move(c));
}

void InvokeQueue::Retire(InvokeCall& c) {
    // Makes a second Retire do nothing, so m_live drops once per call.
    if (c.cancelled) return;
    c.cancelled = true;
    --m_live;
    // Only calls inside the heap count as dead, because Tick lowers m_dead when it pops one. Those
    // in the fresh or due lists are dropped without that.
    if (c.counting) ++m_dead;
    c.fn = nullptr; // a running call runs on from its own copy
    Unlink(c);
}

void InvokeQueue::Cancel(const Component* owner, const std::string& name) {
    for (InvokeCall* c = ComponentInvokeHead(*const_cast<Component*>(owner)); c;) {
        InvokeCall* next = c->ownerNext;
        if (c->name == name) Retire(*c);
        c = next;
    }
}

void InvokeQueue::CancelAll(const Component* owner) {
    for (InvokeCall* c = ComponentInvokeHead(*const_cast<Component*>(owner)); c;) {
        InvokeCall* next = c->ownerNext;
        Retire(*c);
        c = next;
    }
}

bool InvokeQueue::IsPending(const Component* owner, const std::string& name) const {
    for (const InvokeCall* c = ComponentInvokeHead(*const_cast<Component*>(owner)); c; c = c->ownerNext)
        if (!c->cancelled && c->name == name && c->owner) return true;
    return false;
}

void InvokeQueue::Push(CallPtr c) {
    c->counting = true;
    m_heap.push_back(std::move(c));
    std::push_heap(m_heap.begin(), m_heap.end(), LaterDue);
}

void InvokeQueue::DropDead() {
    // Sweeps only when more than 64 calls are dead and they fill over half the heap: 70 of 130 are
    // removed, 70 of 200 stay.
    if (m_dead <= 64 || m_dead * 2 <= m_heap.size()) return;
    std::erase_if(m_heap, [](const CallPtr& c) { return c->cancelled; });
    std::make_heap(m_heap.begin(), m_heap.end(), LaterDue);
    m_dead = 0;
}

void InvokeQueue::Tick() {
    const double clockBefore = m_clock;
    m_clock += Time::deltaTime;

    // A call counts down from the first frame after the one it was added in.
    std::vector<CallPtr> fresh;
    // Emptying m_fresh first lets calls that must wait go back into it while the loop walks the
    // old contents.
    fresh.swap(m_fresh);
    for (auto& c : fresh) {
        if (c->cancelled) continue;
        if (c->frameAdded >= Time::frameCount) {
            m_fresh.push_back(std::move(c));
            continue;
        }
        // Counting from the clock before this frame includes this frame's time: with frames of 0.1
        // s, a delay of 0.2 runs on the second frame after the one it was added in.
        c->base = clockBefore;
        c->due = c->delay;
        Push(std::move(c));
    }

    // The calls due now, run in the order they were added. The heap key is rounded; the exact
    // test is the one a countdown of the frame times would make.
    std::vector<CallPtr> due;
    std::vector<CallPtr> notYet;
    while (!m_heap.empty() && m_heap.front()->base + m_heap.front()->due <= m_clock + kTolerance + 1e-9) {
        std::pop_heap(m_heap.begin(), m_heap.end(), LaterDue);
        CallPtr c = std::move(m_heap.back());
        m_heap.pop_back();
        // Out of the heap now, so cancelling it from here on must not raise m_dead.
        c->counting = false;
        if (c->cancelled) {
            --m_dead;
            continue;
        }
        if (m_clock - c->base + kTolerance < c->due) {
            // Held aside until the loop ends; pushed back at once, it would be popped again
            // without end.
            notYet.push_back(std::move(c));
            continue;
        }
        if (!c->owner) {
            Retire(*c);
            continue;
        }
        due.push_back(std::move(c));
    }
    for (auto& c : notYet) Push(std::move(c));
    std::sort(due.begin(), due.end(), [](const CallPtr& a, const CallPtr& b) { return a->seq < b->seq; });

    size_t i = 0;
    std::function<void()> fn;
    try {
        for (; i < due.size(); ++i) {
            InvokeCall& call = *due[i];
            // A call run earlier in this loop may have cancelled this one or destroyed its owner,
            // so both are checked again.
            if (call.cancelled || !call.owner) {
                Retire(call);
                continue;
            }
            fn = std::move(call.fn);
            call.fn = nullptr;
            // The next time builds on the previous due time, not on the clock, so late frames
            // cause no drift: 1.0 with a rate of 0.5 gives 1.5, then 2.0. A call that fell behind
            // runs once per tick until it catches up. A one-shot call is retired first, so it no
            // longer counts as pending while it runs.
            if (call.repeatRate > 0.0f)
                call.due += call.repeatRate;
            else
                Retire(call);
            if (fn) fn();
            if (!call.cancelled) {
                call.fn = std::move(fn);
                Push(std::move(due[i]));
            }
            fn = nullptr;
        }
    } catch (...) {
        // What this frame did not reach is due again in the next.
        if (i < due.size() && !due[i]->cancelled) due[i]->fn = std::move(fn);
        for (; i < due.size(); ++i)
            if (due[i] && !due[i]->cancelled) Push(std::move(due[i]));
        DropDead();
        throw;
    }
    DropDead();
}

} // namespace engine
