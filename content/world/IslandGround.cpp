/*
 * Builds an island's ground as concentric rings of vertices around one centre point. The outline
 * function gives the shore radius for an angle, and each ring is that outline scaled by a share,
 * so all rings keep the same lobed shape. Other code can call the outline function with the same
 * tuning to place things that follow the shore.
 */
#include "content/world/IslandGround.h"

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

namespace content {

namespace {
constexpr int kSegments = 72;
constexpr float kPi = 3.14159265358979f;

struct Ring {
    float share;  // of the outline radius
    float height; // local y
    engine::Color color;
};
} // namespace

// Adds two sine waves to the base radius; whole-number frequencies make the curve meet itself
// after a full turn. The radius stays within 1.3 times the wobble: 0.1 gives 0.87 to 1.13 of the
// base. The turn shifts only the main lobes, not the ripple.
float IslandOutline(const IslandTemplateTuning& _t, float _angle) {
    const float turn = _t.turn * kPi / 180.0f;
    const float lobe = std::sin(static_cast<float>(_t.lobes) * (_angle + turn));
    const float ripple = std::sin(static_cast<float>(2 * _t.lobes + 1) * _angle + 1.3f);
    return _t.radius * (1.0f + _t.wobble * lobe + 0.3f * _t.wobble * ripple);
}

std::shared_ptr<engine::Mesh> BuildIslandGround(const IslandTemplateTuning& _t) {
    const IslandLookTuning& look = kIslandLook;
    // With a share of 0.8 the rings lie at 0.28, 0.56, 0.8, 0.805, 0.9, 1 and 1.15. The share must
    // stay below 0.99, or the second sand ring would no longer lie outside the first.
    const float g = _t.grassShare;
    // The grass keeps a crisp edge: two rings at the same place, green then sand.
    const std::vector<Ring> rings = {
        {0.35f * g, 0.0f, _t.grass},
        {0.7f * g, 0.0f, _t.grass},
        {g, 0.0f, _t.grass},
        {g + 0.005f, -0.02f, look.sand},
        {g + 0.5f * (1.0f - g), -0.35f * look.shoreDrop, look.sand},
        {1.0f, -look.shoreDrop, look.wetSand},
        {1.15f, -look.seabedDrop, look.wetSand},
    };
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "IslandGround";
    mesh->positions.push_back(glm::vec3(0.0f));
    mesh->colors.push_back(_t.grass);
    for (const Ring& ring : rings)
        for (int s = 0; s < kSegments; ++s) {
            const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(kSegments);
            const float r = IslandOutline(_t, a) * ring.share;
            mesh->positions.push_back(glm::vec3(r * std::cos(a), ring.height, r * std::sin(a)));
            mesh->colors.push_back(ring.color);
        }
    // Vertex 0 is the centre, hence the 1. The modulo joins the last segment to the first: segment
    // 72 of ring 0 is vertex 1 again.
    auto at = [](int _ring, int _seg) {
        return static_cast<uint32_t>(1 + _ring * kSegments + (_seg % kSegments));
    };
    // Every face looks up: the front is where (b - a) x (c - a) points.
    auto tri = [&mesh](uint32_t _a, uint32_t _b, uint32_t _c) {
        const glm::vec3& pa = mesh->positions[_a];
        const glm::vec3 n = glm::cross(mesh->positions[_b] - pa, mesh->positions[_c] - pa);
        if (n.y < 0.0f) std::swap(_b, _c);
        mesh->indices.insert(mesh->indices.end(), {_a, _b, _c});
    };
    for (int s = 0; s < kSegments; ++s) tri(0, at(0, s), at(0, s + 1));
    for (int r = 0; r + 1 < static_cast<int>(rings.size()); ++r)
        for (int s = 0; s < kSegments; ++s) {
            tri(at(r, s), at(r + 1, s), at(r + 1, s + 1));
            tri(at(r, s), at(r + 1, s + 1), at(r, s + 1));
        }
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

} // namespace content
