#pragma once
#include <cstddef>
#include <memory>
#include <new>
#include <string>

#include "engine/core/SlabPool.h"

namespace engine {

// Shared by an object and every handle to it; cleared when the object is really destroyed.
struct LifeToken {
    bool alive = true;
};

// Base of everything a Ref<T> can point at (scene objects and components).
class Scene;

class Object {
public:
    Object() : m_life(std::allocate_shared<LifeToken>(ObjectAllocator<LifeToken>())) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { m_life->alive = false; }

    const std::shared_ptr<LifeToken>& Life() const { return m_life; }
    bool IsAlive() const { return m_life->alive; }

    // Objects come from the objects' pool, so a spawn reuses the blocks a destroy just gave back.
    static void* operator new(std::size_t bytes) { return AllocateObjectMemory(bytes); }
    static void operator delete(void* p, std::size_t bytes) noexcept { FreeObjectMemory(p, bytes); }
    static void* operator new(std::size_t bytes, std::align_val_t al) { return ::operator new(bytes, al); }
    // The unsized form: not every compiler declares the sized aligned one by default.
    static void operator delete(void* p, std::size_t, std::align_val_t al) noexcept { ::operator delete(p, al); }

protected:
    friend class Scene;
    void MarkDead() { m_life->alive = false; }

private:
    std::shared_ptr<LifeToken> m_life;
};

} // namespace engine
