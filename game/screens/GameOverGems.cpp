// The game-over screen's payment of gems and the count-up of the hub's gem text.
#include "engine/log/Log.h"
#include "game/hub/GameCommonManager.h"
#include "game/screens/GameOverScene.h"
#include "game/screens/PurchaseManager.h"

void GameOverScene::AddGems(int _addNum) {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    PurchaseManager& wallet = *hub->m_purchaseManger;
    // A run that ended before the title loaded the wallet pays into the saved one.
    const int start = wallet.EnsurePurchaseInfo().gem_num;
    if (!wallet.UpdatePurchaseInfo(PurchaseManager::PURCHASE_INFO::GEM_NUM, _addNum, 0)) return;
    hub->StartCoroutine(CountUpNumTextCol(start, wallet.GetPurchaseInfo()->gem_num, hub->m_text_gem, 15));
}

engine::Routine GameOverScene::CountUpNumTextCol(int _start, int _end, engine::Ref<engine::ui::Text> _text,
                                                 int _ticks) {
    const int step = _ticks > 0 ? (_end - _start) / _ticks : 0;
    if (step <= 0) {
        if (_text) _text->text = std::to_string(_end);
        co_return;
    }
    for (int tick = 1; tick <= _ticks; ++tick) {
        co_await engine::Wait(0.1f);
        if (!_text) co_return;
        _text->text = std::to_string(tick == _ticks ? _end : _start + (tick - 1) * step);
    }
}
