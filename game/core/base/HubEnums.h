#pragma once
// The hub's enums, apart from the hub so that subsystems and core can name them without including it.
// GameCommonManager inherits them, so they read as GameCommonManager::NOW_SCENE and so on.

struct HubEnums {
    enum class NOW_SCENE : int { TITLE = 0, GAME = 1, BOSS = 2, GAMEOVER = 3 };
    enum class DEATH_REASON : int { GASHI = 0, DAMAGED = 1, WATER = 2, GASHI_NIGHT = 3, NUM = 4 };
    enum class ID_BLOCK_BG : int { NONE = -1, BLOCK_BG_1000 = 0, BLOCK_BG_2000 = 1, BLOCK_BG_FRONT_1000 = 2 };
    enum class GAME_MODE : int { FREE_RUN = 0, DAYS_LIMIT = 1 };
};
