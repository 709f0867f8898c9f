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
#include "engine/render/Color.h"
#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tween.h"
#include "game/core/base/ComponentWithInit.h"
#include "game/core/records/Weapon.h"
#include "game/core/ui/PopText.h"

namespace engine::ui {
class Graphic;
class Image;
class Text;
} // namespace engine::ui
class Item;
class ItemUIInfo;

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

    // ---- Pop-ups, notices, dimming and UI effects (GameUtilityPopup.cpp, GameUtilityEffects.cpp) ----
    using PopupAction = std::function<void()>;

    // A question (OK and cancel) or, with _isOneBtn, a message (OK only) on the main canvas.
    static engine::GameObject* ShowPopup(const std::string& _str, const std::string& _title,
                                         PopupAction _eventA, PopupAction _eventB, bool _isOneBtn = false,
                                         std::optional<glm::vec3> _position = std::nullopt);
    // The same from a named template, then its blocking background _setBGID (ID_BLOCK_BG, -1 none).
    static engine::GameObject* ShowPopupByName(const std::string& _resName, const std::string& _str,
                                               const std::string& _title, PopupAction _eventA,
                                               PopupAction _eventB, std::optional<glm::vec3> _position,
                                               int _setBGID);
    // A button-less notice that closes itself; _colorIdx 0 plain, 1 red, 2 big, else nothing (null).
    static engine::GameObject* ShowPopupNoneBtn(const std::string& _str, const glm::vec2& _localPos,
                                                float _time, float _offset, int _posID, int _colorIdx);
    // A notice at a fixed slot; a non-empty _flgKey limits it to once per launch.
    static void ShowPopupNoneBtnAtConstPos(int _constID, const std::string& _str, float _time, float _offset,
                                           int _colorIdx, const std::string& _flgKey = "");
    // Removes every notice that holds a slot; questions stay.
    static void DestroyAllPopup();
    static void ShowQuitGamePopup(PopupAction _event);
    static void ShowBackHomePopup(PopupAction _event);
    static void ShowRequestReview();
    static void ShowFlavorText(const std::string& _text, float _time);
    static void ShowUIText(const std::string& _text, float _time);
    static void ShowUIText2(const std::string& _text, float _time);
    // Fades a canvas group in (0.2 s), holds _time, fades it out; a new call with the same id replaces it.
    static void ShowCanvasObjAndFadeOut(engine::GameObject* _obj, float _time, const std::string& _id);
    static void ShowBlackBG(int _id, float _delay);
    static void CloseBlackBG(int _id);
    static void ShowObjAfterBlackFade(engine::GameObject* _obj);

    // Pop-in: from _startScale up to default x _bigScaleRate in _time, back in _time / 2.
    static engine::Sequence Boyon(engine::GameObject* _obj, float _time, float _bigScaleRate,
                                  float _startScale, float delay = 0.0f, float _defaultScale = 0.0f);
    // Shrink to _endSize in _time, then deactivate (_dontDestroy) or destroy.
    static engine::Sequence Shun(engine::GameObject* _targetObj, float _time, float _endSize,
                                 bool _dontDestroy);
    // Sets only the alpha of a graphic's colour, keeping its hue.
    static void SetAlpha(engine::ui::Graphic& _graphic, float _alpha);
    // Alpha of the object's graphic from 0 to _fade (_isIn) or from _fade to 0 (then deactivated).
    static engine::Sequence FadeOutInImage(engine::GameObject* _imageObj, float _time, bool _isIn,
                                           float _startOffset = 0.0f, float _fade = 1.0f);
    // Shakes the main camera on top of its own movement.
    static void ShakeCamera(float _time, float _shakePower);
    static engine::Sequence ShowRedFlash(engine::GameObject* _redPoly, float _oneTime, int times);
    static PopText* Show3DText(const std::string& _str, const glm::vec3& _pos, float _time,
                               PopText::POPTEXT_TYPE _type,
                               std::optional<engine::Color> _color = std::nullopt, float _endAlpha = 1.0f,
                               bool _rand = false, int _fontSize = 0, engine::GameObject* _parent = nullptr);
    static void ShowRedAlert(engine::GameObject* _redPoly);
    static void ShowTalkText(const std::string& _resName, const std::string& _text, float _time);
    static bool IsUsingShowText() { return false; }
    static void CheckOutSide() {}
    static void Show3DArrow(engine::GameObject* _arrow, bool _isFall);
    static void SetButtonActive(engine::GameObject* _buttonObj);
    static void SetButtonDeActive(engine::GameObject* _buttonObj);
    static void FadeOutInSprite(engine::GameObject* _obj, float _time, bool _isIn);
    static void FadeOutInObject(engine::GameObject* _obj, float _time, bool _isIn);
    // ---- end of pop-ups and UI effects ----

    // ---- Item cards (GameUtilityCards.cpp) ----
    // Name, level and picture of _item on a card object; widgets left null are found as the card's
    // children "Text_name", "Text_level" and "Image". False when the picture's texture is missing.
    static bool UpdateItemTexAndName(engine::GameObject* _cardObj, const Item& _item,
                                     engine::ui::Text* _nameText, engine::ui::Text* _lvText,
                                     engine::ui::Image* _image, bool _showQuestion);
    // The same on a card's own widgets; _withFade fades the picture in over 1 s after 1 s.
    static void UpdateItemTexAndName(ItemUIInfo* _card, const Item& _item, bool _showQuestion,
                                     bool _withFade);
    // Only the picture (_image, or the card's child "Image"); a missing texture leaves it unchanged.
    static void UpdateItemTex(engine::GameObject* _cardObj, const Item& _item, engine::ui::Image* _image);
    // The picture of holy-sword design _holyResID into _image, cached by design for the process.
    static void UpdateHolyWeaponImage(int _holyResID, engine::ui::Image* _image);
    static void ChangeTexture(engine::ui::Image* _image, std::shared_ptr<const engine::Texture> _texture);
    // Every text of the card emptied, its picture the empty card background, its question mark hidden.
    static void ResetItemTexAndName(engine::GameObject* _cardObj);
    // The short-lived card over a picked-up item.
    static void SetItemCardInWorld(const Item& _item, const glm::vec3& _pos);
    // Calls _allNum beasts to the player's island, one every _allTime / _allNum seconds.
    static void CallEnemiesSeqByNum(float _allTime, int _allNum);

    // Holy-sword pictures by design number, filled by the item cards.
    static std::map<int, std::shared_ptr<engine::Texture>> imageCache;
    static bool s_setting_item;
    static void ResetStatics();
};
