#pragma once
// Layouts of the title, its menu layers, the ranking screen and the game-over screen, and the
// templates they make rows and icons from.
#include "engine/ui/Node.h"

class OpeningScene;

namespace content {

// "Canvas/OpeningLayer": the title's name, records, start plate and menu buttons, the dimming behind
// the menu layers, the ranking screen and the credits, wired into the title (TitleLayout.cpp).
OpeningScene* BuildTitleLayer(const engine::ui::Node& _canvas);
// "Canvas/OpeningLayer/RankingLayer" and its references (RankingLayout.cpp).
void BuildRankingLayer(const engine::ui::Node& _titleLayer, OpeningScene& _opening);
// "Canvas/GameOverLayer" with its references wired (GameOverLayout.cpp).
void BuildGameOverLayer(const engine::ui::Node& _canvas);
// Over everything else: the white fade of the run start and of the way home, and the two terms
// pop-ups with the dimming behind them (TitleLayout.cpp).
void BuildTitleOverlays(const engine::ui::Node& _canvas, OpeningScene& _opening);
// "Prefab/UI/RankingNode" (RankingLayout.cpp) and "Prefab/UI/icon_gem" (GameOverLayout.cpp).
void RegisterRankingTemplates();
void RegisterGameOverTemplates();

} // namespace content
