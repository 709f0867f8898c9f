/*
 * Holds the food reserve and keeps its number and ring in step with it. Adding, paying and
 * clearing change the value first and then redraw through Refresh, which also plays a bounce when
 * the shown number has just reached a whole meter.
 */
#include "game/characters/FoodManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/tween/Tweens.h"
#include "game/core/util/GameUtility.h"

void FoodManager::Start() {
    m_circleGage->SetMax(1.0f);
}

void FoodManager::AddStock(float _value) {
    m_stockNumFloat += _value;
    if (m_stockNumFloat > MAX_NUM_STOCK) {
        m_stockNumFloat = MAX_NUM_STOCK;
        GameUtility::ShowPopupNoneBtnAtConstPos(3, TEXT_STOCK_MAX, 3.0f, 0.0f, 0);
    }
    Refresh();
}

// Pays all or nothing. With 0.3 in stock and 0.5 asked, the text shows 0 while the 0.3 stays in
// reserve.
bool FoodManager::SubStockPer(float _per) {
    if (_per > m_stockNumFloat) {
        ShowZero();
        return false;
    }
    m_stockNumFloat -= _per;
    Refresh();
    return true;
}

void FoodManager::ClearFoodStock() {
    m_stockNumFloat = 0.0f;
    m_oldStockNum = 0.0f;
    Refresh();
}

void FoodManager::ShowZero() {
    text_stockNum->text = std::to_string(0); // the stock as a number, as Refresh writes it
    m_oldStockNum = 0.0f;
}

void FoodManager::Refresh() {
    // The ring shows only the fraction: 1.25 fills a quarter, and a full 2.0 leaves it empty.
    m_circleGage->UpdateValue(std::fmod(m_stockNumFloat, 1.0f));
    if (m_stockNumFloat <= 0.0f) {
        ShowZero();
        return;
    }
    // Any remainder shows at least 0.1, and 1.95 already reads 2.0.
    const float n = std::min(m_stockNumFloat + 0.1f, MAX_NUM_STOCK);
    if (n != m_oldStockNum) {
        m_oldStockNum = n;
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(n));
        text_stockNum->text = buf;
    }
    if (effectFlg || std::fmod(n, 1.0f) >= 0.1f) return;
    GameUtility::Boyon(text_stockNum->gameObject(), 0.2f, 2.0f, 1.0f, 0.0f, 0.4f);
    // Forces the next refresh to write the text again.
    m_oldStockNum = std::floor(m_stockNumFloat + 1.0f);
    // Blocks another bounce for three seconds, however often the stock changes meanwhile.
    effectFlg = true;
    engine::Ref<FoodManager> self = this;
    m_effectSequence = engine::Tweens::NewSequence().AppendInterval(3.0f).AppendCallback([self] {
        if (self) self->effectFlg = false;
    });
}
