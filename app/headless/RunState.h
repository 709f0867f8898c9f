#pragma once
// The run as the headless timeline shows it at a tick: where the player is, the meters, the food stock,
// what the player carries and which beasts live on which island.
#include <string>

class GameCommonManager;

// " | player (x, y, z) island N | hp H/MAX hunger S tired T | food F | items A,B* | beasts 3:2wolf,1rabbit"
// (* marks the equipped item).
std::string RunStateColumns(GameCommonManager& _hub);
