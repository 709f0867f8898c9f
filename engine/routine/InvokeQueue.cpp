#include "engine/routine/InvokeQueue.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/time/Time.h"

namespace engine {

void InvokeQueue::Add(Component* owner, std::string name, float delay, float repeatRate, std::function<void()> fn) {
    m_calls.push_back(Call{Ref<Component>(owner), owner, std::move(name), delay, repeatRate, Time::frameCount,
                           std::move(fn)});
}

void InvokeQueue::Cancel(const Component* owner, const std::string& name) {
    for (auto& c : m_calls)
        if (c.ownerKey == owner && c.name == name) c.cancelled = true;
}

void InvokeQueue::CancelAll(const Component* owner) {
    for (auto& c : m_calls)
        if (c.ownerKey == owner) c.cancelled = true;
}

bool InvokeQueue::IsPending(const Component* owner, const std::string& name) const {
    return std::any_of(m_calls.begin(), m_calls.end(), [&](const Call& c) {
        return !c.cancelled && c.ownerKey == owner && c.name == name && c.owner;
    });
}

void InvokeQueue::Tick() {
    // Calls added while ticking wait for a later frame; index loop because callbacks may add.
    const size_t count = m_calls.size();
    for (size_t i = 0; i < count; ++i) {
        if (m_calls[i].cancelled) continue;
        if (!m_calls[i].owner) {
            m_calls[i].cancelled = true;
            continue;
        }
        if (m_calls[i].frameAdded >= Time::frameCount) continue;
        m_calls[i].remaining -= Time::deltaTime;
        if (m_calls[i].remaining > 1e-5) continue;
        std::function<void()> fn = m_calls[i].fn;
        if (m_calls[i].repeatRate > 0.0f)
            m_calls[i].remaining += m_calls[i].repeatRate;
        else
            m_calls[i].cancelled = true;
        if (fn) fn();
    }
    std::erase_if(m_calls, [](const Call& c) { return c.cancelled; });
}

} // namespace engine
