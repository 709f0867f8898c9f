#pragma once
// The legend word game: twenty-one word tiles float over the screen and the player drags words onto
// the eight slots of a stone board; finishing joins the slotted words into the legend, flies the
// words into the board and reports DONE. It saves nothing: the screen that opened it waits for its
// state and keeps the legend (the craft result card, the sword list).
//
// Opening, dealing and the finish: WordCreateLayer.cpp; the drag and the slots:
// WordCreateLayerDrag.cpp; the word tables: WordCreateLayerTables.cpp.
#include <array>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/PointerEventData.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/base/BaseLayer.h"

class ItemUIInfo;
class WordObj;

class WordCreateLayer : public BaseLayer {
public:
    // Squared distances: a dragged tile snaps to a slot within 100 units; floating tiles closer than
    // 100 side by side (50 above each other) push each other apart.
    static constexpr float DIR_SET_POSITION = 10000.0f;
    static constexpr float DIR_NEAR_POSITION = 10000.0f;
    static constexpr int SLOT_NUM = 8;
    static constexpr int WORD_NUM = 20;
    static constexpr float PUSH_STEP = 2.0f;
    static constexpr float PUSHED_ASIDE_Y = -300.0f;
    static constexpr const char* WORD_OBJ_PATH = "Prefab/UI/WordObj";
    static constexpr const char* TEXT_CONFIRM =
        "聖剣の伝承を刻みますか？\n後からでも可能ですが、チャンスは一度きりです。";
    static constexpr const char* WHITE_FLASH_ID = "WhiteFlash";

    static const std::vector<std::string> RANDOM_WORD_ADJECTIVES;
    static const std::vector<std::string> RANDOM_WORD_PP;
    static const std::vector<std::string> RANDOM_WORD_MONO;
    static const std::vector<std::string> RANDOM_WORD_PEOPLE;
    static const std::vector<std::string> RANDOM_WORD_PLACE;
    static const std::vector<std::string> RANDOM_WORD_VERB;
    static const std::vector<std::string> RANDOM_WORD_ADMIRATION;
    static const std::vector<std::string> RANDOM_WORD_ELEMENT;
    static const std::vector<std::string> RANDOM_WORD_OTHER;
    static const std::vector<std::string> RANDOM_WORD_NECESSARY;

    // Asks first, then shows the game for the sword on that card.
    void OpenCreateWordLayer(ItemUIInfo* _itemUIInfo);
    void ShowWordObj();
    // Every tile destroyed, the slots emptied, no tile in hand.
    void Init();
    void CreateWordObj(int _num);
    // _allNum words drawn from the tables by their shares, then the four words always dealt.
    static std::vector<std::string> CreateRandomWordList(int _allNum);
    static void CreateRandomList(std::vector<std::string>& _list, const std::vector<std::string>& _table,
                                 int _num);

    void OnClick_WordObj(WordObj* _obj);
    void OnDrag_WordObj(const engine::ui::PointerEventData& _data);
    void OnRelease_WordObj();
    // The nearest slot anchor to the dragged tile, other than _myID, within squared distance _dir;
    // -1 when none. _pos is not used.
    int GetMostNearSetPosID(const glm::vec3& _pos, float _dir, int _myID) const;
    void PositionMoveAll();
    // The finish button.
    void CloseCreateWordLayer();

    // The legend of these slot words: an empty slot is one space, a word is followed by one space
    // unless it is empty or in the last slot.
    static std::string ComposeText(const std::array<std::string, SLOT_NUM>& _slotWords);
    // The words in the slots now (empty for an empty slot).
    std::array<std::string, SLOT_NUM> SlotWords() const;
    // The slot that holds the tile; -1 when it floats.
    int SlotOf(const WordObj* _obj) const;
    bool IsFloating(const WordObj* _obj) const;
    // The card the game was last opened for.
    ItemUIInfo* TargetCard() const { return m_targetCard.Get(); }

    engine::Ref<WordObj> m_selectedWordObj;
    int m_hyoiPosID = -1;
    int m_selectObjID = -1;
    engine::Ref<engine::RectTransform> m_canvasRect;
    glm::vec2 m_canvasSize{0.0f};
    std::vector<engine::Ref<WordObj>> m_wordObjList;
    std::array<engine::Ref<WordObj>, SLOT_NUM> m_wordObjList_under{};
    std::vector<engine::Ref<engine::GameObject>> m_setPos;
    engine::Ref<engine::GameObject> m_whiteFlashObj;
    engine::Ref<engine::GameObject> stoneBoardPos;
    std::string compTextSb;

protected:
    // The layer first wakes when an opening shows it, after the opening set its state: nothing of
    // BaseLayer's reset here.
    void Start() override {}
    void Update() override;

private:
    engine::Routine CloseLayerCol();
    void MoveBack(WordObj* _obj, int _slot, float _time);
    void Float(WordObj* _obj);

    engine::Ref<ItemUIInfo> m_targetCard;
    engine::RoutineHandle m_closeRoutine;
};
