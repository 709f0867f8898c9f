#pragma once
// What the editor held for the island world: the grid's values on the island service, one row per
// island template (the Island component's values and the look of its stand-in) and the sea.
#include <array>
#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Color.h"
#include "game/world/Island.h"

namespace content {

// IslandManager's editor values. The pitch is negative so that slot id + 5 lies toward world +z
// and slot id + 1 toward world -x, the directions the gates dash in; the offset puts home (slot 12)
// at the origin.
struct IslandManagerTuning {
    glm::vec2 offsetIslandPos;
    int islandSize;
    int islandPosY;
};
extern const IslandManagerTuning kIslandManagerTuning;

struct IslandTemplateTuning {
    const char* path;
    // Island component.
    glm::vec2 posOffset;
    glm::vec2 sizeOffset;
    float innerDistance; // squared
    float itemFallSize;
    Island::ID_TEXTURE texId;
    // Stand-in shape: radius of the shore line, share of it that is grass, a wobble of the outline
    // (lobes and depth) and the trees on the grass.
    float radius;
    float grassShare;
    int lobes;
    float wobble;
    float turn; // degrees the outline is turned by
    int treeCount;
    uint32_t seed;
    engine::Color grass;
};
// Model types 0..3, then home.
inline constexpr int kIslandTemplateCount = 5;
extern const std::array<IslandTemplateTuning, kIslandTemplateCount> kIslandTemplates;
inline constexpr int kHomeTemplateIndex = 4;

struct SeaTuning {
    float height;
    float size;
    engine::Color color;
};
extern const SeaTuning kSeaTuning;

// Colours and sizes shared by every island stand-in.
struct IslandLookTuning {
    engine::Color sand;
    engine::Color wetSand;
    engine::Color trunk;
    engine::Color leaves;
    engine::Color gatePost;
    engine::Color centerMark;
    float shoreDrop;  // the shore line's height below the grass
    float seabedDrop; // where the underwater slope ends
    float gateBox;    // side of a gate's trigger
    glm::vec3 housePos;
};
extern const IslandLookTuning kIslandLook;

} // namespace content
