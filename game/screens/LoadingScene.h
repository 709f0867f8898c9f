#pragma once
// The start-up scene: one gameplay tip, a progress bar, then the main scene.
#include <array>
#include <memory>
#include <string>

#include "engine/app/SceneManager.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class LoadingScene : public engine::Component {
public:
    static constexpr const char* MAIN_SCENE = "MainScene";
    static const std::array<std::string, 11> m_tipsString;

    void ChangeSceneWithLoading(const std::string& _sceneName);

    std::shared_ptr<engine::AsyncOperation> async;
    engine::Ref<engine::GameObject> loadingSetPref;
    engine::Ref<engine::ui::Slider> gage;
    // Off while loading; absent in a scene without pointer input.
    bool eventSyste = true;
    engine::Ref<engine::ui::CanvasScaler> m_canvasScaler;
    engine::Ref<engine::ui::Text> m_tipsText;
    int m_tipIndex = -1;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine LoadScene(std::string _sceneName);
    void SetInputEnabled(bool _on);
};
