#pragma once
// Weapon model component (hit collider, swing trail) and the colour and sword catalogue tables
// shared by ores, marks and holy swords.
#include <array>
#include <map>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

class Weapon : public engine::Component {
public:
    enum class COLOR : int { NONE = 0, BLACK, BLUE, GREEN, LIGHTBLUE, PURPLE, RED, YELLOW, NUM };
    enum class FORM : int { NONE = 0, TOGETOGE, FUTAMATA, BIG, THIN, CURVE, SHARP, SPECIAL };

    struct SwordInfo {
        SwordInfo() = default;
        SwordInfo(COLOR _col, FORM _form) : color(_col), form(_form) {}
        COLOR color = COLOR::NONE;
        FORM form = FORM::NONE;
        bool operator==(const SwordInfo&) const = default;
    };

    static constexpr int NUM_COLOR = static_cast<int>(COLOR::NUM);
    static constexpr int MAX_DESIGN_ID = 222;

    // RGB (0..1, used with alpha 1) of colour counts and marks, by COLOR.
    static const std::array<glm::vec3, NUM_COLOR> COLOR_TEXT;
    // Ore picture per colour; index 0 is empty.
    static const std::array<std::string, NUM_COLOR> COLOR_TEXTURE;
    // Design id 0..222 to colour and form, ascending.
    static const std::map<int, SwordInfo> m_swordInfoDic;

    // Catalogue entry of a design; the blank design for ids outside the catalogue.
    static SwordInfo GetSwordInfo(int _designID);
    // Design ids of one colour in ascending order (NONE includes the blank design 0).
    static std::vector<int> DesignsOfColor(COLOR _color);
    static bool IsValidColor(int _color) { return _color >= 0 && _color < NUM_COLOR; }

    // The hit collider is off except during an attack; the trail follows it.
    void InitColider();
    void SetColliderActive();
    void SetColliderDeactive();
    void SetColliderActiveDelay(float _time);

    engine::Ref<engine::GameObject> m_trailObj;
    engine::Ref<engine::Collider> m_weaponCollider;
    // Pending delayed activation; the body kills it when its character is hit.
    engine::Sequence m_weaponSequence;
    // The character holding the weapon.
    engine::Ref<engine::GameObject> parent;

protected:
    void Awake() override { InitColider(); }
};
