#include "engine/routine/InvokeQueue.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/time/Time.h"

namespace engine {

void InvokeQueue::Add(Component* owner, std::string name, float delay, float repeatRate, std::function<void()> fn) {
    m_calls.push_back(std::make_unique<Call>(Call{Ref<Component>(owner), owner, std::move(name), delay, repeatRate,
                                                  Time::frameCount, std::move(fn)}));
    m_byOwner[owner].push_back(m_calls.back().get());
}

const std::vector<InvokeQueue::Call*>* InvokeQueue::CallsOf(const Component* owner) const {
    auto it = m_byOwner.find(owner);
    return it == m_byOwner.end() ? nullptr : &it->second;
}

void InvokeQueue::Cancel(const Component* owner, const std::string& name) {
    if (const auto* calls = CallsOf(owner))
        for (Call* c : *calls)
            if (c->name == name) c->cancelled = true;
}

void InvokeQueue::CancelAll(const Component* owner) {
    if (const auto* calls = CallsOf(owner))
        for (Call* c : *calls)
            c->cancelled = true;
}

bool InvokeQueue::IsPending(const Component* owner, const std::string& name) const {
    const auto* calls = CallsOf(owner);
    return calls && std::any_of(calls->begin(), calls->end(),
                                [&](const Call* c) { return !c->cancelled && c->name == name && c->owner; });
}

void InvokeQueue::Tick() {
    // Calls added while ticking wait for a later frame; index loop because callbacks may add.
    const size_t count = m_calls.size();
    for (size_t i = 0; i < count; ++i) {
        Call& call = *m_calls[i];
        if (call.cancelled) continue;
        if (!call.owner) {
            call.cancelled = true;
            continue;
        }
        if (call.frameAdded >= Time::frameCount) continue;
        call.remaining -= Time::deltaTime;
        if (call.remaining > 1e-5) continue;
        std::function<void()> fn = call.fn;
        if (call.repeatRate > 0.0f)
            call.remaining += call.repeatRate;
        else
            call.cancelled = true;
        if (fn) fn();
    }
    for (const auto& c : m_calls) {
        if (!c->cancelled) continue;
        auto it = m_byOwner.find(c->ownerKey);
        if (it == m_byOwner.end()) continue;
        std::erase_if(it->second, [](const Call* x) { return x->cancelled; });
        if (it->second.empty()) m_byOwner.erase(it);
    }
    std::erase_if(m_calls, [](const std::unique_ptr<Call>& c) { return c->cancelled; });
}

} // namespace engine
