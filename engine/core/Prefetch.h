#pragma once
// Asks for memory ahead of use without waiting for it, so misses on cold memory overlap. A hint:
// compilers without the builtin simply skip it.
#include <cstddef>

namespace engine {

inline void Prefetch(const void* p, std::size_t bytes = 1, bool forWrite = false) {
#if defined(__GNUC__)
    const char* c = static_cast<const char*>(p);
    for (std::size_t off = 0; off < bytes; off += 64) {
        if (forWrite)
            __builtin_prefetch(c + off, 1);
        else
            __builtin_prefetch(c + off, 0);
    }
#else
    (void)p;
    (void)bytes;
    (void)forWrite;
#endif
}

} // namespace engine
