#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/SlabPool.h"

namespace engine {

namespace detail {
// The generation of every object slot. An object takes a slot when it is made and gives it back
// when it is freed; its death bumps the slot's generation, so a handle that kept the old one reads
// as gone. Slots are reused most recent first and sit in a dense array, so ending a life or checking
// one touches memory that is already warm, and a handle owns nothing. Main thread only, like the
// objects themselves.
class LifeTable {
public:
    static constexpr std::uint32_t kChunkBits = 12;
    static constexpr std::uint32_t kChunkSize = 1u << kChunkBits;

    std::uint32_t Generation(std::uint32_t slot) const { return Cell(slot); }
    std::uint32_t Acquire();
    void End(std::uint32_t slot, std::uint32_t generation);
    void Release(std::uint32_t slot);

private:
    std::uint32_t& Cell(std::uint32_t slot) const { return m_chunks[slot >> kChunkBits][slot & (kChunkSize - 1)]; }

    std::vector<std::unique_ptr<std::uint32_t[]>> m_chunks; // chunks never move
    std::vector<std::uint32_t> m_free;
    std::uint32_t m_made = 0;
};

// Made with the first object and never destroyed: handles may be checked during static teardown.
inline LifeTable* g_lives = nullptr;
LifeTable& Lives();
} // namespace detail

// Says whether one object is still alive. Generations start at 1, so an empty handle never is.
class LifeHandle {
public:
    LifeHandle() = default;
    bool Alive() const { return m_generation != 0 && detail::g_lives->Generation(m_slot) == m_generation; }

private:
    friend class Object;
    LifeHandle(std::uint32_t slot, std::uint32_t generation) : m_slot(slot), m_generation(generation) {}
    std::uint32_t m_slot = 0;
    std::uint32_t m_generation = 0;
};

// Base of everything a Ref<T> can point at (scene objects and components).
class Scene;

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    LifeHandle Life() const { return m_life; }
    bool IsAlive() const { return m_life.Alive(); }

    // Objects come from the objects' pool, so a spawn reuses the blocks a destroy just gave back.
    static void* operator new(std::size_t bytes) { return AllocateObjectMemory(bytes); }
    static void operator delete(void* p, std::size_t bytes) noexcept { FreeObjectMemory(p, bytes); }
    static void* operator new(std::size_t bytes, std::align_val_t al) { return ::operator new(bytes, al); }
    // The unsized form: not every compiler declares the sized aligned one by default.
    static void operator delete(void* p, std::size_t, std::align_val_t al) noexcept { ::operator delete(p, al); }

protected:
    friend class Scene;
    void MarkDead() { detail::Lives().End(m_life.m_slot, m_life.m_generation); }

private:
    LifeHandle m_life;
};

} // namespace engine
