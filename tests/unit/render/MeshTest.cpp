/*
 * Checks the geometry of the built-in meshes and of meshes joined by MeshBuilder: winding,
 * normals, bounds, colours and index repair. Winding is tested by taking the cross product of two
 * triangle edges and comparing its direction with the corner normals, and for closed shapes also
 * with the direction away from the origin. Both tests matter, since normals and winding could
 * agree with each other and still both point inward.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/MeshBuilder.h"

using namespace engine;

namespace {

// Every triangle faces the way its corners' normals point (the winding rule in Mesh.h).
void ExpectOutwardWinding(const Mesh& m) {
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_EQ(m.indices.size() % 3, 0u);
    ASSERT_EQ(m.normals.size(), m.positions.size());
    int faced = 0;
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        const uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
        ASSERT_LT(a, m.positions.size());
        ASSERT_LT(b, m.positions.size());
        ASSERT_LT(c, m.positions.size());
        const glm::vec3 n = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
        // A triangle without area has no direction to compare, so it is passed over.
        if (glm::length(n) < 1e-9f) continue;
        // Only the sign of the dot product counts, so the sum of the normals needs no scaling.
        const glm::vec3 vn = m.normals[a] + m.normals[b] + m.normals[c];
        EXPECT_GT(glm::dot(n, vn), 0.0f) << m.name << " triangle " << t / 3;
        ++faced;
    }
    // Without this a mesh with no triangles, or only flat ones, would pass.
    EXPECT_GT(faced, 0);
    for (const auto& n : m.normals)
        EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f) << m.name;
}

TEST(Mesh, PrimitivesHaveOutwardFacesAndDocumentedBounds) {
    struct Case {
        std::function<std::shared_ptr<Mesh>()> make;
        glm::vec3 size;
        // The plane and the quad have no inside, so the test against the origin is left out for
        // them.
        bool closed;
    };
    const Case cases[] = {
        {[] { return Mesh::Cube(); }, {1, 1, 1}, true},
        {[] { return Mesh::Cube(2.0f); }, {2, 2, 2}, true},
        {[] { return Mesh::Sphere(12); }, {1, 1, 1}, true},
        {[] { return Mesh::Cylinder(12); }, {1, 2, 1}, true},
        {[] { return Mesh::Capsule(12); }, {1, 2, 1}, true},
        {[] { return Mesh::Cone(12); }, {1, 1, 1}, true},
        {[] { return Mesh::Plane(4); }, {10, 0, 10}, false},
        {[] { return Mesh::Quad(); }, {1, 1, 0}, false},
    };
    for (const Case& c : cases) {
        auto m = c.make();
        ExpectOutwardWinding(*m);
        EXPECT_NEAR(m->bounds().size().x, c.size.x, 0.02f) << m->name;
        EXPECT_NEAR(m->bounds().size().y, c.size.y, 0.02f) << m->name;
        EXPECT_NEAR(m->bounds().size().z, c.size.z, 0.02f) << m->name;
        EXPECT_EQ(m->uvs.size(), m->positions.size());
        if (c.closed) {
            // Faces of a shape around the origin point away from it.
            for (size_t t = 0; t < m->indices.size(); t += 3) {
                const glm::vec3 a = m->positions[m->indices[t]];
                const glm::vec3 n =
                    glm::cross(m->positions[m->indices[t + 1]] - a, m->positions[m->indices[t + 2]] - a);
                // The middle of the triangle, seen from the origin, stands for the outward
                // direction. This holds because these shapes are convex and lie around the origin.
                const glm::vec3 mid =
                    (a + m->positions[m->indices[t + 1]] + m->positions[m->indices[t + 2]]) / 3.0f;
                if (glm::length(n) > 1e-9f) {
                    EXPECT_GT(glm::dot(n, mid), 0.0f) << m->name;
                }
            }
        }
    }
    // The quad faces a camera that looks along +Z; the plane faces up.
    EXPECT_EQ(Mesh::Quad()->normals[0], glm::vec3(0, 0, -1));
    EXPECT_EQ(Mesh::Plane()->normals[0], glm::vec3(0, 1, 0));
}

// Parts keep the order in which they were added, so the first vertex is the body's, the one at
// cube->vertexCount() is the head's first and the last belongs to the leg.
TEST(MeshBuilder, CombinesTransformedPartsWithColours) {
    MeshBuilder b;
    auto cube = Mesh::Cube();
    b.Add(cube, {0, 1, 0}, {0, 0, 0}, {2, 1, 1}, colors::red);            // body
    b.Add(*Mesh::Sphere(8), {1.5f, 1.5f, 0}, {0, 0, 0}, glm::vec3(0.5f)); // head, no colour
    b.Add(cube, {-1, 0, 0}, {0, 0, 90}, {1, 1, 1}, colors::blue);         // rotated leg
    const size_t expected = cube->vertexCount() * 2 + Mesh::Sphere(8)->vertexCount();
    auto m = b.Build("animal");
    EXPECT_EQ(m->vertexCount(), expected);
    // Build leaves the builder empty, ready for another mesh.
    EXPECT_EQ(b.vertexCount(), 0u);
    EXPECT_EQ(m->colors.size(), m->vertexCount());
    EXPECT_EQ(m->colors.front(), colors::red);
    // A part added without a colour is filled with white, which keeps one colour for each vertex.
    EXPECT_EQ(m->colors[cube->vertexCount()], colors::white);
    EXPECT_EQ(m->colors.back(), colors::blue);
    ExpectOutwardWinding(*m);
    // The leg reaches -1 - 0.5 = -1.5, as a quarter turn leaves a cube's extent alone. The head
    // has radius 0.25 and reaches 1.5 + 0.25 = 1.75 in both x and y, beyond the body's 1 and 1.5.
    EXPECT_NEAR(m->bounds().min().x, -1.5f, 1e-4f);
    EXPECT_NEAR(m->bounds().max().x, 1.75f, 1e-4f);
    EXPECT_NEAR(m->bounds().max().y, 1.75f, 1e-4f);
}

// A negative scale on one axis reverses the winding, so the corner order has to be swapped or the
// faces would turn against their normals.
TEST(MeshBuilder, MirroredPartsStayOutward) {
    MeshBuilder b;
    b.Add(*Mesh::Cone(8), glm::vec3(0.0f), glm::vec3(0.0f), {-1, 1, 1}); // a left ear made from a right one
    auto m = b.Build();
    ExpectOutwardWinding(*m);
}

// There are three positions, so index 7 condemns the second triangle, and the final 2 is a
// leftover that forms none. One uv for three positions does not match either, so the uvs are
// cleared. Validate returns false when it had to repair something, and true on the repaired mesh.
TEST(Mesh, ValidateDropsBrokenIndices) {
    Mesh m;
    m.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    m.indices = {0, 1, 2, 0, 1, 7, 2};
    m.uvs = {{0, 0}};
    EXPECT_FALSE(m.Validate());
    EXPECT_EQ(m.indices, (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_TRUE(m.uvs.empty());
    EXPECT_TRUE(m.Validate());
}

} // namespace
