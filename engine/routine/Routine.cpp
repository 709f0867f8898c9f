/*
 * Runs coroutines as routines that wait for time, frames, conditions or each other. An awaiter
 * only records its wait on the entry being resumed; once control is back in Resume, Finish ends
 * the entry or Park queues it by that wait. Tick moves timed waits from the fresh list to the
 * timer queues, merges those now due with the polled entries in start order, and resumes the ready
 * ones. Finish marks an entry done at once, while the queues and m_entries may hold it until a
 * later sweep.
 */
#include "engine/routine/Routine.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/routine/OwnerList.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// A stack rather than one pointer, because a running routine can start another, which resumes
// inside the first one's Resume. The back is the innermost.
thread_local std::vector<RoutineEntry*> t_running;
}

RoutineEntry* RoutineScheduler::Current() { return t_running.empty() ? nullptr : t_running.back(); }

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    std::coroutine_handle<> next = h.promise().continuation;
    if (next) {
        // The nested routine is over, so the parent becomes the leaf, the coroutine that the next
        // Resume continues.
        if (RoutineEntry* e = RoutineScheduler::Current()) e->leaf = next;
        return next;
    }
    // A root routine has no parent; the no-op handle gives control back to Resume.
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> parent) noexcept {
    m_handle.promise().continuation = parent;
    if (RoutineEntry* e = RoutineScheduler::Current()) e->leaf = m_handle;
    // Returning the handle starts the child at once, in the same frame, without going through the
    // scheduler.
    return m_handle;
}

void Routine::await_resume() const {
    // An exception that ended the child comes out of the parent's co_await, where the parent can
    // catch it.
    if (m_handle && m_handle.promise().exception) std::rethrow_exception(m_handle.promise().exception);
}

bool RoutineHandle::IsRunning() const {
    auto e = m_entry.lock();
    return e && !e->done;
}

void RoutineHandle::await_suspend(std::coroutine_handle<>) const {
    if (RoutineEntry* e = RoutineScheduler::Current()) {
        e->wait = RoutineEntry::WaitKind::Other;
        // Does not start or drive the other routine; Tick looks it up again on each poll, and an
        // entry that is gone counts as ended.
        e->other = m_entry;
        e->waitFrame = Time::frameCount;
    }
}

void Wait::await_suspend(std::coroutine_handle<>) const {
    if (RoutineEntry* e = RoutineScheduler::Current()) {
        e->wait = RoutineEntry::WaitKind::Seconds;
        e->waitSeconds = seconds;
        e->waitFrame = Time::frameCount;
    }
}

void WaitRealtime::await_suspend(std::coroutine_handle<>) const {
    if (RoutineEntry* e = RoutineScheduler::Current()) {
        e->wait = RoutineEntry::WaitKind::Realtime;
        e->waitSeconds = seconds;
        e->waitFrame = Time::frameCount;
    }
}

void NextFrame::await_suspend(std::coroutine_handle<>) const {
    if (RoutineEntry* e = RoutineScheduler::Current()) {
        e->wait = RoutineEntry::WaitKind::Frame;
        e->waitFrame = Time::frameCount;
    }
}

void Until::await_suspend(std::coroutine_handle<>) const {
    if (RoutineEntry* e = RoutineScheduler::Current()) {
        e->wait = RoutineEntry::WaitKind::Until;
        e->pred = pred;
        e->waitFrame = Time::frameCount;
    }
}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

namespace {
// A small tolerance keeps float frame times from adding up to one frame late.
constexpr double kWaitTolerance = 1e-5;

// The standard heap functions keep the largest element in front, so comparing by "later" puts the
// earliest due there. Equal due times go by seq, first started first.
bool LaterDue(const auto& a, const auto& b) {
    return a.due > b.due || (a.due == b.due && a.seq > b.seq);
}

bool EarlierStart(const std::shared_ptr<RoutineEntry>& a, const std::shared_ptr<RoutineEntry>& b) {
    return a->seq < b->seq;
}

void Unlink(RoutineEntry& e) {
    UnlinkFromOwner(e, ComponentRoutineHead);
}
} // namespace

void RoutineScheduler::ForgetOwner(RoutineEntry* head) {
    while (head) {
        // Read before the links are cleared. The entries themselves are not ended here; with
        // linkedOwner null, a later Unlink no longer touches the vanished component.
        RoutineEntry* next = head->ownerNext;
        head->linkedOwner = nullptr;
        head->ownerPrev = head->ownerNext = nullptr;
        head = next;
    }
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.Valid()) return {};
    auto e = std::allocate_shared<RoutineEntry>(ObjectAllocator<RoutineEntry>());
    e->owner = owner;
    // Kept apart from the reference, so Tick can tell a routine whose owner has gone, which it
    // ends, from one that never had an owner, which runs on.
    e->hasOwner = owner != nullptr;
    e->seq = m_nextSeq++;
    e->leaf = routine.handle();
    e->root = std::move(routine);
    if (owner) LinkToOwner(*e, *owner, ComponentRoutineHead);
    m_entries.push_back(e);
    // Runs up to the first wait before Start returns. The entry is already listed and linked, so
    // the routine can be found and stopped from its own body, and an exception thrown before that
    // wait reaches the caller of Start.
    Resume(e);
    return RoutineHandle(e);
}

void RoutineScheduler::Resume(const EntryPtr& e) {
    // Reset first, so a suspension that records no wait is seen as None and simply resumes at the
    // next Tick.
    e->wait = RoutineEntry::WaitKind::None;
    e->queue = RoutineEntry::Queue::None;
    e->pred = nullptr;
    // While this is set, Finish only notes the request: destroying a coroutine frame that is
    // executing is undefined behaviour.
    e->running = true;
    t_running.push_back(e.get());
    e->leaf.resume();
    t_running.pop_back();
    e->running = false;

    std::exception_ptr failure;
    if (e->root.handle().done()) {
        // Copied out before Finish, which destroys the frame and the promise holding the
        // exception. It is rethrown last, when the entry and t_running are already in order.
        failure = e->root.handle().promise().exception;
        Finish(*e);
    } else if (e->stopRequested) {
        Finish(*e);
    } else {
        Park(e);
    }
    if (failure) std::rethrow_exception(failure);
}

void RoutineScheduler::Park(const EntryPtr& e) {
    if (e->wait == RoutineEntry::WaitKind::Seconds || e->wait == RoutineEntry::WaitKind::Realtime) {
        // Timed waits go through the fresh list because their countdown starts only with a later
        // frame; Tick sets the base then.
        e->queue = RoutineEntry::Queue::Fresh;
        m_fresh.push_back(e);
    } else {
        e->queue = RoutineEntry::Queue::Polled;
        m_polledNew.push_back(e);
    }
}

void RoutineScheduler::Finish(RoutineEntry& e) {
    if (e.running) {
        e.stopRequested = true;
        return;
    }
    if (e.done) return;
    e.done = true;
    ++m_done;
    // The timer stays in its queue, since taking it from the middle would need a search. The count
    // tells DropDeadTimers when a sweep pays off.
    if (e.queue == RoutineEntry::Queue::Timed) ++m_deadTimers;
    Unlink(e);
    e.pred = nullptr;
    // The frame is destroyed when this local goes out of scope, after the entry is done, unlinked
    // and without a leaf. Destructors in the frame that call the scheduler therefore find it
    // already ended.
    Routine dying = std::move(e.root);
    e.leaf = {};
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (auto e = handle.entry().lock())
        if (!e->done) Finish(*e);
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    // Reads the list head from the component, so owner must not be null.
    RoutineEntry* head = ComponentRoutineHead(*const_cast<Component*>(owner));
    if (!head) return;
    if (!head->ownerNext) {
        Finish(*head);
        return;
    }
    // A copy: finishing a routine may start or stop others of the same owner. Ended entries stay
    // in m_entries until a tick drops them, so the pointers hold.
    std::vector<RoutineEntry*> owned;
    for (RoutineEntry* e = head; e; e = e->ownerNext) owned.push_back(e);
    for (RoutineEntry* e : owned)
        if (!e->done) Finish(*e);
}

void RoutineScheduler::StopAll() {
    // By index and with a copied pointer, because finishing a routine can start others and make
    // m_entries grow. Those are then reached by this loop too.
    for (size_t i = 0; i < m_entries.size(); ++i) {
        auto e = m_entries[i];
        if (!e->done) Finish(*e);
    }
    // During a Tick the queues are left alone, as its loop is still working on them; ended entries
    // are skipped there.
    if (m_tickDepth == 0) {
        m_polled.clear();
        m_polledNew.clear();
        m_fresh.clear();
        m_timers.Clear();
        m_realTimers.Clear();
        m_deadTimers = 0;
        Compact();
    }
}

const RoutineScheduler::Timer& RoutineScheduler::TimerQueue::Top() const {
    return TopIsRun() ? m_run[m_head] : m_heap.front();
}

// Precondition for Top and Pop: the queue is not empty. With the run used up, they read the heap
// without checking.
bool RoutineScheduler::TimerQueue::TopIsRun() const {
    if (m_head == m_run.size()) return false;
    return m_heap.empty() || !LaterDue(m_run[m_head], m_heap.front());
}

void RoutineScheduler::TimerQueue::Push(Timer t) {
    if (m_head == m_run.size()) {
        m_run.clear();
        m_head = 0;
    }
    // Timers arriving in due order are appended to the sorted run at constant cost, and only
    // earlier ones go to the heap. Pushing 1.0, 2.0 and 1.5 leaves the first two in the run and
    // 1.5 in the heap, and Pop returns 1.0, 1.5, 2.0.
    if (m_run.empty() || !LaterDue(m_run.back(), t)) {
        m_run.push_back(std::move(t));
        return;
    }
    m_heap.push_back(std::move(t));
    std::push_heap(m_heap.begin(), m_heap.end(), [](const Timer& a, const Timer& b) { return LaterDue(a, b); });
}

RoutineScheduler::Timer RoutineScheduler::TimerQueue::Pop() {
    if (TopIsRun()) {
        Timer t = std::move(m_run[m_head++]);
        if (m_head == m_run.size()) {
            m_run.clear();
            m_head = 0;
        } else if (m_head > 256 && m_head * 2 > m_run.size()) {
            m_run.erase(m_run.begin(), m_run.begin() + static_cast<std::ptrdiff_t>(m_head));
            m_head = 0;
        }
        return t;
    }
    std::pop_heap(m_heap.begin(), m_heap.end(), [](const Timer& a, const Timer& b) { return LaterDue(a, b); });
    Timer t = std::move(m_heap.back());
    m_heap.pop_back();
    return t;
}

void RoutineScheduler::TimerQueue::DropDone() {
    const auto done = [](const Timer& t) { return t.entry->done; };
    // Popped slots go first: their entry pointers were moved out and are null, and the test below
    // would follow them.
    m_run.erase(m_run.begin(), m_run.begin() + static_cast<std::ptrdiff_t>(m_head));
    m_head = 0;
    std::erase_if(m_run, done);
    std::erase_if(m_heap, done);
    // Erasing keeps the run sorted but breaks the heap order, so the heap is built again.
    std::make_heap(m_heap.begin(), m_heap.end(), [](const Timer& a, const Timer& b) { return LaterDue(a, b); });
}

void RoutineScheduler::TimerQueue::Clear() {
    m_run.clear();
    m_head = 0;
    m_heap.clear();
}

void RoutineScheduler::CollectDue(TimerQueue& timers, double clock, std::vector<EntryPtr>& due) {
    // The key is rounded; the exact test below is the one a summed wait would make.
    std::vector<Timer> notYet;
    while (!timers.Empty() && timers.Top().due <= clock + kWaitTolerance + 1e-9) {
        Timer t = timers.Pop();
        RoutineEntry& e = *t.entry;
        if (e.done) {
            // Finish counted this timer as dead; it has now left the queue.
            --m_deadTimers;
            continue;
        }
        if (clock - e.waitBase + kWaitTolerance < e.waitSeconds) {
            // Held back until the loop ends, because pushed at once it would come straight to the
            // top again and the loop would not finish.
            notYet.push_back(std::move(t));
            continue;
        }
        // None marks it for Tick as a timed wait that came due.
        e.queue = RoutineEntry::Queue::None;
        due.push_back(std::move(t.entry));
    }
    for (auto& t : notYet) timers.Push(std::move(t));
}

void RoutineScheduler::DropDeadTimers() {
    // Sweeps only when more than 64 timers are dead and they make up over half: 100 dead of 150
    // are swept, 100 of 300 wait.
    if (m_deadTimers <= 64 || m_deadTimers * 2 <= m_timers.Size() + m_realTimers.Size()) return;
    m_timers.DropDone();
    m_realTimers.DropDone();
    m_deadTimers = 0;
}

void RoutineScheduler::Tick() {
    // A routine that throws leaves through here; the depth must still come back down.
    struct DepthGuard {
        int& depth;
        explicit DepthGuard(int& d) : depth(d) { ++depth; }
        ~DepthGuard() { --depth; }
    } guard(m_tickDepth);

    // The clocks before this frame's time is added serve as bases, so the first counted frame
    // counts in full. A wait of 0.05 begun at clock 1.0 is not due at 1.03 but is at 1.06.
    const double clockBefore = m_clock;
    const double realBefore = m_realClock;
    m_clock += Time::deltaTime;
    m_realClock += Time::unscaledDeltaTime;

    // A timed wait counts the frame times of the frames after the one it began in.
    std::erase_if(m_fresh, [&](const EntryPtr& e) {
        if (e->done || e->queue != RoutineEntry::Queue::Fresh) return true;
        // Begun in this same frame, so it stays fresh until the next one.
        if (Time::frameCount <= e->waitFrame) return false;
        const bool real = e->wait == RoutineEntry::WaitKind::Realtime;
        e->waitBase = real ? realBefore : clockBefore;
        e->queue = RoutineEntry::Queue::Timed;
        (real ? m_realTimers : m_timers).Push({e->waitBase + e->waitSeconds, e->seq, e});
        return true;
    });

    // This frame's candidates in start order: the polled ones and the timed ones now due.
    std::vector<EntryPtr> due;
    CollectDue(m_timers, m_clock, due);
    CollectDue(m_realTimers, m_realClock, due);
    DropDeadTimers();
    // Timers come out by due time, while the merges below need start order. The check avoids a
    // sort when they already agree.
    if (!std::is_sorted(due.begin(), due.end(), EarlierStart)) std::sort(due.begin(), due.end(), EarlierStart);
    if (!std::is_sorted(m_polledNew.begin(), m_polledNew.end(), EarlierStart))
        std::sort(m_polledNew.begin(), m_polledNew.end(), EarlierStart);
    std::vector<EntryPtr> polled;
    // Emptied here because the loop below refills it with the entries that are still waiting.
    polled.swap(m_polled);
    std::vector<EntryPtr> merged;
    merged.reserve(polled.size() + m_polledNew.size());
    std::merge(polled.begin(), polled.end(), m_polledNew.begin(), m_polledNew.end(), std::back_inserter(merged),
               EarlierStart);
    m_polledNew.clear();
    std::vector<EntryPtr> candidates;
    candidates.reserve(merged.size() + due.size());
    // The list is complete before any routine resumes, so one that parks during the loop is not
    // looked at again in this Tick.
    std::merge(merged.begin(), merged.end(), due.begin(), due.end(), std::back_inserter(candidates), EarlierStart);

    size_t i = 0;
    try {
        for (; i < candidates.size(); ++i) {
            const EntryPtr& e = candidates[i];
            if (e->done) continue;
            if (e->hasOwner) {
                Component* owner = e->owner.Get();
                if (!owner || !owner->gameObject()->activeInHierarchy()) {
                    // An inactive owner ends the routine for good; it does not pause until the
                    // object is active again.
                    Finish(*e);
                    continue;
                }
            }
            bool ready = false;
            if (e->queue == RoutineEntry::Queue::None) {
                ready = true; // a timed wait that came due
            } else {
                if (e->queue != RoutineEntry::Queue::Polled) continue; // parked again by now
                const bool laterFrame = Time::frameCount > e->waitFrame;
                switch (e->wait) {
                case RoutineEntry::WaitKind::None: ready = true; break;
                case RoutineEntry::WaitKind::Frame: ready = laterFrame; break;
                // The condition is first asked in the frame after the wait began, then once per
                // Tick until it holds.
                case RoutineEntry::WaitKind::Until: ready = laterFrame && e->pred && e->pred(); break;
                case RoutineEntry::WaitKind::Other: {
                    auto other = e->other.lock();
                    // No later frame is needed. If the other routine comes earlier in start order
                    // and ends in this Tick, the waiter resumes in the same Tick; otherwise it
                    // resumes in the next.
                    ready = !other || other->done;
                    break;
                }
                case RoutineEntry::WaitKind::Seconds:
                // Park sends timed waits to the fresh list, so a polled entry does not carry one.
                case RoutineEntry::WaitKind::Realtime: break;
                }
            }
            if (ready)
                Resume(e);
            else
                m_polled.push_back(e);
        }
    } catch (...) {
        // The ones this frame did not reach wait for the next; a due timer is due then too.
        for (++i; i < candidates.size(); ++i) {
            const EntryPtr& e = candidates[i];
            if (e->done) continue;
            if (e->queue == RoutineEntry::Queue::None) {
                // Its timer has already been popped, so it is turned into a polled entry with no
                // wait, which the next Tick resumes straight away.
                e->wait = RoutineEntry::WaitKind::None;
                e->queue = RoutineEntry::Queue::Polled;
            }
            if (e->queue == RoutineEntry::Queue::Polled) m_polledNew.push_back(e);
        }
        // Only the outermost Tick drops entries; a nested one leaves them for it.
        if (m_tickDepth == 1) Compact();
        throw;
    }
    if (m_tickDepth == 1) Compact();
}

void RoutineScheduler::Compact() {
    // Dropped in batches, so a frame in which a few end does not walk them all.
    if (m_done == 0 || (m_entries.size() > 64 && m_done * 2 < m_entries.size())) return;
    std::erase_if(m_entries, [](const EntryPtr& e) { return e->done; });
    m_done = 0;
}

} // namespace engine
