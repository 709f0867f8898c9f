#pragma once
#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// A set of layers as bits (bit n = layer n), the form ray casts and overlaps filter with.
struct LayerMask {
    int value = 0;

    LayerMask() = default;
    LayerMask(int v) : value(v) {}
    operator int() const { return value; }

    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // Empty when the layer is unnamed or out of range.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names are left out with a log line.
    static int GetMask(std::span<const std::string_view> names);
    template <class... Names>
    requires(std::convertible_to<const Names&, std::string_view>&&...) static int GetMask(
        const Names&... names) {
        const std::array<std::string_view, sizeof...(Names)> list{std::string_view(names)...};
        return GetMask(std::span<const std::string_view>(list));
    }
};

} // namespace engine
