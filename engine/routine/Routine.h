#pragma once
// Routines: C++20 coroutines that wait for game time, frames, conditions or other routines.
// Starting one runs it at once up to its first wait. A routine belongs to the component that
// started it and stops when that object is destroyed or deactivated. The game's pause does not
// stop routines; only the time scale slows their timed waits.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SlabPool.h"

namespace engine {

class Component;
struct RoutineEntry;
// The head of a component's list of live routines (kept by the scheduler).
RoutineEntry*& ComponentRoutineHead(Component& c);

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() { exception = std::current_exception(); }
        // Frames come from the objects' pool: routines start and stop with the objects they serve.
        static void* operator new(std::size_t bytes) { return AllocateObjectMemory(bytes); }
        static void operator delete(void* p, std::size_t bytes) noexcept { FreeObjectMemory(p, bytes); }
    };

    Routine() = default;
    explicit Routine(Handle h) : m_handle(h) {}
    Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool Valid() const { return static_cast<bool>(m_handle); }
    Handle handle() const { return m_handle; }

    // Awaiting a routine runs it inline as a child; the parent continues when it ends.
    bool await_ready() const noexcept { return !m_handle || m_handle.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept;
    void await_resume() const;

private:
    void Destroy() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

// Handle to a started routine. Awaiting it waits until that routine has ended (or was stopped).
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineEntry> e) : m_entry(std::move(e)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

    bool await_ready() const noexcept { return !IsRunning(); }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}

    const std::weak_ptr<RoutineEntry>& entry() const { return m_entry; }

private:
    std::weak_ptr<RoutineEntry> m_entry;
};

// co_await Wait(seconds): resumes in the first frame in which that much game time has passed.
struct Wait {
    explicit Wait(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}
};

// co_await NextFrame(): resumes in the routine step of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}
};

// co_await WaitRealtime(seconds): real time, unaffected by the time scale.
struct WaitRealtime {
    explicit WaitRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}
};

// co_await Until(pred): continues at once when pred holds, else checks once per frame.
struct Until {
    explicit Until(std::function<bool()> p) : pred(std::move(p)) {}
    std::function<bool()> pred;
    bool await_ready() const { return pred(); }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}
};

struct RoutineEntry {
    enum class WaitKind { None, Seconds, Realtime, Frame, Until, Other };
    // Where the scheduler keeps the entry between frames.
    enum class Queue : unsigned char { None, Polled, Fresh, Timed };

    Ref<Component> owner;
    bool hasOwner = false;
    Routine root;
    std::coroutine_handle<> leaf;
    WaitKind wait = WaitKind::None;
    double waitBase = 0.0; // the scheduler's clock when a timed wait began counting
    double waitSeconds = 0.0;
    int waitFrame = 0;
    std::function<bool()> pred;
    std::weak_ptr<RoutineEntry> other;
    unsigned long long seq = 0; // start order
    Queue queue = Queue::None;
    bool running = false;
    bool done = false;
    bool stopRequested = false;
    // The owner's list of its live routines, so stopping them touches nothing else.
    Component* linkedOwner = nullptr;
    RoutineEntry* ownerPrev = nullptr;
    RoutineEntry* ownerNext = nullptr;
};

// Keeps the scene's routines and resumes them once per frame, in start order. Routines waiting for
// time sit in a heap ordered by when they are due, so they cost nothing in the frames between;
// waits that need a look every frame (next frame, conditions, other routines) are kept apart.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAllOf(const Component* owner);
    void StopAll();
    void Tick();
    // Routines that have not ended.
    size_t Count() const { return m_entries.size() - m_done; }

    // The entry whose code is running right now (used by the awaiters).
    static RoutineEntry* Current();
    // A component going away leaves its routines without an owner link.
    static void ForgetOwner(RoutineEntry* head);

private:
    using EntryPtr = std::shared_ptr<RoutineEntry>;
    struct Timer {
        double due;
        unsigned long long seq; // ties broken without reaching into the entry
        EntryPtr entry;
    };
    // Earliest first. Waits of one length started in order come due in order, so they go on a
    // sorted run at O(1); only the ones that arrive out of order pay for the heap.
    class TimerQueue {
    public:
        bool Empty() const { return m_head == m_run.size() && m_heap.empty(); }
        size_t Size() const { return m_run.size() - m_head + m_heap.size(); }
        const Timer& Top() const;
        void Push(Timer t);
        Timer Pop();
        void DropDone();
        void Clear();

    private:
        bool TopIsRun() const;
        std::vector<Timer> m_run;
        size_t m_head = 0;
        std::vector<Timer> m_heap;
    };

    void Resume(const EntryPtr& e);
    void Park(const EntryPtr& e);
    void Finish(RoutineEntry& e);
    void Compact();
    void CollectDue(TimerQueue& timers, double clock, std::vector<EntryPtr>& due);
    void DropDeadTimers();

    std::vector<EntryPtr> m_entries; // in start order; ended ones are dropped in batches
    size_t m_done = 0;               // ended entries still in m_entries
    std::vector<EntryPtr> m_polled;    // checked every frame, in start order
    std::vector<EntryPtr> m_polledNew; // parked since the last tick, any order
    std::vector<EntryPtr> m_fresh;     // timed waits that start counting in a later frame
    TimerQueue m_timers;               // game time
    TimerQueue m_realTimers;           // real time
    size_t m_deadTimers = 0;           // ended entries still in the heaps
    // The frame times summed over ticks; a wait is due once they have grown by its length.
    double m_clock = 0.0;
    double m_realClock = 0.0;
    unsigned long long m_nextSeq = 0;
    int m_tickDepth = 0;
};

} // namespace engine
