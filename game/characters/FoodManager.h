#pragma once
// The food stock: a reserve of hunger in whole meters (at most two), filled by food that overflows
// a full meter and drawn on before the meter. Shows a number and a ring for the part past the last
// whole meter.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/ui/CircleGage.h"

class FoodManager : public engine::Component {
public:
    static constexpr float MAX_NUM_STOCK = 2.0f;
    static constexpr const char* TEXT_STOCK_MAX = "食料のストックゲージは最大2つまでです";

    void AddStock(float _value);
    // Pays _per from the stock; false (stock unchanged) when it holds less.
    bool SubStockPer(float _per);
    void ClearFoodStock();

    engine::Ref<engine::ui::Text> text_stockNum;
    engine::Ref<CircleGage> m_circleGage;
    float m_stockNumFloat = 0.0f;
    float m_oldStockNum = 0.0f;
    bool effectFlg = false;

protected:
    void Start() override;

private:
    void Refresh();
    void ShowZero();

    engine::Sequence m_effectSequence;
};
