#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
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
    const std::vector<Call*>* CallsOf(const Component* owner) const;

    std::vector<std::unique_ptr<Call>> m_calls; // in the order they were added
    // The same calls by owner, so a destroyed component's calls are found without a scan.
    std::unordered_map<const Component*, std::vector<Call*>> m_byOwner;
};

} // namespace engine
