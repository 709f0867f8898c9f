/*
 * Checks how renderers share and copy materials, and how materials, shaders and textures answer
 * for missing or bad input. A renderer shows its shared material until material() or materials()
 * is called, which puts its own copy in the slot. From then on sharedMaterial() gives that copy
 * too, until another shared material is assigned. The tests compare pointers to tell a copy from
 * the original, and colours to show that an edit stays in the copy.
 */
#include <gtest/gtest.h>

#include "engine/headless/HeadlessHost.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "support/ScopedScene.h"

using namespace engine;

namespace {

struct MaterialTest : ::testing::Test {
    // Members are built in this order and destroyed in reverse, so the host exists for the whole
    // life of the scene.
    HeadlessHost host{"", 0.1f};
    ScopedScene scene{"materials"};
    MeshRenderer* MakeRenderer(const std::shared_ptr<Material>& m) {
        GameObject* go = scene->CreateGameObject("r");
        go->AddComponent<MeshFilter>()->sharedMesh = Mesh::Cube();
        auto* r = go->AddComponent<MeshRenderer>();
        // Assigned as shared, so no copy exists until a test asks for one.
        r->SetSharedMaterial(m);
        return r;
    }
};

TEST_F(MaterialTest, InstanceIsMadeOnFirstAccessAndLeavesTheSharedOneAlone) {
    auto shared = Material::Create("Standard");
    MeshRenderer* a = MakeRenderer(shared);
    MeshRenderer* b = MakeRenderer(shared);

    auto inst = a->material();
    ASSERT_NE(inst, nullptr);
    EXPECT_NE(inst, shared);
    EXPECT_EQ(a->material(), inst); // the same copy on later calls
    // The copy has replaced the original in the slot, so after material() even sharedMaterial() no
    // longer leads to the original.
    EXPECT_EQ(a->sharedMaterial(), inst);

    inst->SetColor("_Color", Color(0.8f, 0.5f, 0.5f, 0.7f));
    EXPECT_EQ(shared->color, colors::white);
    EXPECT_EQ(b->sharedMaterial(), shared);
    EXPECT_EQ(b->sharedMaterial()->color, colors::white);
}

// Assigning a shared material replaces whatever the slot held, the renderer's own copy included.
// The copy lives on only through the pointers held outside the renderer.
TEST_F(MaterialTest, AssigningASharedMaterialDropsTheInstance) {
    auto original = Material::Create("Standard");
    auto see = Material::Create("Custom/DitherTransparent");
    MeshRenderer* r = MakeRenderer(original);
    auto inst = r->material();
    EXPECT_TRUE(r->HasInstance());

    // The occluder fade: keep the own material, show the shared see-through one, then restore.
    auto kept = r->sharedMaterial();
    r->SetSharedMaterial(see);
    EXPECT_FALSE(r->HasInstance());
    EXPECT_EQ(r->sharedMaterial(), see);
    EXPECT_EQ(r->sharedMaterial()->shaderName(), "Custom/DitherTransparent");
    // The kept pointer is the renderer's own copy, so edits made to it earlier come back with it.
    r->SetSharedMaterial(kept);
    EXPECT_EQ(r->sharedMaterial(), inst);

    // material() after a fresh assignment copies again rather than editing the shared one.
    r->SetSharedMaterial(see);
    EXPECT_NE(r->material(), see);
    EXPECT_EQ(see->shaderName(), "Custom/DitherTransparent");
}

// Each slot gets its own copy on the first call, and later calls return the same ones. material()
// is slot 0 of that list, so the two ways in never make separate copies.
TEST_F(MaterialTest, MaterialsCopiesEverySlotOnce) {
    auto m0 = Material::Create();
    auto m1 = Material::Create("Unlit/Color");
    GameObject* go = scene->CreateGameObject("two");
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetSharedMaterials({m0, m1});
    auto first = r->materials();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_NE(first[0], m0);
    EXPECT_NE(first[1], m1);
    EXPECT_EQ(r->materials(), first);
    EXPECT_EQ(r->material(), first[0]);
}

// With no material there is nothing to copy, so both calls give null and callers have to check.
TEST_F(MaterialTest, RendererWithoutMaterialGivesNone) {
    GameObject* go = scene->CreateGameObject("bare");
    auto* r = go->AddComponent<MeshRenderer>();
    EXPECT_EQ(r->material(), nullptr);
    EXPECT_EQ(r->sharedMaterial(), nullptr);
}

TEST(Material, PropertiesAndFallbacks) {
    // An unknown shader name falls back to Standard and its queue of 2000; a queue set by hand
    // then takes the place of the shader's.
    Material m("No/Such/Shader");
    EXPECT_EQ(m.shaderName(), "Standard");
    EXPECT_EQ(m.renderQueue(), 2000);
    m.SetRenderQueue(3100);
    EXPECT_EQ(m.renderQueue(), 3100);

    // _Color is stored in the color member and _MainTex in mainTexture, so both can be read either
    // way. Other names are looked up as properties, and a colour that was never set reads as
    // clear.
    m.SetColor("_Color", colors::red);
    EXPECT_EQ(m.color, colors::red);
    m.SetColor("_EmissionColor", colors::blue);
    EXPECT_EQ(m.GetColor("_EmissionColor"), colors::blue);
    EXPECT_EQ(m.GetColor("_Missing"), colors::clear);
    m.SetFloat("_Cutoff", 0.25f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Cutoff"), 0.25f);
    // True although no texture is set yet, so code that wants to know about a picture must look at
    // mainTexture.
    EXPECT_TRUE(m.HasProperty("_MainTex"));
    EXPECT_FALSE(m.HasProperty("_Glossiness"));

    // The blink test asks whether a material has a main texture.
    EXPECT_EQ(m.mainTexture, nullptr);
    auto tex = Texture::Solid(2, 2, colors::white);
    m.SetTexture("_MainTex", tex);
    EXPECT_EQ(m.mainTexture, tex);

    // The copy has its own values, so 0.9 in it leaves 0.25 in the original.
    auto copy = m.Clone();
    copy->SetFloat("_Cutoff", 0.9f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Cutoff"), 0.25f);
    EXPECT_EQ(copy->mainTexture, tex); // textures are shared, not copied
}

TEST(Shader, KnownNamesAndQueues) {
    ASSERT_NE(Shader::Find("Custom/DitherTransparent"), nullptr);
    EXPECT_EQ(Shader::Find("Particles")->renderQueue, 3000);
    EXPECT_TRUE(Shader::Find("Particles")->transparent);
    // Find reports an unknown name with null, where the Material constructor falls back to
    // Standard.
    EXPECT_EQ(Shader::Find("Unlit/Nope"), nullptr);
    // Repeated lookups give the same object, so shaders can be compared by pointer.
    EXPECT_EQ(Shader::Find("Standard"), Shader::Find("Standard"));
}

TEST(Texture, PixelsAndBadData) {
    auto t = Texture::Create(3, 2, "t");
    // The last valid pixel of a 3 x 2 texture; x = 3 is already outside.
    t->SetPixel(2, 1, colors::red);
    EXPECT_EQ(t->GetPixel(2, 1), colors::red);
    EXPECT_EQ(t->GetPixel(3, 0), colors::clear); // outside reads clear
    t->SetPixel(-1, 0, colors::blue);            // outside writes are ignored
    const auto before = t->revision();
    // A 4 x 4 picture needs 4 * 4 * 4 = 64 bytes and gets 10. The texture shrinks to 1 x 1, and
    // its revision still rises so that the change is noticed.
    t->SetPixels(4, 4, std::vector<uint8_t>(10, 0)); // wrong size
    EXPECT_EQ(t->width(), 1);
    EXPECT_EQ(t->height(), 1);
    EXPECT_GT(t->revision(), before);
    EXPECT_NE(Texture::Create(1, 1)->id(), t->id());
}

} // namespace
