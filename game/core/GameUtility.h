#pragma once
// Static helpers used from every subsystem: random choices, the holy-sword design and name draws,
// number formatting, ground height, UI hit tests, delayed actions and slow turns.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/log/Log.h"
#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "game/core/ComponentWithInit.h"
#include "game/core/Weapon.h"

class GameUtility {
public:
    // Index drawn with probability proportional to its weight; 0 when no weight is positive.
    static int GetProbIdx(const std::vector<int>& _weights);
    // Random design of a colour, never the colour's lowest design; -1 when the colour has fewer than two.
    static int GetWeaponRandIDByColor(int _max, Weapon::COLOR _color);
    static int GetWeaponRandID(int _max, const Weapon::SwordInfo& _info);
    static std::string GetRandomName();
    static int RandZeroOne();
    static int GetRandMinus();

    // Decimal text of _num, left-padded with "0" to _digit characters unless _digit is -1;
    // _type 1 wraps it in "(...)", _type 0 puts "_" in front, any other type leaves it bare.
    static std::string CreateNumStr(int _num, int _type, int _digit);
    static std::string CreateBRstrByList(const std::vector<std::string>& _list);
    // Cuts a UTF-8 text into pieces of _count characters (the last may be shorter).
    static std::vector<std::string> SplitStrByCount(std::string_view _text, int _count);
    static float Cross2D(const glm::vec2& _a, const glm::vec2& _b) { return _a.x * _b.y - _a.y * _b.x; }
    static float GetInSidePos(float _value, float _min, float _max);

    // A copy of a preloaded template at pos (no rotation); angle > 0 turns it by that yaw. None,
    // with a developer line, when the template is not loaded.
    static engine::GameObject* CreateObject(const std::string& _resName, const glm::vec3& _pos,
                                            std::optional<glm::vec3> _scale = std::nullopt,
                                            float _angle = 0.0f);
    // Highest "EARTH" ground under pos (a ray from 10 above, 20 long), never below _minPos.
    static float GetUptoDownPos(const glm::vec3& _pos, const engine::GameObject* _ignored, float _minPos);
    // Whether an interface button lies under the screen point (pixels from the lower left).
    static bool IsUnderButton(const glm::vec3& _screenPos);
    // Calls _action after _time seconds of game time; pauses with all tweens.
    static void SetAction(std::function<void()> _action, float _time);
    // Sums frame times and ends once they reach _time, so it follows the time scale.
    static engine::Routine WaitForSecondsByDelta(float _time);
    // Turns _myObj over _time towards _targetObj on the ground plane.
    static void RotateSlow(engine::GameObject* _myObj, engine::GameObject* _targetObj, float _time);

    template <class T> static bool NullCheck(const T* _value) {
        if (_value) return false;
        engine::Log::Warn(ReadableTypeName(typeid(T)) + " がセットされていません");
        return true;
    }
    // Flat unit direction from one object to another (zero when they stand on the same spot).
    static glm::vec3 GetAngleVec(const engine::GameObject* _from, const engine::GameObject* _to);
    // Pushes the target's rigid body away from _obj, lifted by _height, with _power.
    static void BlowOff(const engine::GameObject* _obj, engine::GameObject* _target, float _height,
                        float _power);
    static bool IsInsideScreenCamera(const glm::vec3& _worldPos);
    // World point plus offset in the local coordinates of a canvas rectangle.
    static glm::vec2 GetScreenPos(const engine::RectTransform* _canvasRect, const glm::vec3& _worldPos,
                                  const glm::vec3& _offset);

    // Holy-sword pictures by design number, filled by the item cards.
    static std::map<int, std::shared_ptr<engine::Texture>> imageCache;
    static bool s_setting_item;
    static void ResetStatics();
};
