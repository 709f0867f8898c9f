/*
 * Builds primitive shapes, and repairs or completes mesh data. Each shape makes a mesh, fills it
 * through a Writer, then passes it to Finish for its name and bounds. Sphere, Capsule and Cylinder
 * are described as rings that Sweep joins, and Cap closes the flat ends of Cylinder and Cone.
 * Vertices must be written before the triangles that use them, since Triangle reads their
 * positions to choose the winding. Bounds are stored, so code that edits positions must call
 * RecalculateBounds afterwards.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>

#include "engine/log/Log.h"

namespace engine {

namespace {
// Atomic, so meshes built on different threads still get distinct ids.
std::atomic<uint64_t> s_nextMeshId{1};
constexpr float kPi = std::numbers::pi_v<float>;

// Writes vertices and triangles; triangles are turned to face `outward` (see the winding rule).
struct Writer {
    Mesh& m;
    // Grows the three arrays together, so the returned index is valid in all of them.
    uint32_t Vertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
        m.positions.push_back(p);
        m.normals.push_back(n);
        m.uvs.push_back(uv);
        return static_cast<uint32_t>(m.positions.size() - 1);
    }
    void Triangle(uint32_t a, uint32_t b, uint32_t c, const glm::vec3& outward) {
        const glm::vec3 pa = m.positions[a];
        const glm::vec3 n = glm::cross(m.positions[b] - pa, m.positions[c] - pa);
        // The winding rule: the cross product of the edges must point outward. In Quad(), a, b, c
        // gives +Z while outward is -Z, so the dot product is -1 and the triangle is stored as a,
        // c, b.
        if (glm::dot(n, outward) < 0.0f) std::swap(b, c);
        m.indices.insert(m.indices.end(), {a, b, c});
    }
    // Corners in order around the quad; faces `outward`.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d, const glm::vec3& outward) {
        Triangle(a, b, c, outward);
        Triangle(a, c, d, outward);
    }
};

std::shared_ptr<Mesh> Finish(std::shared_ptr<Mesh> mesh, const char* name) {
    mesh->name = name;
    mesh->RecalculateBounds();
    return mesh;
}

// Rings of (radius, height, normal) swept around Y: spheres, capsules.
struct Ring {
    float radius;
    float y;
    glm::vec2 normalRY; // normal's radial and vertical parts
};

void Sweep(Writer& w, const std::vector<Ring>& rings, int segments) {
    // Indices start after the vertices already there, so a sweep can be added to a mesh that has
    // some.
    const uint32_t base = static_cast<uint32_t>(w.m.positions.size());
    const int cols = segments + 1; // seam vertex repeated for the uvs
    for (size_t r = 0; r < rings.size(); ++r) {
        const float v =
            rings.size() > 1 ? static_cast<float>(r) / static_cast<float>(rings.size() - 1) : 0.0f;
        for (int s = 0; s < cols; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(segments);
            const float phi = u * 2.0f * kPi;
            const glm::vec3 radial(std::cos(phi), 0.0f, std::sin(phi));
            const glm::vec3 p = radial * rings[r].radius + glm::vec3(0, rings[r].y, 0);
            const glm::vec3 n =
                glm::normalize(radial * rings[r].normalRY.x + glm::vec3(0, rings[r].normalRY.y, 0));
            w.Vertex(p, n, {u, v});
        }
    }
    for (size_t r = 0; r + 1 < rings.size(); ++r) {
        for (int s = 0; s < segments; ++s) {
            // Vertices lie ring after ring. With 8 segments there are 9 columns, so r = 1, s = 2
            // gives a = 11, b = 12, c = 21 and d = 20, plus base.
            const uint32_t a =
                base + static_cast<uint32_t>(r * static_cast<size_t>(cols) + static_cast<size_t>(s));
            const uint32_t b = a + 1;
            const uint32_t c = a + 1 + static_cast<uint32_t>(cols);
            const uint32_t d = a + static_cast<uint32_t>(cols);
            // The summed normals need only point roughly outward, as Triangle uses just the sign.
            const glm::vec3 outward = w.m.normals[a] + w.m.normals[b] + w.m.normals[c] + w.m.normals[d];
            // Skip the collapsed half of quads at the poles.
            if (rings[r].radius > 1e-6f) w.Triangle(a, b, c, outward);
            // When ring r is a pole, a and b coincide and a, c, d remains. When ring r + 1 is a
            // pole, c and d coincide and a, b, c remains.
            if (rings[r + 1].radius > 1e-6f || rings[r].radius <= 1e-6f) w.Triangle(a, c, d, outward);
        }
    }
}

// `facing` is +1 or -1 and sets both the normal and the winding. The cap writes its own rim
// instead of sharing the side's vertices, whose normals differ; that keeps the edge sharp.
void Cap(Writer& w, float radius, float y, int segments, float facing) {
    const glm::vec3 n(0, facing, 0);
    const uint32_t centre = w.Vertex({0, y, 0}, n, {0.5f, 0.5f});
    std::vector<uint32_t> rim;
    // Runs one past the last segment, repeating the first rim point so that rim[s + 1] exists for
    // the closing triangle.
    for (int s = 0; s <= segments; ++s) {
        const float phi = static_cast<float>(s) / static_cast<float>(segments) * 2.0f * kPi;
        rim.push_back(w.Vertex({std::cos(phi) * radius, y, std::sin(phi) * radius}, n,
                               {0.5f + 0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi)}));
    }
    for (int s = 0; s < segments; ++s)
        w.Triangle(centre, rim[s], rim[s + 1], n);
}
} // namespace

Mesh::Mesh() : m_id(s_nextMeshId++) {}

void Mesh::RecalculateBounds() {
    // Without this, positions[0] would be read from an empty array.
    if (positions.empty()) {
        m_bounds = Bounds();
        return;
    }
    glm::vec3 lo = positions[0];
    glm::vec3 hi = positions[0];
    for (const auto& p : positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    m_bounds.SetMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    // Cleared first because the loop below adds to the normals.
    normals.assign(positions.size(), glm::vec3(0.0f));
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
        if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
        // Left unnormalised: its length is twice the triangle's area, so larger triangles weigh
        // more in a shared vertex's normal.
        const glm::vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (auto& n : normals) {
        const float len = glm::length(n);
        // Vertices in no triangle, or whose contributions cancel out, point up instead of dividing
        // by zero.
        n = len > 1e-12f ? n / len : glm::vec3(0, 1, 0);
    }
}

// Repairs the mesh in place and returns false if anything had to change. Empty normals, uvs or
// colors are accepted as absent; an array of the wrong length is dropped whole.
bool Mesh::Validate() {
    bool ok = true;
    const size_t n = positions.size();
    if (!normals.empty() && normals.size() != n) {
        normals.clear();
        ok = false;
    }
    if (!uvs.empty() && uvs.size() != n) {
        uvs.clear();
        ok = false;
    }
    if (!colors.empty() && colors.size() != n) {
        colors.clear();
        ok = false;
    }
    if (indices.size() % 3 != 0) {
        // Drops an incomplete last triangle: 7 indices become 6.
        indices.resize(indices.size() - indices.size() % 3);
        ok = false;
    }
    std::vector<uint32_t> kept;
    kept.reserve(indices.size());
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        // One index out of range discards its whole triangle, which keeps the rest grouped in
        // threes.
        if (indices[t] < n && indices[t + 1] < n && indices[t + 2] < n)
            kept.insert(kept.end(), {indices[t], indices[t + 1], indices[t + 2]});
        else
            ok = false;
    }
    indices = std::move(kept);
    if (!ok) Log::Warn("Mesh: fixed inconsistent data in " + name);
    return ok;
}

std::shared_ptr<Mesh> Mesh::Cube(float size) {
    auto mesh = std::make_shared<Mesh>();
    Writer w{*mesh};
    const float h = size * 0.5f;
    // Each face: its normal and the direction that is "up" on it as seen from outside.
    const glm::vec3 faces[6][2] = {{{1, 0, 0}, {0, 1, 0}}, {{-1, 0, 0}, {0, 1, 0}},
                                   {{0, 1, 0}, {0, 0, 1}}, {{0, -1, 0}, {0, 0, -1}},
                                   {{0, 0, 1}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}}};
    // Faces share no vertices, giving 24 in all, so each has its own flat normal and full uv
    // square. At size 1 the -Z face has right = +X, and its corner a is (-0.5, -0.5, -0.5).
    for (const auto& f : faces) {
        const glm::vec3 n = f[0];
        const glm::vec3 up = f[1];
        const glm::vec3 right = glm::cross(n, up); // to the viewer's right in a left-handed space
        const glm::vec3 c = n * h;
        const uint32_t a = w.Vertex(c - right * h - up * h, n, {0, 0});
        const uint32_t b = w.Vertex(c + right * h - up * h, n, {1, 0});
        const uint32_t cc = w.Vertex(c + right * h + up * h, n, {1, 1});
        const uint32_t d = w.Vertex(c - right * h + up * h, n, {0, 1});
        w.Quad(a, b, cc, d, n);
    }
    return Finish(mesh, "Cube");
}

std::shared_ptr<Mesh> Mesh::Sphere(int segments) {
    segments = std::max(3, segments);
    // Counts bands from pole to pole: 16 segments give 8 bands, so the loop writes 9 rings.
    const int rings = std::max(2, segments / 2);
    std::vector<Ring> rs;
    for (int r = 0; r <= rings; ++r) {
        const float theta = -kPi / 2 + kPi * static_cast<float>(r) / static_cast<float>(rings);
        // Set to exactly 0 at the poles, where the float cosine leaves a tiny remainder, so the
        // pole's vertices coincide.
        const float radius = r == 0 || r == rings ? 0.0f : 0.5f * std::cos(theta);
        rs.push_back({radius, 0.5f * std::sin(theta), {std::cos(theta), std::sin(theta)}});
    }
    auto mesh = std::make_shared<Mesh>();
    Writer w{*mesh};
    Sweep(w, rs, segments);
    return Finish(mesh, "Sphere");
}

std::shared_ptr<Mesh> Mesh::Capsule(int segments) {
    segments = std::max(3, segments);
    // Bands per hemisphere: 16 segments give 4, so 5 rings each and 10 in all.
    const int half = std::max(1, segments / 4);
    std::vector<Ring> rs;
    for (int r = 0; r <= half; ++r) { // lower hemisphere, centred at y = -0.5
        const float theta = -kPi / 2 + kPi / 2 * static_cast<float>(r) / static_cast<float>(half);
        rs.push_back({r == 0 ? 0.0f : 0.5f * std::cos(theta),
                      -0.5f + 0.5f * std::sin(theta),
                      {std::cos(theta), std::sin(theta)}});
    }
    // Starts with a second equator ring. Sweep joins it to the lower one at the same radius, which
    // forms the straight side; the capsule spans y = -1 to 1.
    for (int r = 0; r <= half; ++r) { // upper hemisphere, centred at y = +0.5
        const float theta = kPi / 2 * static_cast<float>(r) / static_cast<float>(half);
        rs.push_back({r == half ? 0.0f : 0.5f * std::cos(theta),
                      0.5f + 0.5f * std::sin(theta),
                      {std::cos(theta), std::sin(theta)}});
    }
    auto mesh = std::make_shared<Mesh>();
    Writer w{*mesh};
    Sweep(w, rs, segments);
    return Finish(mesh, "Capsule");
}

std::shared_ptr<Mesh> Mesh::Cylinder(int segments) {
    segments = std::max(3, segments);
    auto mesh = std::make_shared<Mesh>();
    Writer w{*mesh};
    // Two rings with level normals make the side, 2 high and 1 across.
    Sweep(w, {{0.5f, -1.0f, {1, 0}}, {0.5f, 1.0f, {1, 0}}}, segments);
    Cap(w, 0.5f, 1.0f, segments, 1.0f);
    Cap(w, 0.5f, -1.0f, segments, -1.0f);
    return Finish(mesh, "Cylinder");
}

std::shared_ptr<Mesh> Mesh::Cone(int segments) {
    segments = std::max(3, segments);
    auto mesh = std::make_shared<Mesh>();
    Writer w{*mesh};
    const float r = 0.5f, h = 1.0f;
    for (int s = 0; s < segments; ++s) {
        const float u0 = static_cast<float>(s) / static_cast<float>(segments);
        const float u1 = static_cast<float>(s + 1) / static_cast<float>(segments);
        const float um = (u0 + u1) * 0.5f;
        auto side = [&](float u) {
            const float phi = u * 2.0f * kPi;
            // Perpendicular to the slope: the line from rim to apex is (-r cos, h, -r sin), and
            // its dot product with this is -rh + hr = 0.
            return glm::normalize(glm::vec3(h * std::cos(phi), r, h * std::sin(phi)));
        };
        auto rim = [&](float u) {
            const float phi = u * 2.0f * kPi;
            return glm::vec3(r * std::cos(phi), -0.5f, r * std::sin(phi));
        };
        const uint32_t a = w.Vertex(rim(u0), side(u0), {u0, 0});
        const uint32_t b = w.Vertex(rim(u1), side(u1), {u1, 0});
        // The apex is written once per segment, since its normal and u differ around the cone.
        // This one takes the values halfway between the two rim points.
        const uint32_t apex = w.Vertex({0, 0.5f, 0}, side(um), {um, 1});
        w.Triangle(a, b, apex, side(um));
    }
    Cap(w, r, -0.5f, segments, -1.0f);
    return Finish(mesh, "Cone");
}

std::shared_ptr<Mesh> Mesh::Plane(int cells) {
    cells = std::max(1, cells);
    auto mesh = std::make_shared<Mesh>();
    Writer w{*mesh};
    const glm::vec3 n(0, 1, 0);
    // One more vertex than cells per row: 10 cells give 11 x 11 = 121 vertices over a 10 x 10
    // square centred on the origin.
    const int cols = cells + 1;
    for (int j = 0; j <= cells; ++j) {
        for (int i = 0; i <= cells; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(cells);
            const float v = static_cast<float>(j) / static_cast<float>(cells);
            w.Vertex({-5.0f + 10.0f * u, 0.0f, -5.0f + 10.0f * v}, n, {u, v});
        }
    }
    for (int j = 0; j < cells; ++j) {
        for (int i = 0; i < cells; ++i) {
            const uint32_t a = static_cast<uint32_t>(j * cols + i);
            w.Quad(a, a + 1, a + 1 + static_cast<uint32_t>(cols), a + static_cast<uint32_t>(cols), n);
        }
    }
    return Finish(mesh, "Plane");
}

std::shared_ptr<Mesh> Mesh::Quad() {
    auto mesh = std::make_shared<Mesh>();
    Writer w{*mesh};
    // Faces -Z, towards a camera that looks along +Z.
    const glm::vec3 n(0, 0, -1);
    const uint32_t a = w.Vertex({-0.5f, -0.5f, 0}, n, {0, 0});
    const uint32_t b = w.Vertex({0.5f, -0.5f, 0}, n, {1, 0});
    const uint32_t c = w.Vertex({0.5f, 0.5f, 0}, n, {1, 1});
    const uint32_t d = w.Vertex({-0.5f, 0.5f, 0}, n, {0, 1});
    w.Quad(a, b, c, d, n);
    return Finish(mesh, "Quad");
}

} // namespace engine
