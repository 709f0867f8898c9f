// The title's and the game-over screen's references that reach outside their own layouts: the two
// cameras, the in-game display the title hides, the demo scene, the shared white fade, and the
// hub's consent pop-ups.
#include "content/scenes/MainSceneParts.h"
#include "content/scenes/SceneLookup.h"
#include "game/core/ui/Popup.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/WeaponListLayer.h"
#include "game/screens/GameOverScene.h"
#include "game/screens/OpeningScene.h"
#include "game/world/Island.h"
#include "game/world/IslandManager.h"

namespace content {

void WireTitleScreens(engine::Scene& s, engine::GameObject* _hubObj) {
    GameCommonManager* hub = _hubObj->GetComponent<GameCommonManager>();
    OpeningScene* opening = Comp<OpeningScene>(s, "Canvas/OpeningLayer");
    GameOverScene* gameOver = Comp<GameOverScene>(s, "Canvas/GameOverLayer");
    if (!hub || !opening || !gameOver) return;
    opening->m_mainCameraObj = Obj(s, names::kMainCamera);
    opening->m_openingSceneCameraObj = Obj(s, "TitleCamera");
    opening->m_UIobjects = {Obj(s, "Canvas/GameUI")};
    opening->m_Buttonobjects = {Obj(s, "Canvas/GameUI/Buttons"), Obj(s, names::kJoystick)};
    opening->m_weaponList = Comp<WeaponListLayer>(s, "Canvas/WeaponListLayer");
    opening->m_seagul = Obj(s, "Seagulls");
    opening->m_demoAnimals = Obj(s, "DemoAnimals");
    if (auto* islands = _hubObj->GetComponent<IslandManager>())
        islands->m_demoIsland = Comp<Island>(s, "DemoIsland");
    gameOver->m_fadeObj = opening->whiteFadeObj;
    hub->m_agreementPopup = Comp<Popup>(s, "Canvas/AgreementLayer/AgreementPopup");
    hub->m_agreementPopup2 = Comp<Popup>(s, "Canvas/AgreementLayer/AgreementPopup2");
}

} // namespace content
