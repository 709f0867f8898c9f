// The references the editor would set, found by object name.
#include <string>

#include "content/characters/PlayerContent.h"
#include "content/scenes/MainSceneParts.h"
#include "content/scenes/SceneLookup.h"
#include "content/world/IslandHud.h"
#include "engine/log/Log.h"
#include "engine/render/Light.h"
#include "engine/ui/Text.h"
#include "game/characters/CharaBase.h"
#include "game/core/base/ComponentWithInit.h"
#include "game/core/effects/EffectManager.h"
#include "game/core/ui/CircleGage.h"
#include "game/core/ui/ConstPosManager.h"
#include "game/core/ui/DebugManager.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/CraftLayer.h"
#include "game/items/HighAndLowLayer.h"
#include "game/items/ItemLayer.h"
#include "game/items/MushroomManager.h"
#include "game/items/WordCreateLayer.h"
#include "game/screens/ButtonManager.h"
#include "game/world/EndingLayer.h"
#include "game/world/IslandManager.h"
#include "game/world/MiniWorldMap.h"
#include "game/world/NextDayInfoLayer.h"
#include "game/world/SkyboxManager.h"

namespace content {

// Runs last, once the hub object, the world and both canvases are built, because each reference is
// looked up by its exact path. A failed lookup is logged by Obj or Comp and leaves that reference
// null while the rest are still wired. The hub component itself is used unchecked, so _hubObj must
// carry a GameCommonManager.
void WireMainScene(engine::Scene& s, engine::GameObject* _hubObj) {
    GameCommonManager* hub = _hubObj->GetComponent<GameCommonManager>();
    // Ends in a slash so that names can be appended directly: ui + "GemText" gives
    // "Canvas/GameUI/GemText".
    const std::string ui = "Canvas/GameUI/";
    hub->m_mainCanvas = Obj(s, names::kCanvas);
    hub->m_enemyGageParent = Obj(s, ui + "EnemyGageParent");
    hub->m_effectManager = Comp<EffectManager>(s, "EffectManager");
    hub->m_audioManager = Comp<AudioManager>(s, "AudioManager");
    // The four bars are of one class and only the path tells them apart; the names come from the
    // list in BuildButtonPanel.
    hub->m_mushroomManager = Comp<MushroomManager>(s, ui + "Buttons/MushroomBar");
    hub->m_pitfallsBtnManager = Comp<MushroomManager>(s, ui + "Buttons/PitfallsBar");
    hub->m_firePlaceManager = Comp<MushroomManager>(s, ui + "Buttons/FirePlaceBar");
    hub->m_waraManager = Comp<MushroomManager>(s, ui + "Buttons/WaraBar");
    hub->Player = Obj(s, names::kPlayer);
    hub->m_text_gem = Comp<engine::ui::Text>(s, ui + "GemText");
    hub->m_text_score = Comp<engine::ui::Text>(s, ui + "ScoreText");
    hub->m_text_age = Comp<engine::ui::Text>(s, ui + "DayPanel/AgeText");
    hub->m_age_circleGage = Comp<CircleGage>(s, ui + "DayPanel/AgeCircleGage");
    hub->m_gameOverLayer = Obj(s, "Canvas/GameOverLayer");
    hub->m_scoreText = Comp<engine::ui::Text>(s, "Canvas/GameOverLayer/ScoreText");
    hub->m_openingLayer = Obj(s, "Canvas/OpeningLayer");
    hub->m_itemLayer = Comp<ItemLayer>(s, "Canvas/ItemLayer");
    hub->m_craftLayer = Comp<CraftLayer>(s, "Canvas/CraftLayer");
    hub->m_highAndLowLayer = Comp<HighAndLowLayer>(s, "Canvas/HighAndLowLayer");
    hub->m_wordCreateLayer = Comp<WordCreateLayer>(s, "Canvas/WordCreateLayer");
    hub->m_buttonManager = Comp<ButtonManager>(s, ui + "Buttons");
    // Built inactive, like the blocking backgrounds and the loading image, so the lookup has to
    // reach inactive objects too.
    hub->m_AlertRedImage = Obj(s, "Canvas/AlertRedImage");
    hub->m_buttonsParent = Obj(s, ui + "Buttons");
    hub->m_ageTextObj = Obj(s, "Canvas/AgeTextObj");
    hub->m_flavorText = Comp<engine::ui::Text>(s, "Canvas/FlavorText/Text");
    hub->m_UIText = Comp<engine::ui::Text>(s, "Canvas/UIText");
    hub->m_UIText2 = Comp<engine::ui::Text>(s, "Canvas/UIText2");
    // Listed from back to front: 0 lies behind the in-game display, 1 above the screen layers, 2
    // is the opaque one above the loading overlay.
    hub->m_blockBGs = {Obj(s, "Canvas/BlockBG_1000"), Obj(s, "Canvas/BlockBG_2000"),
                       Obj(s, "Canvas/BlockBG_Front_1000")};
    hub->m_loadingImage = Obj(s, "Canvas/LoadingImage");
    hub->m_miniWorldMap = Comp<MiniWorldMap>(s, ui + "MiniWorldMap");
    hub->m_nextDayInfoLayer = Comp<NextDayInfoLayer>(s, "Canvas/NextDayInfoLayer");
    hub->m_endingLayer = Comp<EndingLayer>(s, "Canvas/EndingLayer");
    hub->m_debugCanvasObj = Obj(s, "DebugCanvas");

    // Reuses the canvas found just above, so this block has to stay below that line.
    if (auto* debug = _hubObj->GetComponent<DebugManager>()) {
        debug->m_debugCanvas = hub->m_debugCanvasObj;
        debug->m_FPS = Comp<engine::ui::Text>(s, "DebugCanvas/FPS");
    }
    // Null when the lookup above failed, which Comp has already logged.
    if (ButtonManager* buttons = hub->m_buttonManager.Get())
        buttons->m_player = Comp<CharaBase>(s, names::kPlayer);
    WirePlayer(s, _hubObj);
    // Also sets the hub's two agreement pop-ups and the IslandManager's demo island, which is why
    // they are not in the list above.
    WireTitleScreens(s, _hubObj);
    if (auto* islands = _hubObj->GetComponent<IslandManager>())
        WireIslandManager(s, *islands, "Canvas/GameUI/IslandInfo");
    if (auto* sky = _hubObj->GetComponent<SkyboxManager>())
        sky->m_light = Comp<engine::Light>(s, "Directional Light");
    if (auto* slots = _hubObj->GetComponent<ConstPosManager>()) {
        // Cleared first so that wiring a second time doesn't double the list.
        slots->POS_LIST.clear();
        // Runs from "Canvas/ConstPos/Pos0" to "Pos12". A missing slot is still added, as null, so
        // that index i keeps meaning Pos i.
        for (int i = 0; i < names::kNoticeSlotCount; ++i)
            slots->POS_LIST.push_back(Obj(s, std::string(names::kNoticeSlots) + "/Pos" + std::to_string(i)));
    }
}

} // namespace content
