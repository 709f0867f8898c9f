// The legend word game's tiles under the finger: picking one up, dragging it over the slots (an
// occupant steps aside to show it would be replaced) and letting it go.
#include <algorithm>

#include "engine/app/Screen.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/items/WordCreateLayer.h"
#include "game/items/WordObj.h"

namespace {
constexpr float SLIDE_TIME = 0.2f;
constexpr float SNAP_TIME = 0.1f;

// Accepts a null tile and a tile without the mark, so callers need no test of their own.
void SetRed(WordObj* _tile, bool _on) {
    if (_tile && _tile->m_redImage) _tile->m_redImage->SetActive(_on);
}

void SlideTo(WordObj* _tile, const glm::vec3& _to, float _time) {
    engine::Transform* t = _tile->transform();
    engine::DOLocalMove(t, _to, _time).SetTarget(t);
}
} // namespace

int WordCreateLayer::SlotOf(const WordObj* _obj) const {
    // Without this test a null tile would match the first empty slot, whose ref is null too.
    if (!_obj) return -1;
    for (int i = 0; i < SLOT_NUM; ++i)
        if (m_wordObjList_under[static_cast<size_t>(i)].Get() == _obj) return i;
    return -1;
}

bool WordCreateLayer::IsFloating(const WordObj* _obj) const {
    return std::any_of(m_wordObjList.begin(), m_wordObjList.end(),
                       [_obj](const engine::Ref<WordObj>& _r) { return _r.Get() == _obj; });
}

void WordCreateLayer::MoveBack(WordObj* _obj, int _slot, float _time) {
    // m_setPos is a vector whose length is not tied to SLOT_NUM, so the index is checked against
    // its real size.
    if (!_obj || _slot < 0 || _slot >= static_cast<int>(m_setPos.size())) return;
    if (engine::GameObject* anchor = m_setPos[static_cast<size_t>(_slot)].Get())
        SlideTo(_obj, anchor->transform()->localPosition(), _time);
}

void WordCreateLayer::Float(WordObj* _obj) {
    if (!_obj) return;
    SetRed(_obj, false);
    // Keeps a tile from being listed twice, which would have PositionMoveAll move it twice per
    // update.
    if (!IsFloating(_obj)) m_wordObjList.emplace_back(_obj);
}

// Compares squared local positions, so tiles and anchors must share one coordinate space. The
// result also indexes m_wordObjList_under, so m_setPos may hold no more than SLOT_NUM anchors.
int WordCreateLayer::GetMostNearSetPosID(const glm::vec3& /*_pos*/, float _dir, int _myID) const {
    const WordObj* tile = m_selectedWordObj.Get();
    if (!tile) return -1;
    const glm::vec3 at = tile->transform()->localPosition();
    int best = -1;
    float bestDist = 0.0f;
    for (int i = 0; i < static_cast<int>(m_setPos.size()); ++i) {
        const engine::GameObject* anchor = m_setPos[static_cast<size_t>(i)].Get();
        if (i == _myID || !anchor) continue;
        const glm::vec3 d = anchor->transform()->localPosition() - at;
        const float dist = d.x * d.x + d.y * d.y + d.z * d.z;
        if (best < 0 || dist < bestDist) {
            best = i;
            bestDist = dist;
        }
    }
    // The limit is strict: a slot 99 units away counts (9801), one at exactly 100 (10000) does
    // not. On a tie the lower index wins.
    return best >= 0 && bestDist < _dir ? best : -1;
}

void WordCreateLayer::OnClick_WordObj(WordObj* _obj) {
    // The finish has the tiles now.
    if (m_closeRoutine.IsRunning() || m_state != STATE_LAYER::SHOW) return;
    // The drag and the release work only on this tile, so a press refused above makes both do
    // nothing.
    m_selectedWordObj = _obj;
    m_selectObjID = SlotOf(_obj);
    engine::Log::Info("セレクト" + std::to_string(m_selectObjID));
}

void WordCreateLayer::OnDrag_WordObj(const engine::ui::PointerEventData& _data) {
    WordObj* tile = m_selectedWordObj.Get();
    if (!tile) return;
    const engine::Rect canvas = m_canvasRect->rect();
    const float w = static_cast<float>(std::max(engine::Screen::width, 1));
    const float h = static_cast<float>(std::max(engine::Screen::height, 1));
    // Maps screen pixels to canvas units around the centre: on a screen 1000 wide with a canvas
    // 800 wide, a pointer at 750 gives (750 - 500) / 1000 * 800 = 200.
    const float x = (_data.position.x - static_cast<float>(engine::Screen::width / 2)) / w * canvas.width;
    const float y = (_data.position.y - static_cast<float>(engine::Screen::height / 2)) / h * canvas.height;
    tile->transform()->SetLocalPosition(glm::vec3(x, y, 0.0f));

    // The tile's own slot is left out, so only other slots can have their occupant moved aside.
    // Away from every slot the occupant already aside stays there until another slot comes near or
    // the tile is let go.
    const int s = GetMostNearSetPosID(glm::vec3(0.0f), DIR_SET_POSITION, m_selectObjID);
    if (s < 0 || !m_setPos[static_cast<size_t>(s)] || s == m_selectObjID || s == m_hyoiPosID) return;
    // At most one occupant is aside, so the earlier one goes home first. The index is cleared
    // because the new slot may be empty.
    if (m_hyoiPosID >= 0) {
        MoveBack(m_wordObjList_under[static_cast<size_t>(m_hyoiPosID)].Get(), m_hyoiPosID, SLIDE_TIME);
        m_hyoiPosID = -1;
    }
    if (WordObj* occupant = m_wordObjList_under[static_cast<size_t>(s)].Get()) {
        // Only the picture moves; the occupant keeps its entry in m_wordObjList_under until the
        // release decides.
        m_hyoiPosID = s;
        glm::vec3 aside = occupant->transform()->localPosition();
        aside.y = PUSHED_ASIDE_Y;
        SlideTo(occupant, aside, SLIDE_TIME);
    }
}

void WordCreateLayer::OnRelease_WordObj() {
    WordObj* tile = m_selectedWordObj.Get();
    if (!tile) return;
    engine::Log::Info("リリース");
    const int aside = m_hyoiPosID;
    // Taken before the slot is overwritten below, or the replaced tile would be lost.
    WordObj* pushed = aside >= 0 ? m_wordObjList_under[static_cast<size_t>(aside)].Get() : nullptr;
    const int from = m_selectObjID;
    // Here -1 lets the tile's own slot count, so a tile dropped near home snaps back.
    const int s = GetMostNearSetPosID(glm::vec3(0.0f), DIR_SET_POSITION, -1);

    if (s >= 0) {
        WordObj* occupant = m_wordObjList_under[static_cast<size_t>(s)].Get();
        // Covers an occupant that no drag moved aside, as when a floating tile lying near a filled
        // slot is pressed and released without a drag.
        if (s != from && occupant && occupant != tile && s != aside) {
            glm::vec3 free = occupant->transform()->localPosition();
            free.y = 0.0f;
            SlideTo(occupant, free, SLIDE_TIME);
            Float(occupant);
        }
        MoveBack(tile, s, SNAP_TIME);
        // A tile left in the floating list would be pushed out of its slot by PositionMoveAll and
        // shrunk with the floating ones at the finish.
        std::erase_if(m_wordObjList, [tile](const engine::Ref<WordObj>& _r) { return _r.Get() == tile; });
        m_wordObjList_under[static_cast<size_t>(s)] = tile;
        SetRed(tile, true);
        AudioManager::PlayScreenSE(AudioManager::ID_SE::DON);
    } else if (!IsFloating(tile)) {
        Float(tile);
        if (from >= 0) m_wordObjList_under[static_cast<size_t>(from)] = nullptr;
    }

    if (pushed && pushed != tile) {
        // Dropped on its slot, the tile replaces the one aside, which now floats; dropped
        // elsewhere, the one aside returns to the slot it still owns.
        if (s == aside)
            Float(pushed);
        else
            MoveBack(pushed, aside, SLIDE_TIME);
    }
    // Moved from slot to slot: the old slot is left empty, never given the replaced tile.
    if (from >= 0 && from != s && m_wordObjList_under[static_cast<size_t>(from)].Get() == tile)
        m_wordObjList_under[static_cast<size_t>(from)] = nullptr;

    // Cleared only now, since the slot search above reads the tile in hand.
    m_selectedWordObj = nullptr;
    m_hyoiPosID = -1;
    m_selectObjID = -1;
}
