#pragma once
// Tween cores are made and let go of by the hundred. Carving them from shared blocks, one size
// class per block, keeps the ones made together side by side, so the frame's pass over the live
// tweens reads memory in order instead of hopping over everything else the heap holds.
#include <cstddef>
#include <memory>
#include <utility>

namespace engine::detail {

void* TweenPoolAllocate(std::size_t bytes);
void TweenPoolFree(void* p, std::size_t bytes);

template <class T> struct TweenPoolAllocator {
    using value_type = T;
    TweenPoolAllocator() = default;
    template <class U> TweenPoolAllocator(const TweenPoolAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(TweenPoolAllocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) { TweenPoolFree(p, n * sizeof(T)); }
    friend bool operator==(const TweenPoolAllocator&, const TweenPoolAllocator&) { return true; }
};

// make_shared for tween cores: object and count block in one pooled piece.
template <class T, class... Args> std::shared_ptr<T> MakeTweenCore(Args&&... args) {
    return std::allocate_shared<T>(TweenPoolAllocator<T>{}, std::forward<Args>(args)...);
}

} // namespace engine::detail
