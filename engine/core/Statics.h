#pragma once
// Game code keeps state in static classes and fields. Each such class registers a reset here;
// building a main scene calls ResetAll so that every run (and every test) starts clean.
#include <functional>

namespace engine {

class Statics {
public:
    static void Register(std::function<void()> reset);
    static void ResetAll();
};

namespace detail {
struct StaticsRegistrar {
    explicit StaticsRegistrar(std::function<void()> reset) { Statics::Register(std::move(reset)); }
};
} // namespace detail

} // namespace engine

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
// Use once at namespace scope in a .cpp: ENGINE_RESET_STATICS([] { Foo::s_count = 0; });
#define ENGINE_RESET_STATICS(fn)                                                                             \
    static const ::engine::detail::StaticsRegistrar ENGINE_CONCAT(s_staticsRegistrar_, __LINE__) { fn }
