/*
 * Assembles small low-poly item meshes out of spheres, cylinders, cones and cubes. Each part goes
 * into a MeshBuilder with a position, a rotation in degrees, a scale and a colour, and the builder
 * then turns the parts into one named mesh. The functions don't call each other and keep no state:
 * a call runs its whole assembly again, so a caller that wants to share a mesh must hold on to the
 * returned pointer. What they have in common is the palette below. Arguments vary the look in two
 * places, the mushroom's cap and dots and the ore's crystals.
 */
#include "content/items/ItemModels.h"

#include <glm/glm.hpp>

#include "engine/render/MeshBuilder.h"

namespace content::item_models {

namespace {
using engine::Color;
using engine::Mesh;
using engine::MeshBuilder;

// One palette serves several models, so changing an entry recolours all its users: kStraw, for
// instance, is also the binding of the spear, the guard of the sword and the bands around
// HomeMeat.
const Color kBark{0.45f, 0.28f, 0.13f, 1.0f};
const Color kBarkLight{0.62f, 0.45f, 0.26f, 1.0f};
const Color kStone{0.56f, 0.56f, 0.58f, 1.0f};
const Color kStoneDark{0.40f, 0.40f, 0.43f, 1.0f};
const Color kStraw{0.92f, 0.80f, 0.36f, 1.0f};
const Color kStrawDark{0.72f, 0.58f, 0.20f, 1.0f};
const Color kWhite{0.95f, 0.93f, 0.88f, 1.0f};
const Color kMeat{0.72f, 0.25f, 0.18f, 1.0f};
} // namespace

std::shared_ptr<Mesh> Straw() {
    MeshBuilder b;
    const auto cyl = Mesh::Cylinder(8);
    // A bundle of stalks lying down, tied in the middle.
    for (int i = 0; i < 7; ++i) {
        // The seven stalks are centred on x = 0 and fan out evenly: i = 0 gives x = -0.15 and tilt
        // = -12, i = 3 gives 0 and 0, i = 6 gives 0.15 and 12.
        const float x = -0.15f + 0.05f * static_cast<float>(i);
        const float tilt = -12.0f + 4.0f * static_cast<float>(i);
        // The height cycles with i % 3 through 0.08, 0.11 and 0.14, so neighbouring stalks don't
        // lie in one flat row. Even stalks are dark, odd ones light.
        b.Add(cyl, {x, 0.08f + 0.03f * static_cast<float>(i % 3), 0.0f}, {90.0f, tilt, 0.0f},
              {0.05f, 0.45f, 0.05f}, i % 2 ? kStraw : kStrawDark);
    }
    b.Add(cyl, {0.0f, 0.1f, 0.0f}, {0.0f, 0.0f, 90.0f}, {0.2f, 0.22f, 0.2f}, kStrawDark);
    return b.Build("Wara");
}

std::shared_ptr<Mesh> Stone() {
    MeshBuilder b;
    const auto s = Mesh::Sphere(12);
    b.Add(s, {0.0f, 0.16f, 0.0f}, {0.0f, 20.0f, 10.0f}, {0.55f, 0.34f, 0.45f}, kStone);
    b.Add(s, {0.12f, 0.24f, 0.05f}, {0.0f, 0.0f, 30.0f}, {0.22f, 0.14f, 0.2f}, kStoneDark);
    return b.Build("Stone");
}

std::shared_ptr<Mesh> Branch() {
    MeshBuilder b;
    const auto cyl = Mesh::Cylinder(8);
    b.Add(cyl, {0.0f, 0.06f, 0.0f}, {0.0f, 0.0f, 90.0f}, {0.08f, 0.7f, 0.08f}, kBark);
    b.Add(cyl, {0.2f, 0.06f, 0.12f}, {0.0f, -40.0f, 90.0f}, {0.05f, 0.22f, 0.05f}, kBark);
    b.Add(Mesh::Sphere(8), {0.34f, 0.08f, 0.22f}, {}, {0.12f, 0.08f, 0.12f}, Color(0.3f, 0.6f, 0.2f, 1.0f));
    return b.Build("Branch");
}

std::shared_ptr<Mesh> BigWood() {
    MeshBuilder b;
    const auto cyl = Mesh::Cylinder(14);
    b.Add(cyl, {0.0f, 0.28f, 0.0f}, {0.0f, 0.0f, 90.0f}, {0.55f, 0.7f, 0.55f}, kBark);
    // The pale discs mark the cut ends. Their 0.48 width is less than the trunk's 0.55, which
    // leaves a ring of bark around them, and they must move along x if the trunk's length changes.
    b.Add(cyl, {0.71f, 0.28f, 0.0f}, {0.0f, 0.0f, 90.0f}, {0.48f, 0.02f, 0.48f}, kBarkLight);
    b.Add(cyl, {-0.71f, 0.28f, 0.0f}, {0.0f, 0.0f, 90.0f}, {0.48f, 0.02f, 0.48f}, kBarkLight);
    return b.Build("BigWood");
}

std::shared_ptr<Mesh> StoneBlock() {
    MeshBuilder b;
    const auto cube = Mesh::Cube();
    b.Add(cube, {0.0f, 0.18f, 0.0f}, {0.0f, 15.0f, 0.0f}, {0.5f, 0.36f, 0.4f}, kStone);
    // The cone is centred at y = 0.36, the block's centre of 0.18 plus half its height of 0.36,
    // and repeats the 15 degree yaw so both shapes stay aligned.
    b.Add(Mesh::Cone(6), {0.0f, 0.36f, 0.0f}, {0.0f, 15.0f, 0.0f}, {0.4f, 0.32f, 0.34f}, kStoneDark);
    return b.Build("StoneBlock");
}

std::shared_ptr<Mesh> Mushroom(const Color& _cap, bool _dots) {
    MeshBuilder b;
    b.Add(Mesh::Cylinder(10), {0.0f, 0.14f, 0.0f}, {}, {0.12f, 0.14f, 0.12f}, kWhite);
    b.Add(Mesh::Sphere(14), {0.0f, 0.3f, 0.0f}, {}, {0.44f, 0.24f, 0.44f}, _cap);
    if (_dots)
        for (int i = 0; i < 5; ++i) {
            // Five steps of 72 degrees close the circle, so another number of dots needs another
            // step. For i = 1 the dot lands at about x = 0.04, z = 0.12.
            const float a = glm::radians(72.0f * static_cast<float>(i));
            b.Add(Mesh::Sphere(6), {0.13f * glm::cos(a), 0.39f, 0.13f * glm::sin(a)}, {}, glm::vec3(0.06f), kWhite);
        }
    return b.Build("Mushroom");
}

std::shared_ptr<Mesh> Jewel() {
    MeshBuilder b;
    // The loop below takes one colour per shard, so this list and the bound of 6 must change
    // together; a larger bound alone would read past the end of the array.
    const Color rainbow[] = {{0.95f, 0.2f, 0.2f, 1.0f}, {0.98f, 0.6f, 0.1f, 1.0f}, {0.95f, 0.9f, 0.2f, 1.0f},
                             {0.2f, 0.85f, 0.3f, 1.0f}, {0.2f, 0.5f, 0.95f, 1.0f}, {0.6f, 0.3f, 0.9f, 1.0f}};
    const auto cube = Mesh::Cube();
    for (int i = 0; i < 6; ++i) {
        // The position on the ring and the shard's yaw advance by the same 60 degrees: i = 1
        // stands at x = 0.06, z about 0.104, with a yaw of 60.
        const float a = glm::radians(60.0f * static_cast<float>(i));
        b.Add(cube, {0.12f * glm::cos(a), 0.2f, 0.12f * glm::sin(a)}, {45.0f, 60.0f * static_cast<float>(i), 35.0f},
              {0.14f, 0.3f, 0.14f}, rainbow[i]);
    }
    b.Add(cube, {0.0f, 0.28f, 0.0f}, {45.0f, 0.0f, 45.0f}, glm::vec3(0.18f), Color(1.0f, 1.0f, 1.0f, 1.0f));
    return b.Build("Jewel");
}

std::shared_ptr<Mesh> Ore(const Color& _color) {
    MeshBuilder b;
    const auto s = Mesh::Sphere(8);
    const auto cube = Mesh::Cube();
    // Crystals of the ore's colour growing from a grey rock.
    b.Add(s, {0.0f, 0.1f, 0.0f}, {}, {0.45f, 0.22f, 0.4f}, kStoneDark);
    // The caller's colour goes to the three crystals and not to the rock, so ores of different
    // kinds differ by their crystals alone.
    b.Add(cube, {0.0f, 0.3f, 0.0f}, {10.0f, 30.0f, 12.0f}, {0.14f, 0.42f, 0.14f}, _color);
    b.Add(cube, {0.12f, 0.24f, 0.06f}, {0.0f, 10.0f, -30.0f}, {0.1f, 0.3f, 0.1f}, _color);
    b.Add(cube, {-0.11f, 0.22f, -0.05f}, {20.0f, 50.0f, 28.0f}, {0.1f, 0.26f, 0.1f}, _color);
    return b.Build("Ore");
}

std::shared_ptr<Mesh> Apple() {
    MeshBuilder b;
    b.Add(Mesh::Sphere(14), {0.0f, 0.2f, 0.0f}, {}, {0.4f, 0.36f, 0.4f}, Color(0.85f, 0.1f, 0.12f, 1.0f));
    b.Add(Mesh::Cylinder(6), {0.0f, 0.42f, 0.0f}, {0.0f, 0.0f, 10.0f}, {0.03f, 0.1f, 0.03f}, kBark);
    b.Add(Mesh::Sphere(6), {0.06f, 0.44f, 0.0f}, {0.0f, 0.0f, -30.0f}, {0.12f, 0.03f, 0.06f},
          Color(0.25f, 0.65f, 0.2f, 1.0f));
    return b.Build("Apple");
}

std::shared_ptr<Mesh> Meat() {
    MeshBuilder b;
    // The classic bone-in joint: a fat body and a white bone with knobs.
    b.Add(Mesh::Sphere(14), {0.05f, 0.18f, 0.0f}, {0.0f, 0.0f, 90.0f}, {0.34f, 0.5f, 0.34f}, kMeat);
    b.Add(Mesh::Cylinder(8), {-0.3f, 0.18f, 0.0f}, {0.0f, 0.0f, 90.0f}, {0.07f, 0.2f, 0.07f}, kWhite);
    // The two knobs sit 0.04 above and below the bone's axis at y = 0.18, which gives the bone its
    // forked end.
    b.Add(Mesh::Sphere(8), {-0.5f, 0.22f, 0.0f}, {}, glm::vec3(0.1f), kWhite);
    b.Add(Mesh::Sphere(8), {-0.5f, 0.14f, 0.0f}, {}, glm::vec3(0.1f), kWhite);
    return b.Build("Meat");
}

std::shared_ptr<Mesh> HomeMeat() {
    MeshBuilder b;
    b.Add(Mesh::Cube(), {0.0f, 0.15f, 0.0f}, {}, {0.5f, 0.3f, 0.34f}, Color(0.45f, 0.2f, 0.12f, 1.0f));
    // The bands are 0.02 larger than the block in height and depth, so they stand out by 0.01 on
    // each side. With equal sizes the faces would coincide and flicker.
    b.Add(Mesh::Cube(), {0.12f, 0.15f, 0.0f}, {}, {0.06f, 0.32f, 0.36f}, kStraw);
    b.Add(Mesh::Cube(), {-0.12f, 0.15f, 0.0f}, {}, {0.06f, 0.32f, 0.36f}, kStraw);
    return b.Build("HomeMeat");
}

std::shared_ptr<Mesh> FirePlace() {
    MeshBuilder b;
    const auto s = Mesh::Sphere(8);
    for (int i = 0; i < 8; ++i) {
        // Eight stones at 45 degree steps make a full ring of radius 0.45; i = 1 lies at x and z
        // of about 0.318.
        const float a = glm::radians(45.0f * static_cast<float>(i));
        b.Add(s, {0.45f * glm::cos(a), 0.06f, 0.45f * glm::sin(a)}, {}, {0.18f, 0.12f, 0.16f}, kStone);
    }
    for (int i = 0; i < 3; ++i)
        b.Add(Mesh::Cylinder(8), {0.0f, 0.15f, 0.0f}, {70.0f, 60.0f * static_cast<float>(i), 0.0f},
              {0.08f, 0.32f, 0.08f}, kBark);
    b.Add(Mesh::Cone(10), {0.0f, 0.35f, 0.0f}, {}, {0.3f, 0.5f, 0.3f}, Color(1.0f, 0.55f, 0.1f, 1.0f));
    b.Add(Mesh::Cone(10), {0.0f, 0.3f, 0.0f}, {}, {0.18f, 0.35f, 0.18f}, Color(1.0f, 0.9f, 0.3f, 1.0f));
    return b.Build("FirePlace");
}

std::shared_ptr<Mesh> Pitfall() {
    MeshBuilder b;
    b.Add(Mesh::Cylinder(18), {0.0f, 0.02f, 0.0f}, {}, {1.0f, 0.04f, 1.0f}, Color(0.18f, 0.12f, 0.08f, 1.0f));
    // Subtracting 2 makes the middle stalk straight: i = 0 lies at x = -0.3 turned by -20 degrees,
    // i = 2 at 0 with no turn, i = 4 at 0.3 turned by 20.
    for (int i = 0; i < 5; ++i)
        b.Add(Mesh::Cylinder(6), {-0.3f + 0.15f * static_cast<float>(i), 0.06f, 0.0f},
              {90.0f, 10.0f * static_cast<float>(i - 2), 0.0f}, {0.05f, 0.45f, 0.05f}, kStraw);
    return b.Build("Pitfall");
}

std::shared_ptr<Mesh> Spear() {
    MeshBuilder b;
    b.Add(Mesh::Cylinder(8), {0.0f, 0.6f, 0.0f}, {}, {0.06f, 0.8f, 0.06f}, kBark);
    b.Add(Mesh::Cone(6), {0.0f, 1.42f, 0.0f}, {}, {0.14f, 0.34f, 0.1f}, kStone);
    b.Add(Mesh::Cylinder(8), {0.0f, 1.28f, 0.0f}, {}, {0.08f, 0.06f, 0.08f}, kStraw);
    return b.Build("Spear");
}

std::shared_ptr<Mesh> StoneSword() {
    MeshBuilder b;
    const auto cube = Mesh::Cube();
    // The handle reaches below the origin while the blade rises above it, so y = 0 lies close to
    // the guard. The weapon colliders in ItemTemplates.cpp are placed from the same origin and
    // have to follow if the sword is shifted.
    b.Add(Mesh::Cylinder(8), {0.0f, -0.2f, 0.0f}, {}, {0.07f, 0.2f, 0.07f}, kBark);
    b.Add(cube, {0.0f, 0.02f, 0.0f}, {}, {0.32f, 0.06f, 0.1f}, kStraw);
    // The blade starts at 0.55 - 0.5 = 0.05, the top of the guard. The chips below use x = 0.09,
    // half the blade's width of 0.18, and must follow if it gets wider or narrower.
    b.Add(cube, {0.0f, 0.55f, 0.0f}, {}, {0.18f, 1.0f, 0.06f}, kStone);
    b.Add(Mesh::Cone(4), {0.0f, 1.15f, 0.0f}, {0.0f, 45.0f, 0.0f}, {0.16f, 0.22f, 0.06f}, kStoneDark);
    // Chipped edges.
    for (int i = 0; i < 3; ++i)
        b.Add(cube, {0.09f, 0.25f + 0.3f * static_cast<float>(i), 0.0f}, {0.0f, 0.0f, 45.0f}, {0.06f, 0.06f, 0.05f},
              kStoneDark);
    return b.Build("StoneSword");
}

} // namespace content::item_models
