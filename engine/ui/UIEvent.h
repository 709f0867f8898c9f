#pragma once
// A list of listeners that UI widgets raise (button clicks, value changes).
// Listeners are added, never replaced; raising works on a copy so a listener may add or remove others.
#include <functional>
#include <utility>
#include <vector>

namespace engine::ui {

template <class... Args> class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener fn) {
        if (!fn) return 0;
        const int id = ++m_nextId;
        m_listeners.push_back({id, std::move(fn)});
        return id;
    }
    void RemoveListener(int id) {
        std::erase_if(m_listeners, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { m_listeners.clear(); }
    int listenerCount() const { return static_cast<int>(m_listeners.size()); }

    void Invoke(Args... args) const {
        const std::vector<Entry> copy = m_listeners;
        for (const Entry& e : copy)
            e.fn(args...);
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> m_listeners;
    int m_nextId = 0;
};

} // namespace engine::ui
