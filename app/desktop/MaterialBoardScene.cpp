/*
 * Lays out seven flat boards before a fixed orthographic camera, each showing one material case:
 * texture, dithering, plain colour, light angle or fog. The helpers make the boards and their
 * materials, and the builder passed at registration sets light, fog and camera so that the cases
 * stay apart. Nothing in it moves, so the picture depends only on the values set here.
 */
#include "app/desktop/MaterialBoardScene.h"

#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/app/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"

namespace app {

namespace {

using namespace engine;

// Nearer than the fog's start at 20, so boards at this depth keep their own colour.
constexpr float kBoardDepth = 10.0f;
// Shared by the light and the two turned boards; the lighting cases hold only while all three use
// the same angle.
constexpr float kTurnDegrees = 50.0f;

GameObject* Board(Scene& s, const std::string& name, std::shared_ptr<Material> m, const glm::vec3& pos,
                  float yawDegrees = 0.0f) {
    GameObject* go = s.CreateGameObject(name);
    go->transform()->SetPosition(pos);
    go->transform()->SetRotation(glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)));
    // Boards are 3 by 2 units. Placed at x = ±1.8, a pair facing the camera reaches from 0.3 to
    // 3.3 on each side, leaving a gap of 0.6.
    go->transform()->SetLocalScale({3.0f, 2.0f, 1.0f});
    go->AddComponent<MeshFilter>()->SetMesh(Mesh::Quad());
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(m));
    return go;
}

// Returns a new material each time, so callers can add a texture or a shader value without
// affecting another board.
std::shared_ptr<Material> Plain(const Color& c, const std::string& shader = "Standard") {
    auto m = Material::Create(shader);
    m->color = c;
    return m;
}

std::shared_ptr<Material> Dithered(const Color& c, std::shared_ptr<Texture> texture = nullptr) {
    auto m = Plain(c, "Custom/DitherTransparent");
    m->SetFloat("_Alpha", 0.5f);
    m->mainTexture = std::move(texture);
    return m;
}

} // namespace

void RegisterMaterialBoardScene() {
    SceneManager::Register(
        kMaterialBoardSceneName,
        [](Scene& s) {
            s.Build([&s]() -> GameObject* {
                RenderSettings::Reset();
                RenderSettings::ambientLight = {0.4f, 0.4f, 0.4f, 1.0f};
                RenderSettings::fog = true;
                // Magenta appears on no board, so any trace of fog stands out.
                RenderSettings::fogColor = {1.0f, 0.0f, 1.0f, 1.0f};
                RenderSettings::fogStartDistance = 20.0f;
                RenderSettings::fogEndDistance = 30.0f;

                GameObject* camGo = s.CreateGameObject("Main Camera");
                camGo->tag = "MainCamera";
                auto* cam = camGo->AddComponent<Camera>();
                cam->orthographic = true;
                // Half the visible height: y runs from -6.67 to 6.67, and the boards span -6 to 5.
                // In a 375x667 window the half width is about 3.75, enough for the 3.3 needed.
                cam->orthographicSize = 6.67f;
                cam->clearFlags = CameraClearFlags::SolidColor;
                cam->backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};

                // The light travels the way the turned board's back faces, so that board takes it
                // full on, the boards facing the camera at 50 degrees, and the board turned the
                // other way not at all.
                const glm::quat toLight = glm::angleAxis(glm::radians(kTurnDegrees), glm::vec3(0, 1, 0));
                // By the cosine of the angle, the turned board gets full light, those facing the
                // camera about 0.64, and at 100 degrees the cosine is negative, leaving ambient
                // light only.
                GameObject* sun = s.CreateGameObject("Directional Light");
                sun->transform()->SetRotation(toLight);
                auto* light = sun->AddComponent<Light>();
                light->color = {1.0f, 1.0f, 1.0f, 1.0f};
                light->intensity = 1.0f;

                auto split = Texture::Create(2, 1, "RedBlue");
                // Without smoothing between the two pixels, the board is half red and half blue
                // with a sharp edge.
                split->filterMode = FilterMode::Point;
                split->SetPixel(0, 0, {1.0f, 0.1f, 0.1f, 1.0f});
                split->SetPixel(1, 0, {0.1f, 0.1f, 1.0f, 1.0f});
                split->Apply();
                // White, so the tint leaves the texture's colours as they are; the dithered board
                // uses the same texture for comparison.
                auto textured = Plain({1, 1, 1, 1});
                textured->mainTexture = split;

                Board(s, "Textured", textured, {-1.8f, 4.0f, kBoardDepth});
                Board(s, "TexturedDithered", Dithered({1, 1, 1, 1}, split), {1.8f, 4.0f, kBoardDepth});
                Board(s, "Dithered", Dithered({0.1f, 1.0f, 0.1f, 1.0f}), {-1.8f, 1.5f, kBoardDepth});
                Board(s, "Plain", Plain({1.0f, 0.9f, 0.1f, 1.0f}), {1.8f, 1.5f, kBoardDepth});
                Board(s, "FacingLight", Plain({1, 1, 1, 1}), {-1.8f, -2.0f, kBoardDepth}, kTurnDegrees);
                Board(s, "FacingAway", Plain({1, 1, 1, 1}), {1.8f, -2.0f, kBoardDepth}, -kTurnDegrees);
                // At depth 40, past the fog's end at 30, the white board takes on the fog colour
                // entirely. The orthographic view still shows it as large as the others.
                Board(s, "Fogged", Plain({1, 1, 1, 1}), {0.0f, -5.0f, 40.0f});
                return camGo;
            });
        },
        false);
}

} // namespace app
