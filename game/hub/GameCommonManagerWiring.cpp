// The wiring check: every reference the main scene must set, looked at once when the hub wakes.
#include <cstdio>
#include <cstdlib>

#include "engine/log/Log.h"
#include "game/hub/GameCommonManager.h"

std::vector<std::string> GameCommonManager::MissingReferences() const {
    std::vector<std::string> missing;
    auto need = [&missing](bool _present, const char* _name) {
        if (!_present) missing.emplace_back(_name);
    };
    need(bool(m_mainCanvas), "m_mainCanvas");
    need(bool(m_enemyGageParent), "m_enemyGageParent");
    need(bool(m_effectManager), "m_effectManager");
    need(bool(m_audioManager), "m_audioManager");
    need(bool(m_gageManager), "m_gageManager");
    need(bool(m_itemManager), "m_itemManager");
    need(bool(m_ItemPopManager), "m_ItemPopManager");
    need(bool(m_enemyPopManager), "m_enemyPopManager");
    need(bool(m_enemyManager), "m_enemyManager");
    need(bool(m_resManager), "m_resManager");
    need(bool(m_craftManager), "m_craftManager");
    need(bool(m_foodManager), "m_foodManager");
    need(bool(m_islandManager), "m_islandManager");
    need(bool(m_constPosManager), "m_constPosManager");
    need(bool(m_purchaseManger), "m_purchaseManger");
    need(bool(m_mushroomManager), "m_mushroomManager");
    need(bool(m_pitfallsBtnManager), "m_pitfallsBtnManager");
    need(bool(m_firePlaceManager), "m_firePlaceManager");
    need(bool(m_waraManager), "m_waraManager");
    need(bool(m_pitfallsManager), "m_pitfallsManager");
    need(bool(m_skyBoxManager), "m_skyBoxManager");
    need(bool(m_endingManager), "m_endingManager");
    need(bool(Player), "Player");
    need(bool(m_text_gem), "m_text_gem");
    need(bool(m_text_score), "m_text_score");
    need(bool(m_text_age), "m_text_age");
    need(bool(m_age_circleGage), "m_age_circleGage");
    need(bool(m_gameOverLayer), "m_gameOverLayer");
    need(bool(m_scoreText), "m_scoreText");
    need(bool(m_openingLayer), "m_openingLayer");
    need(bool(m_itemLayer), "m_itemLayer");
    need(bool(m_craftLayer), "m_craftLayer");
    need(bool(m_highAndLowLayer), "m_highAndLowLayer");
    need(bool(m_wordCreateLayer), "m_wordCreateLayer");
    need(bool(m_buttonManager), "m_buttonManager");
    need(bool(m_AlertRedImage), "m_AlertRedImage");
    need(bool(m_buttonsParent), "m_buttonsParent");
    need(bool(m_ageTextObj), "m_ageTextObj");
    need(bool(m_flavorText), "m_flavorText");
    need(bool(m_blockBGs[0]), "m_blockBGs[BLOCK_BG_1000]");
    need(bool(m_blockBGs[1]), "m_blockBGs[BLOCK_BG_2000]");
    need(bool(m_blockBGs[2]), "m_blockBGs[BLOCK_BG_FRONT_1000]");
    need(bool(m_loadingImage), "m_loadingImage");
    need(bool(m_miniWorldMap), "m_miniWorldMap");
    need(bool(m_nextDayInfoLayer), "m_nextDayInfoLayer");
    need(bool(m_endingLayer), "m_endingLayer");
    need(bool(m_debugManager), "m_debugManager");
    need(bool(m_debugCanvasObj), "m_debugCanvasObj");
    need(bool(m_UIText), "m_UIText");
    need(bool(m_UIText2), "m_UIText2");
    need(bool(m_agreementPopup), "m_agreementPopup");
    need(bool(m_agreementPopup2), "m_agreementPopup2");
    return missing;
}

void GameCommonManager::CheckWiring() const {
    const std::vector<std::string> missing = MissingReferences();
    if (missing.empty()) return;
    for (const std::string& name : missing) {
        const std::string line = "GameCommonManager: missing reference " + name;
        engine::Log::Error(line);
        // The developer log may already be switched off; the stop must still say why.
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    // Every build stops here, release included: the game uses these references without checks, so
    // running on would only crash later, somewhere less telling. The scene is the game's own content,
    // which every test run builds, so a release build never meets this in play.
    std::abort();
}
