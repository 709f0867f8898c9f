/*
 * Awake sets the canvas fit and picks a random tip, then Start passes the main scene to
 * ChangeSceneWithLoading, which turns input off, shows the loading set and starts the LoadScene
 * coroutine. The coroutine holds the new scene back while it feeds the bar each frame, then fills
 * the bar, lets the scene activate and turns input on again.
 */
#include "game/screens/LoadingScene.h"

#include "engine/app/Screen.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"

const std::array<std::string, 11> LoadingScene::m_tipsString = {
    "Lv.3以上の武器は聖剣となり、最も秀でている能力がさらに向上する",
    "一度作った聖剣の形を変えるには【虹色鉱石】と合成する必要がある",
    "聖剣の色は最も大きいカラーポイントと同じ色になる",
    "疲れがたまるほどスタミナの減りが早くなる。疲れを取るには【たき火】をたくか、睡眠をとる必要がある",
    "落とし穴はトータルスコアが足りているケモノしか落とせない",
    "スタミナが足りない時は【呼び寄せキノコ】を使って獲物を呼び寄せよう",
    "長生きするには【備蓄肉】をたくさん作る事が重要となる",
    "【備蓄肉】を作るには、落ちている生肉にワラを投げる。ワラを投げる時は自動で生肉の方を向く",
    "攻撃はオートで行われる。攻撃中に移動をすると、回避行動をとる",
    "レベルが高いから強いとは限らない。時にはレベルが下がっても、高い能力のアイテムとの合成を検討しよう",
    "ホームに素早く帰るには、橋の先にある竜巻を利用しよう",
};

void LoadingScene::Awake() {
    const float ratio =
        static_cast<float>(engine::Screen::width) / static_cast<float>(engine::Screen::height);
    // Wider screens match the height, narrower ones the width: 1080x1920 gives 0.5625 and so 1,
    // 1080x2340 gives about 0.46 and so 0.
    m_canvasScaler->matchWidthOrHeight = ratio > 0.5622189f ? 1.0f : 0.0f;
    m_tipIndex = engine::Random::Range(0, static_cast<int>(m_tipsString.size()));
    m_tipsText->text = m_tipsString[static_cast<size_t>(m_tipIndex)];
}

void LoadingScene::Start() {
    ChangeSceneWithLoading(MAIN_SCENE);
}

void LoadingScene::SetInputEnabled(bool _on) {
    if (!eventSyste) return;
    if (engine::Scene* s = scene()) engine::ui::EventSystem::Of(*s).enabled = _on;
}

void LoadingScene::ChangeSceneWithLoading(const std::string& _sceneName) {
    SetInputEnabled(false);
    if (loadingSetPref) loadingSetPref->SetActive(true);
    StartCoroutine(LoadScene(_sceneName));
}

// The name is taken by value because the coroutine goes on after its caller has returned, when a
// reference could dangle.
engine::Routine LoadingScene::LoadScene(std::string _sceneName) {
    co_await engine::Wait(0.1f);
    async = engine::SceneManager::LoadSceneAsync(_sceneName);
    async->allowSceneActivation = false;
    while (true) {
        if (async->progress < 0.9f) {
            if (gage) gage->SetValue(async->progress);
            co_await engine::NextFrame();
            continue;
        }
        // 0.9 is where a held-back load is complete.
        if (gage) gage->SetValue(1.0f);
        async->allowSceneActivation = true;
        SetInputEnabled(true);
        co_return;
    }
}
