#pragma once
// Small blocks carved from large slabs and kept on one free stack per size class. A freed block is
// the next one handed out for its class, so something made after a destroy lands in memory that
// was just in use, not in a block the general allocator last touched long ago; blocks carved in a
// row sit in a row. The stacks are arrays of addresses rather than links through the free blocks:
// handing a block out never has to read it, which matters when it went cold since it was freed.
// Blocks never go back to the system. Not thread-safe.
#include <cstddef>
#include <vector>

namespace engine {

// Under the address sanitizer the pools hand every request to the general allocator, so it still
// sees each block on its own.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSlabPoolsOn = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSlabPoolsOn = false;
#else
inline constexpr bool kSlabPoolsOn = true;
#endif
#else
inline constexpr bool kSlabPoolsOn = true;
#endif

class SlabPool {
public:
    static constexpr std::size_t kGranule = 16; // the default class step
    static constexpr std::size_t kLargest = 512;
    static constexpr std::size_t kSlabBytes = 64 * 1024;

    // Classes are multiples of `granule` (a power of two, also the blocks' alignment) up to
    // `largest`; larger requests go to the general allocator.
    explicit SlabPool(std::size_t granule = kGranule, std::size_t largest = kLargest);
    ~SlabPool();
    SlabPool(const SlabPool&) = delete;
    SlabPool& operator=(const SlabPool&) = delete;

    // `bytes` must be passed again, unchanged, to Free.
    void* Allocate(std::size_t bytes);
    void Free(void* p, std::size_t bytes) noexcept;

private:
    std::size_t ClassOf(std::size_t bytes) const { return (bytes + m_granule - 1) / m_granule - 1; }
    void* Carve(std::size_t cls);

    std::size_t m_granule;
    std::size_t m_largest;
    std::vector<std::vector<void*>> m_free;
    char* m_bump = nullptr; // the unused end of the newest slab
    char* m_bumpEnd = nullptr;
    std::vector<void*> m_slabs;
};

// The pool scene objects use. Scene objects are made and freed on the main thread only.
void* AllocateObjectMemory(std::size_t bytes);
void FreeObjectMemory(void* p, std::size_t bytes) noexcept;

// An allocator over the objects' pool, for the shared blocks that go with them.
template <class T> struct ObjectAllocator {
    using value_type = T;
    ObjectAllocator() = default;
    template <class U> ObjectAllocator(const ObjectAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(AllocateObjectMemory(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { FreeObjectMemory(p, n * sizeof(T)); }
    template <class U> friend bool operator==(const ObjectAllocator&, const ObjectAllocator<U>&) { return true; }
};

} // namespace engine
