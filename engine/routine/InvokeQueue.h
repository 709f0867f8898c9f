#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;

// Delayed calls by name, run in the frame step after routines, on game time.
class InvokeQueue {
public:
    void Add(Component* owner, std::string name, float delay, float repeatRate, std::function<void()> fn);
    void Cancel(const Component* owner, const std::string& name);
    void CancelAll(const Component* owner);
    bool IsPending(const Component* owner, const std::string& name) const;
    void Tick();
    size_t Count() const { return m_calls.size(); }

private:
    struct Call {
        Ref<Component> owner;
        const Component* ownerKey;
        std::string name;
        double remaining;
        float repeatRate; // <= 0: once
        int frameAdded;
        std::function<void()> fn;
        bool cancelled = false;
    };
    std::vector<Call> m_calls;
};

} // namespace engine
