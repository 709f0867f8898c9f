#include "engine/routine/Routine.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
thread_local std::vector<RoutineEntry*> t_running;
}

RoutineEntry* RoutineScheduler::Current() { return t_running.empty() ? nullptr : t_running.back(); }

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    std::coroutine_handle<> next = h.promise().continuation;
    if (next) {
        if (RoutineEntry* e = RoutineScheduler::Current()) e->leaf = next;
        return next;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> parent) noexcept {
    m_handle.promise().continuation = parent;
    if (RoutineEntry* e = RoutineScheduler::Current()) e->leaf = m_handle;
    return m_handle;
}

void Routine::await_resume() const {
    if (m_handle && m_handle.promise().exception) std::rethrow_exception(m_handle.promise().exception);
}

bool RoutineHandle::IsRunning() const {
    auto e = m_entry.lock();
    return e && !e->done;
}

void RoutineHandle::await_suspend(std::coroutine_handle<>) const {
    if (RoutineEntry* e = RoutineScheduler::Current()) {
        e->wait = RoutineEntry::WaitKind::Other;
        e->other = m_entry;
        e->waitFrame = Time::frameCount;
    }
}

void Wait::await_suspend(std::coroutine_handle<>) const {
    if (RoutineEntry* e = RoutineScheduler::Current()) {
        e->wait = RoutineEntry::WaitKind::Seconds;
        e->waitSeconds = seconds;
        e->waitElapsed = 0.0;
        e->waitFrame = Time::frameCount;
    }
}

void WaitRealtime::await_suspend(std::coroutine_handle<>) const {
    if (RoutineEntry* e = RoutineScheduler::Current()) {
        e->wait = RoutineEntry::WaitKind::Realtime;
        e->waitSeconds = seconds;
        e->waitElapsed = 0.0;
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

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.Valid()) return {};
    auto e = std::make_shared<RoutineEntry>();
    e->owner = owner;
    e->hasOwner = owner != nullptr;
    e->ownerKey = owner;
    e->leaf = routine.handle();
    e->root = std::move(routine);
    m_entries.push_back(e);
    if (owner) m_byOwner[owner].push_back(e);
    Resume(e);
    return RoutineHandle(e);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineEntry>& e) {
    e->wait = RoutineEntry::WaitKind::None;
    e->pred = nullptr;
    e->running = true;
    t_running.push_back(e.get());
    e->leaf.resume();
    t_running.pop_back();
    e->running = false;

    std::exception_ptr failure;
    if (e->root.handle().done()) {
        failure = e->root.handle().promise().exception;
        Finish(*e);
    } else if (e->stopRequested) {
        Finish(*e);
    }
    if (failure) std::rethrow_exception(failure);
}

void RoutineScheduler::Finish(RoutineEntry& e) {
    if (e.running) {
        e.stopRequested = true;
        return;
    }
    e.done = true;
    e.pred = nullptr;
    Routine dying = std::move(e.root);
    e.leaf = {};
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (auto e = handle.entry().lock())
        if (!e->done) Finish(*e);
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    auto it = m_byOwner.find(owner);
    if (it == m_byOwner.end()) return;
    // A copy: finishing a routine may start or stop others of the same owner.
    const std::vector<std::shared_ptr<RoutineEntry>> owned = it->second;
    for (const auto& e : owned)
        if (!e->done && e->hasOwner && e->owner.Get() == owner) Finish(*e);
}

void RoutineScheduler::StopAll() {
    for (size_t i = 0; i < m_entries.size(); ++i) {
        auto e = m_entries[i];
        if (!e->done) Finish(*e);
    }
    if (m_tickDepth == 0) Compact();
}

void RoutineScheduler::Tick() {
    // A routine that throws leaves through here; the depth must still come back down.
    struct DepthGuard {
        int& depth;
        explicit DepthGuard(int& d) : depth(d) { ++depth; }
        ~DepthGuard() { --depth; }
    } guard(m_tickDepth);
    const size_t count = m_entries.size();
    for (size_t i = 0; i < count; ++i) {
        auto e = m_entries[i];
        if (e->done) continue;
        if (e->hasOwner) {
            Component* owner = e->owner.Get();
            if (!owner || !owner->gameObject()->activeInHierarchy()) {
                Finish(*e);
                continue;
            }
        }
        const bool laterFrame = Time::frameCount > e->waitFrame;
        bool ready = false;
        switch (e->wait) {
        case RoutineEntry::WaitKind::None: ready = true; break;
        case RoutineEntry::WaitKind::Frame: ready = laterFrame; break;
        case RoutineEntry::WaitKind::Seconds:
        case RoutineEntry::WaitKind::Realtime:
            if (laterFrame) {
                e->waitElapsed +=
                    e->wait == RoutineEntry::WaitKind::Seconds ? Time::deltaTime : Time::unscaledDeltaTime;
                // A small tolerance keeps float frame times from adding up to one frame late.
                ready = e->waitElapsed + 1e-5 >= e->waitSeconds;
            }
            break;
        case RoutineEntry::WaitKind::Until: ready = laterFrame && e->pred && e->pred(); break;
        case RoutineEntry::WaitKind::Other: {
            auto other = e->other.lock();
            ready = !other || other->done;
            break;
        }
        }
        if (ready) Resume(e);
    }
    if (m_tickDepth == 1) Compact();
}

void RoutineScheduler::Compact() {
    const auto isDone = [](const std::shared_ptr<RoutineEntry>& e) { return e->done; };
    for (const auto& e : m_entries) {
        if (!e->done || !e->ownerKey) continue;
        auto it = m_byOwner.find(e->ownerKey);
        if (it == m_byOwner.end()) continue;
        std::erase_if(it->second, isDone);
        if (it->second.empty()) m_byOwner.erase(it);
    }
    std::erase_if(m_entries, isDone);
}

} // namespace engine
