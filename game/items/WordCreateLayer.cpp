/*
 * Deals the word tiles, keeps the floating ones apart and turns the filled slots into one text. A
 * confirmed popup leads through ShowWordObj to Init and CreateWordObj, which binds the tiles'
 * pointer callbacks to this layer; Update then pushes crowded tiles off one another. m_wordObjList
 * holds the floating tiles and m_wordObjList_under the slotted ones. CloseCreateWordLayer starts a
 * coroutine that has to compose the text before Init destroys the tiles it is read from, and that
 * sets DONE as its last step.
 */
#include "game/items/WordCreateLayer.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/base/HubEnums.h"
#include "game/core/ui/ItemUIInfo.h"
#include "game/core/util/GameUtility.h"
#include "game/core/util/ResourceManager.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/CraftManager.h"
#include "game/items/WordObj.h"

namespace {
// The opening shows this backdrop and the finish closes it, so both must pass the same id.
constexpr int BLOCK_BG = static_cast<int>(HubEnums::ID_BLOCK_BG::BLOCK_BG_2000);

CraftManager* Craft() {
    return GameCommonManager::GetInstance()->m_craftManager.Get();
}

// What each table gives of the words dealt, in the order they are drawn.
struct Share {
    // A pointer, since the tables are defined in another source file and may not be constructed
    // yet when kShares is set up. Taking an address is fine in either order; the words are read
    // only at dealing time.
    const std::vector<std::string>* table;
    float share;
};
const Share kShares[] = {
    {.table = &WordCreateLayer::RANDOM_WORD_ADJECTIVES, .share = 0.2f},
    {.table = &WordCreateLayer::RANDOM_WORD_PP, .share = 0.25f},
    {.table = &WordCreateLayer::RANDOM_WORD_MONO, .share = 0.1f},
    {.table = &WordCreateLayer::RANDOM_WORD_PEOPLE, .share = 0.1f},
    {.table = &WordCreateLayer::RANDOM_WORD_PLACE, .share = 0.07f},
    {.table = &WordCreateLayer::RANDOM_WORD_VERB, .share = 0.1f},
    {.table = &WordCreateLayer::RANDOM_WORD_ADMIRATION, .share = 0.05f},
    {.table = &WordCreateLayer::RANDOM_WORD_ELEMENT, .share = 0.08f},
    {.table = &WordCreateLayer::RANDOM_WORD_OTHER, .share = 0.05f},
};
} // namespace

void WordCreateLayer::OpenCreateWordLayer(ItemUIInfo* _itemUIInfo) {
    // Set before the popup is answered, so that a DONE or CANCEL left by an earlier opening is not
    // read as the answer to this one.
    m_state = STATE_LAYER::SHOW;
    engine::Ref<WordCreateLayer> self = this;
    engine::Ref<ItemUIInfo> card = _itemUIInfo;
    GameUtility::ShowPopup(
        TEXT_CONFIRM, "",
        [self, card] {
            if (!self) return;
            AudioManager::PlayScreenSE(AudioManager::ID_SE::MENU_OK);
            GameUtility::ShowBlackBG(BLOCK_BG, 0.0f);
            self->transform()->SetAsLastSibling();
            GameUtility::Boyon(self->gameObject(), 0.2f, 1.2f, 1.0f, 0.0f, 1.0f);
            self->m_targetCard = card;
            self->ShowWordObj();
            Craft()->m_nowPopupItemUIInfo = card;
        },
        [self, card] {
            if (!self) return;
            self->m_state = STATE_LAYER::CANCEL;
            AudioManager::PlayScreenSE(AudioManager::ID_SE::MENU_CANCEL);
            // The legend control comes back on the card that asked, whichever card the craft
            // manager holds.
            if (card && !card->m_objects.empty())
                if (engine::GameObject* legend = card->m_objects[0].Get())
                    GameUtility::Boyon(legend, 0.2f, 1.2f, 1.0f, 0.0f, 1.0f);
        });
}

void WordCreateLayer::ShowWordObj() {
    m_state = STATE_LAYER::SHOW;
    // Init has to come before the dealing: CreateWordObj only appends, so tiles of an earlier game
    // would stay in the list.
    Init();
    stoneBoardPos->SetActive(false);
    m_whiteFlashObj->SetActive(false);
    CreateWordObj(WORD_NUM);
}

void WordCreateLayer::Init() {
    // Both lists are walked, because a slotted tile is no longer in m_wordObjList. The objects go
    // before the refs are cleared, as nothing else here could find them afterwards.
    for (const auto& tile : m_wordObjList)
        if (tile) engine::Destroy(tile->gameObject());
    for (const auto& tile : m_wordObjList_under)
        if (tile) engine::Destroy(tile->gameObject());
    m_wordObjList.clear();
    m_wordObjList_under = {};
    m_hyoiPosID = -1;
    m_selectObjID = -1;
    m_selectedWordObj = nullptr;
}

// Each share is rounded on its own, so the count can differ from _allNum. For 16 the shares give
// 3, 4, 2, 2, 1, 2, 1, 1 and 1, which is 17; the four fixed words make it 21 tiles.
std::vector<std::string> WordCreateLayer::CreateRandomWordList(int _allNum) {
    std::vector<std::string> list;
    for (const Share& s : kShares)
        CreateRandomList(list, *s.table,
                         static_cast<int>(std::lround(static_cast<float>(_allNum) * s.share)));
    list.insert(list.end(), RANDOM_WORD_NECESSARY.begin(), RANDOM_WORD_NECESSARY.end());
    return list;
}

// Draws with replacement, so one word can be dealt twice. The index relies on Range leaving out
// its upper bound.
void WordCreateLayer::CreateRandomList(std::vector<std::string>& _list,
                                       const std::vector<std::string>& _table, int _num) {
    if (_table.empty()) return;
    for (int i = 0; i < _num; ++i)
        _list.push_back(
            _table[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_table.size())))]);
}

void WordCreateLayer::CreateWordObj(int _num) {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    m_canvasRect = hub->m_mainCanvas->rectTransform();
    const engine::Rect r = m_canvasRect->rect();
    // Takes 100 units off each axis, which leaves a margin of 50 at either side. PositionMoveAll
    // uses the same size for its limits.
    m_canvasSize = glm::vec2(r.width, r.height) - glm::vec2(100.0f);
    auto tmpl = hub->m_resManager->GetResource<engine::Template>(WORD_OBJ_PATH);
    if (!tmpl) {
        engine::Log::Warn("ワードオブジェのリソース読み込めてなかった");
        return;
    }
    // CreateRandomWordList appends the fixed words itself, so they are taken off the number to
    // draw: 20 - 4 = 16.
    const int necessary = static_cast<int>(RANDOM_WORD_NECESSARY.size());
    engine::Ref<WordCreateLayer> self = this;
    for (const std::string& word : CreateRandomWordList(_num - necessary)) {
        engine::GameObject* obj = engine::Instantiate(*tmpl, transform());
        WordObj* tile = obj ? obj->GetComponent<WordObj>() : nullptr;
        if (!tile) {
            engine::Log::Error(std::string(WORD_OBJ_PATH) + " に WordObj がありません");
            // The object is in no list yet, so Init could not reach it later.
            if (obj) engine::Destroy(obj);
            return;
        }
        obj->name = "WordObj" + std::to_string(m_wordObjList.size());
        engine::Transform* t = obj->transform();
        t->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        // With m_canvasSize 1000 by 2000, tiles start at x from -500 to 500 and y from -400 to
        // 300.
        const float x = engine::Random::Range(-0.5f * m_canvasSize.x, 0.5f * m_canvasSize.x);
        const float y = engine::Random::Range(-0.2f * m_canvasSize.y, 0.15f * m_canvasSize.y);
        t->SetLocalPosition(glm::vec3(x, y, 0.0f));
        tile->SetWord(word);
        if (tile->m_redImage) tile->m_redImage->SetActive(false);
        tile->m_onDown = [self](WordObj* _tile) {
            if (self) self->OnClick_WordObj(_tile);
        };
        tile->m_onDrag = [self](const engine::ui::PointerEventData& _e) {
            if (self) self->OnDrag_WordObj(_e);
        };
        tile->m_onUp = [self] {
            if (self) self->OnRelease_WordObj();
        };
        obj->SetActive(true);
        m_wordObjList.emplace_back(tile);
    }
}

void WordCreateLayer::Update() {
    PositionMoveAll();
}

// Slotted tiles are not in m_wordObjList, so they neither push nor get pushed. The tile in hand is
// not moved here, since the drag places it, but if it came from the floating ones it still pushes
// the others.
void WordCreateLayer::PositionMoveAll() {
    const float halfW = 0.5f * m_canvasSize.x;
    const WordObj* dragged = m_selectedWordObj.Get();
    for (const auto& a : m_wordObjList) {
        if (!a || a.Get() == dragged) continue;
        engine::Transform* ta = a->transform();
        for (const auto& b : m_wordObjList) {
            if (!b || b == a) continue;
            // Read again for each neighbour, because the previous pass may have stored a new
            // position.
            glm::vec3 pa = ta->localPosition();
            const glm::vec3 pb = b->transform()->localPosition();
            glm::vec2 d(pa.x - pb.x, pa.y - pb.y);
            // Normalizing a zero vector would give NaN; two tiles on the same spot part vertically
            // instead.
            if (d == glm::vec2(0.0f)) d = glm::vec2(0.0f, 1.0f);
            // Vertical distance counts double: tiles are wide and short.
            const float dy2 = 2.0f * (pa.y - pb.y);
            if ((pa.x - pb.x) * (pa.x - pb.x) + dy2 * dy2 < DIR_NEAR_POSITION) {
                const glm::vec2 step = PUSH_STEP * glm::normalize(d);
                pa.x += step.x;
                pa.y += step.y;
            }
            pa.z = 0.0f;
            // These limits sit inside the neighbour loop, so a tile outside them comes back by one
            // step per neighbour rather than jumping. The upper limit is higher than the dealing
            // range, which lets crowded tiles spread upwards.
            if (pa.x < -halfW) pa.x += PUSH_STEP;
            if (pa.x > halfW) pa.x -= PUSH_STEP;
            if (pa.y < -0.2f * m_canvasSize.y) pa.y += PUSH_STEP;
            if (pa.y > 0.5f * m_canvasSize.y) pa.y -= PUSH_STEP;
            ta->SetLocalPosition(pa);
        }
    }
}

// With "炎" in slot 0, "剣" in slot 2 and the rest empty, the result is "炎", two spaces, "剣" and six
// spaces. Eight empty slots give eight spaces, so the text is never empty.
std::string WordCreateLayer::ComposeText(const std::array<std::string, SLOT_NUM>& _slotWords) {
    std::string text;
    for (int i = 0; i < SLOT_NUM; ++i) {
        const std::string& word = _slotWords[static_cast<size_t>(i)];
        if (word.empty()) {
            text += " ";
            continue;
        }
        text += word;
        if (i < SLOT_NUM - 1) text += " ";
    }
    return text;
}

std::array<std::string, WordCreateLayer::SLOT_NUM> WordCreateLayer::SlotWords() const {
    std::array<std::string, SLOT_NUM> words;
    for (int i = 0; i < SLOT_NUM; ++i)
        if (const WordObj* tile = m_wordObjList_under[static_cast<size_t>(i)].Get())
            words[static_cast<size_t>(i)] = tile->Word();
    return words;
}

// The state stays SHOW while the finish runs, so the routine check covers that time; after it,
// DONE turns further taps away.
void WordCreateLayer::CloseCreateWordLayer() {
    // One finish per game: a second tap during the finish changes nothing.
    if (m_closeRoutine.IsRunning() || m_state != STATE_LAYER::SHOW) return;
    m_closeRoutine = StartCoroutine(CloseLayerCol());
}

engine::Routine WordCreateLayer::CloseLayerCol() {
    // A tile in hand when the finish starts stays where it was let go.
    m_selectedWordObj = nullptr;
    m_hyoiPosID = -1;
    m_selectObjID = -1;
    AudioManager::PlayScreenSE(AudioManager::ID_SE::START_OK);
    GameUtility::CloseBlackBG(BLOCK_BG);
    // Has to be read now: the tiles carry the words, and Init below destroys them.
    compTextSb = ComposeText(SlotWords());

    m_whiteFlashObj->SetActive(true);
    m_whiteFlashObj->transform()->SetAsLastSibling();
    GameUtility::ShowCanvasObjAndFadeOut(m_whiteFlashObj.Get(), 0.4f, WHITE_FLASH_ID);
    for (const auto& tile : m_wordObjList)
        if (tile) engine::DOScale(tile->transform(), 0.0f, 0.2f).SetTarget(tile->transform());
    GameUtility::FadeOutInImage(stoneBoardPos.Get(), 0.2f, true);

    co_await engine::Wait(1.0f);
    AudioManager::PlayScreenSE(AudioManager::ID_SE::HYUHYUHYUN);
    const glm::vec3 board = stoneBoardPos ? stoneBoardPos->transform()->localPosition() : glm::vec3(0.0f);
    // Filled slots leave 0.1 s apart in slot order and empty ones cost no time: five words take
    // 1.0 + 0.5 + 0.4 = 1.9 s in all. The array has a fixed size, so the loop stays valid across
    // the waits even if its refs are emptied.
    for (const auto& ref : m_wordObjList_under) {
        if (!ref) continue;
        co_await engine::Wait(0.1f);
        // Tested again because the tile may have gone during the wait.
        if (!ref) continue;
        engine::Transform* t = ref->transform();
        engine::Ref<engine::GameObject> obj = ref->gameObject();
        engine::DOLocalMove(t, board, 0.4f).SetTarget(t);
        engine::DOScale(t, 0.4f, 0.4f).SetTarget(t);
        engine::Tweens::NewSequence().AppendInterval(0.4f).AppendCallback([obj] {
            if (obj) obj->SetActive(false);
        });
    }
    // Matches the flight time, so the last tile can reach the board before Init destroys it.
    co_await engine::Wait(0.4f);

    Init();
    GameUtility::Shun(gameObject(), 0.2f, 0.0f, true);
    Craft()->ShowExplainStoneBord(compTextSb);
    AudioManager::PlayScreenSE(AudioManager::ID_SE::MENU_CANCEL);
    // Set last, so whoever waits on the state finds compTextSb filled and the tiles cleared.
    m_state = STATE_LAYER::DONE;
}
