#pragma once
// Small value types shared by tweens, sequences and the global controls.
#include <string>
#include <string_view>
#include <variant>

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

// How a rotation tween reads its Euler end value.
enum class RotateMode {
    Fast,          // shortest way to the end angles, never more than 180 degrees per axis
    FastBeyond360, // the angles as given: (0, 720, 0) turns twice
    WorldAxisAdd,  // adds the rotation about the world axes
    LocalAxisAdd,  // adds the rotation about the object's own axes
};

// A tween id: none, an integer or a string. Ids of different kinds never match.
class TweenId {
public:
    TweenId() = default;
    TweenId(int id) : m_value(id) {}
    TweenId(const char* id) : m_value(std::string(id ? id : "")) {}
    TweenId(std::string id) : m_value(std::move(id)) {}
    TweenId(std::string_view id) : m_value(std::string(id)) {}

    bool IsSet() const { return !std::holds_alternative<std::monostate>(m_value); }
    friend bool operator==(const TweenId& a, const TweenId& b) = default;

private:
    std::variant<std::monostate, int, std::string> m_value;
};

} // namespace engine
