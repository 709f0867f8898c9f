#pragma once
// The on-screen card of one item: picture, name, level, potentials, marks and, for holy swords,
// score, creator and the legend controls. One component serves every card template (item screen,
// craft result, sword list, ranking, day summary, game over); any reference may be absent on a
// given template.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/records/Item.h"

class ColorMarkInfo;

class ItemUIInfo : public engine::Component {
public:
    static constexpr int NAME_LIMIT = 11;

    // The keyboard button: renaming starts with an empty text.
    void OnClick_editName();
    // The random-name button.
    void OnClick_changeName();
    // Shrinks the card away, then destroys it.
    void OnClick_destroy();
    // Opens the legend word game for _card and takes this card's legend control away.
    void OpenWordCreateLayer(ItemUIInfo* _card);
    void ActiveHolyRateMark(int _idx);
    void ActiveAllRustRateMark(int _allNum);

    // The item the card shows (a copy of the carried record: cards match carried items by unique id).
    Item m_item;

    engine::Ref<engine::ui::Text> m_itemNameText;
    engine::Ref<engine::ui::Text> m_lvText;
    engine::Ref<engine::ui::Text> m_potentialText;
    engine::Ref<engine::ui::Text> m_potentialTextValue;
    engine::Ref<engine::ui::Text> m_colorRaiseText;
    engine::Ref<engine::ui::Image> m_image;
    std::vector<engine::Ref<engine::ui::Button>> m_buttons;
    engine::Ref<engine::GameObject> m_particle;
    std::vector<engine::Ref<engine::GameObject>> m_holyRateMark;
    std::vector<engine::Ref<engine::GameObject>> m_rustRateMark;
    engine::Ref<engine::GameObject> m_holyTitleMark;
    engine::Ref<engine::GameObject> m_rustTitleMark;
    engine::Ref<engine::GameObject> m_editNameButton;
    engine::Ref<engine::GameObject> m_setNameRandomButton;
    engine::Ref<engine::GameObject> m_selectMark1;
    engine::Ref<engine::GameObject> m_selectMark2;
    engine::Ref<engine::GameObject> m_equipMark;
    engine::Ref<engine::GameObject> m_selectedMark;
    engine::Ref<engine::GameObject> m_questionMark;
    engine::Ref<engine::GameObject> m_newMark;
    engine::Ref<engine::GameObject> m_creatorNamePlate;
    engine::Ref<engine::ui::Text> m_creatorNameText;
    // Its parent object is the score plate, shown and hidden with it.
    engine::Ref<engine::ui::Text> m_weaponTotalScore;
    engine::Ref<engine::GameObject> m_rareMark;
    engine::Ref<ColorMarkInfo> m_colorMarkInfo;
    engine::Ref<engine::GameObject> m_oreScoreUpRateTextList;
    // Template-specific objects: on the craft result card 0 the legend button, 1 the stone board,
    // 2 its legend text; on the sword-list card 0 the red over-capacity mark; on detail cards 0 the
    // legend control or text.
    std::vector<engine::Ref<engine::GameObject>> m_objects;
    // The keyboard's stand-in while renaming.
    engine::Ref<engine::ui::InputField> m_keyboard;
    bool m_openKeyBord = false;

protected:
    void Awake() override;
    void Update() override;
};
