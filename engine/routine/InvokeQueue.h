#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SlabPool.h"

namespace engine {

class Component;
class InvokeQueue;
struct InvokeCall;
// The head of a component's list of pending delayed calls (kept by the queue).
InvokeCall*& ComponentInvokeHead(Component& c);

struct InvokeCall {
    Ref<Component> owner;
    std::string name;
    float delay;
    float repeatRate; // <= 0: once
    int frameAdded;
    std::function<void()> fn;
    unsigned long long seq = 0; // the order calls were added in
    double base = 0.0;          // the queue's clock when the countdown began
    double due = 0.0;           // delay, plus a rate per repeat, counted from base
    bool counting = false;      // in the heap rather than waiting for its first frame
    bool cancelled = false;
    InvokeQueue* queue = nullptr;
    Component* linkedOwner = nullptr;
    InvokeCall* ownerPrev = nullptr;
    InvokeCall* ownerNext = nullptr;

    static void* operator new(std::size_t bytes) { return AllocateObjectMemory(bytes); }
    static void operator delete(void* p, std::size_t bytes) noexcept { FreeObjectMemory(p, bytes); }
};

// Delayed calls by name, run in the frame step after routines, on game time. Calls sit in a heap
// ordered by when they are due, so a call costs nothing in the frames it waits through.
class InvokeQueue {
public:
    InvokeQueue() = default;
    ~InvokeQueue();
    InvokeQueue(const InvokeQueue&) = delete;
    InvokeQueue& operator=(const InvokeQueue&) = delete;

    void Add(Component* owner, std::string name, float delay, float repeatRate, std::function<void()> fn);
    void Cancel(const Component* owner, const std::string& name);
    void CancelAll(const Component* owner);
    bool IsPending(const Component* owner, const std::string& name) const;
    void Tick();
    // Calls still pending.
    size_t Count() const { return m_live; }

    // A component going away leaves its calls without an owner link.
    static void ForgetOwner(InvokeCall* head);

private:
    using CallPtr = std::unique_ptr<InvokeCall>;
    void Retire(InvokeCall& c);
    void Push(CallPtr c);
    void DropDead();

    std::vector<CallPtr> m_fresh; // added since the last tick
    std::vector<CallPtr> m_heap;  // counting down; the earliest due first
    size_t m_dead = 0;            // cancelled calls still in the heap
    size_t m_live = 0;
    double m_clock = 0.0; // game frame times summed over ticks
    unsigned long long m_nextSeq = 0;
};

} // namespace engine
