/*
 * Holds a raw pointer together with the life handle of its target. All reads, from dereference to
 * comparison and conversion, go through Get, which asks the handle before it gives the pointer
 * out.
 */
#pragma once
// Weak handle to a scene object or component: reads as none once the target is destroyed.
#include <cstddef>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* ptr) {
        if (ptr) {
            m_ptr = ptr;
            // T must be a complete type where this is instantiated, since the cast to Object needs
            // to know its bases.
            m_life = static_cast<const Object*>(ptr)->Life();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return (m_ptr && m_life.Alive()) ? m_ptr : nullptr; }
    T* operator->() const { return Get(); }
    // Get gives null for an empty or dead handle, so test the Ref before using this.
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }

    void Reset() {
        m_ptr = nullptr;
        m_life = {};
    }

    // Two handles whose different targets have both died compare equal, as both read as null.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* m_ptr = nullptr;
    LifeHandle m_life;
};

template <class T> Ref<T> MakeRef(T* ptr) { return Ref<T>(ptr); }

} // namespace engine
