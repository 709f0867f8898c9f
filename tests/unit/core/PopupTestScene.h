/*
 * Fills an empty headless scene by hand with the components that the static game helpers work
 * through, so a test can call those helpers directly and then step time through the host. Content
 * and scene are registered first, then the host starts, and the constructor adds the cache, slots,
 * audio, effects and camera. The public pointers give tests a way to inspect or change that state,
 * for example to drop a template or empty a slot. They belong to the scene and are valid only as
 * long as the host lives.
 */
#pragma once
// A bare main-scene stand-in with the services the pop-ups, talk text, sound and effects reach:
// the resource cache (with the pop-up and widget templates), the notice slots, the sound and
// effect services, a screen-space canvas and a main camera.
#include <string>

#include "content/audio/SoundClips.h"
#include "content/effects/EffectTemplates.h"
#include "content/ui/CoreServiceContent.h"
#include "engine/app/SceneManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Node.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/ui/ConstPosManager.h"
#include "game/core/effects/EffectManager.h"
#include "game/core/util/ResourceManager.h"

class PopupTestScene {
public:
    // Gives slot ids 0 to 12; a test that uses a higher one needs more anchors.
    static constexpr int kSlots = 13;

    // RegisterScene runs while the host's arguments are evaluated, so the scene name is known
    // before the host asks for it and the templates exist before the lookups below.
    explicit PopupTestScene(float _frameTime = 0.1f) : host(RegisterScene(), _frameTime) {
        engine::Scene& s = host.scene();
        resources = s.CreateGameObject("ResourceManager")->AddComponent<ResourceManager>();
        // The cache is filled by hand: no preloading of the full list here.
        resources->SetEnabled(false);
        // Only these paths can be shown in a test. A pop-up whose template is not in this list
        // comes back as null, so add its path here first.
        for (const char* path :
             {"Prefab/UI/GeneralPopup", "Prefab/UI/GeneralPopup_oneBtn", "Prefab/UI/GeneralPopup_noBtn",
              "Prefab/UI/GeneralPopup_noBtn_Red", "Prefab/UI/GeneralPopup_noBtn_big", "Prefab/UI/FloatText",
              "Prefab/UI/CircleGageObj", "Prefab/UI/Tutorial_HP", "Prefab/UI/Tutorial_go_home"})
            resources->m_objResources[path] = engine::Templates::Find(path);

        canvas = engine::ui::Node::MakeCanvas(s, "Canvas");
        engine::GameObject* slotsObj = s.CreateGameObject("ConstPosManager");
        slots = slotsObj->AddComponent<ConstPosManager>();
        for (int i = 0; i < kSlots; ++i) {
            // Anchors run downwards 80 units apart: slot 0 is at y = 500, slot 6 at 20 and slot 12
            // at -460.
            engine::GameObject* anchor =
                engine::ui::Node(canvas, "Pos" + std::to_string(i)).Pos(0.0f, 500.0f - 80.0f * i);
            // Pushed in counting order, so an anchor's place in the list equals its slot id.
            slots->POS_LIST.push_back(anchor);
        }
        audio = content::AddAudioManager(s.CreateGameObject("AudioManager"));
        effects = content::AddEffectManager(s.CreateGameObject("EffectManager"));
        engine::GameObject* cam = s.CreateGameObject("Main Camera");
        cam->tag = "MainCamera";
        camera = cam->AddComponent<engine::Camera>();
        cam->transform()->SetPosition(glm::vec3(0.0f, 5.0f, -10.0f));
        // The playback log outlives a single scene, so it is emptied here; otherwise
        // PlayedOneShots would count sounds from earlier tests.
        if (engine::AudioSystem::nullOutput()) engine::AudioSystem::nullOutput()->ClearLog();
    }

    // Counts one-shot sounds since the scene was built, and gives 0 when there is no null output
    // to read from.
    int PlayedOneShots() const {
        int n = 0;
        if (auto* out = engine::AudioSystem::nullOutput())
            for (const auto& p : out->played())
                if (p.oneShot) ++n;
        return n;
    }

    engine::HeadlessHost host;
    ResourceManager* resources = nullptr;
    engine::GameObject* canvas = nullptr;
    ConstPosManager* slots = nullptr;
    AudioManager* audio = nullptr;
    EffectManager* effects = nullptr;
    engine::Camera* camera = nullptr;

private:
    // Static because it runs before any member exists. The build callback is empty, since the
    // constructor fills the scene itself.
    static std::string RegisterScene() {
        content::RegisterCoreServiceContent();
        engine::SceneManager::Register(
            "CoreServiceTestScene", [](engine::Scene&) {}, true);
        return "CoreServiceTestScene";
    }
};
