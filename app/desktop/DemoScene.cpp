/*
 * Builds a small 3D world with a canvas over it, entirely in code, when the registered scene is
 * loaded. The world comes first, then the player with its sound and controls, and last the UI,
 * which needs those controls to store its label and gauge in them. From then on the per-frame
 * updates move the runner and the player and turn the gauge, while button clicks reach the
 * controls through a listener. Clips and the ring image are computed rather than loaded from
 * files.
 */
#include "app/desktop/DemoScene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/app/SceneManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

namespace app {

namespace {

using namespace engine;

// Makes a new material on each call, so changing the colour of one object later does not tint the
// others, even though renderers take it as a shared material. The mesh pointer is moved into the
// filter.
GameObject* Primitive(Scene& s, const std::string& name, std::shared_ptr<Mesh> mesh, const Color& color,
                      const glm::vec3& pos, const glm::vec3& scale, const std::string& shader = "Standard") {
    GameObject* go = s.CreateGameObject(name);
    go->transform()->SetPosition(pos);
    go->transform()->SetLocalScale(scale);
    go->AddComponent<MeshFilter>()->SetMesh(std::move(mesh));
    auto mat = Material::Create(shader);
    mat->color = color;
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(mat);
    return go;
}

// Spins its object and moves it on a circle, so trails and the frame loop are visible.
class Orbit : public Component {
public:
    float radius = 2.0f;
    float speed = 1.5f;
    glm::vec3 centre{0.0f};

protected:
    void Update() override {
        // The position follows from the absolute time, so the path does not depend on the frame
        // rate and cannot drift; at speed 1.5 a lap takes 2π / 1.5, about 4.2 s. The spin is added
        // up per frame instead, at 90 degrees a second.
        const float a = Time::time * speed;
        transform()->SetPosition(centre + glm::vec3(std::cos(a) * radius, 0.0f, std::sin(a) * radius));
        transform()->Rotate({0.0f, 90.0f * Time::deltaTime, 0.0f});
    }
};

// A short rising blip for taps.
std::shared_ptr<AudioClip> Blip() {
    // An eighth of a second: 22050 / 8 gives 2756 samples.
    constexpr int rate = 22050;
    std::vector<float> samples(rate / 8);
    for (size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        // f climbs from 660 to 1560 over the clip, but it is multiplied by t again in the sine, so
        // the pitch heard rises twice as fast, to about 2460 Hz at the end. The last factor fades
        // the volume linearly to nearly zero, so the sound does not end in a click.
        const float f = 660.0f + 900.0f * t * 8.0f;
        samples[i] = 0.6f * std::sin(6.2831853f * f * t) * (1.0f - static_cast<float>(i) / samples.size());
    }
    return AudioClip::Create("Blip", rate, std::move(samples));
}

// Two seconds of a quiet two-note pad that loops without a seam.
std::shared_ptr<AudioClip> Pad() {
    constexpr int rate = 22050;
    // The loop is seamless because both notes complete whole cycles in two seconds: 220 Hz makes
    // 440 and 330 Hz makes 660. Changing a note or the length has to keep that true, or each
    // repeat clicks. Two sines at 0.15 stay within 0.3 of full scale.
    std::vector<float> samples(rate * 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        samples[i] = 0.15f * (std::sin(6.2831853f * 220.0f * t) + std::sin(6.2831853f * 330.0f * t));
    }
    return AudioClip::Create("Pad", rate, std::move(samples));
}

// Moves the player stand-in with the arrow keys and shows the last tap on the label.
class DemoControls : public Component {
public:
    // BuildUi fills in both references after the component is added; until then they are empty, so
    // each use tests them first.
    Ref<ui::Text> label;
    Ref<ui::Image> ring;
    // Computed once with the component and reused for each tap.
    std::shared_ptr<AudioClip> blip = Blip();
    int taps = 0;

    // Runs from the start button's click listener. The sound goes through the AudioSource on the
    // same object, the one that also holds the music; without one the tap is still counted and
    // shown.
    void Tapped() {
        ++taps;
        if (auto* sound = GetComponent<AudioSource>()) sound->PlayOneShot(blip, 1.0f);
        if (label) label->text = "タップ <color=#ffdd33>" + std::to_string(taps) + "</color> 回";
    }

protected:
    void Update() override {
        // Opposite keys cancel out. The vector is not normalised, so one key moves at 4 units a
        // second and two at right angles at about 5.7. Scaling by the frame's time keeps the speed
        // the same at any frame rate.
        glm::vec3 move{0.0f};
        if (Input::GetKey(KeyCode::LeftArrow)) move.x -= 1.0f;
        if (Input::GetKey(KeyCode::RightArrow)) move.x += 1.0f;
        if (Input::GetKey(KeyCode::UpArrow)) move.z += 1.0f;
        if (Input::GetKey(KeyCode::DownArrow)) move.z -= 1.0f;
        transform()->Translate(move * 4.0f * Time::deltaTime);
        // Fills the gauge once every 4 seconds and starts over: at 5 s, 1.25 wraps to 0.25.
        if (ring) ring->SetFillAmount(std::fmod(Time::time * 0.25f, 1.0f));
    }
};

// A white ring on clear, for the day gauge.
std::shared_ptr<Texture> RingTexture(int size) {
    auto tex = Texture::Create(size, size, "Ring");
    const float r = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distance from the texture's centre to the pixel's centre, in units of the radius: 1
            // touches the middle of each side, and the corners lie beyond it.
            const float d =
                std::hypot(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r) / r;
            // The two terms are the distances in pixels to the outer and inner edge; the smaller
            // one, clamped, gives a one-pixel soft rim on both. At size 128, r is 64: d = 0.8
            // gives 12.8 and 11.5, so fully opaque, while the hole at d below 0.62 and the corners
            // go negative and become clear.
            const float a = std::clamp(std::min((1.0f - d) * r, (d - 0.62f) * r), 0.0f, 1.0f);
            tex->SetPixel(x, y, {1, 1, 1, a});
        }
    tex->Apply();
    return tex;
}

GameObject* UiBox(Scene& s, const std::string& name, Transform* parent, glm::vec2 anchor, glm::vec2 pos,
                  glm::vec2 size, const Color& color) {
    GameObject* go = s.CreateUIObject(name, parent);
    auto* rt = go->rectTransform();
    // With both anchors on one point, sizeDelta is the size itself and pos is the offset from that
    // point of the parent. Anchors set apart would make sizeDelta relative to the parent's size.
    rt->anchorMin = rt->anchorMax = anchor;
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(pos);
    go->AddComponent<ui::Image>()->color = color;
    return go;
}

ui::Text* Label(Scene& s, const std::string& name, Transform* parent, const std::string& text, int size,
                const Color& color) {
    GameObject* go = s.CreateUIObject(name, parent);
    // Fills the parent, so the alignment set below centres the text within the parent's box.
    go->rectTransform()->Stretch();
    auto* t = go->AddComponent<ui::Text>();
    t->text = text;
    t->fontSize = size;
    t->color = color;
    t->alignment = TextAnchor::MiddleCenter;
    return t;
}

void BuildWorld(Scene& s) {
    // The settings are static and outlive a scene, so they go back to their defaults before this
    // scene sets its own; otherwise values from the scene before could show through.
    RenderSettings::Reset();
    RenderSettings::ambientLight = {0.45f, 0.47f, 0.52f, 1.0f};
    RenderSettings::skyboxColor = ColorFromBytes(170, 215, 245);
    RenderSettings::skyboxTopColor = ColorFromBytes(70, 140, 220);
    RenderSettings::fog = true;
    // The same colour as skyboxColor above, so distant parts of the sea fade into the sky instead
    // of ending in a visible edge. Change the two together.
    RenderSettings::fogColor = ColorFromBytes(170, 215, 245);
    RenderSettings::fogStartDistance = 25.0f;
    RenderSettings::fogEndDistance = 70.0f;

    GameObject* cam = s.CreateGameObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->SetPosition({0.0f, 9.0f, -12.0f});
    // From a height of 9, a view tilted 35 degrees down meets the ground 9 / tan 35, about 12.9
    // units ahead, near z = 0.9, so the objects around the origin sit mid-screen.
    cam->transform()->SetLocalEulerAngles({35.0f, 0.0f, 0.0f});
    cam->AddComponent<Camera>()->fieldOfView = 50.0f;

    GameObject* sun = s.CreateGameObject("Directional Light");
    sun->transform()->SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
    auto* light = sun->AddComponent<Light>();
    light->color = ColorFromBytes(255, 244, 214);
    light->intensity = 1.0f;

    Primitive(s, "Sea", Mesh::Plane(4), ColorFromBytes(40, 110, 200), {0, -0.6f, 0}, {12, 1, 12});
    Primitive(s, "Island", Mesh::Cylinder(32), ColorFromBytes(90, 180, 80), {0, -0.5f, 3}, {14, 0.5f, 14});
    Primitive(s, "Crate", Mesh::Cube(), ColorFromBytes(220, 60, 50), {-3, 0.5f, 1}, {1.5f, 1.5f, 1.5f});
    Primitive(s, "Ball", Mesh::Sphere(24), ColorFromBytes(245, 245, 240), {3, 0.8f, 2}, {1.6f, 1.6f, 1.6f});
    Primitive(s, "Tree", Mesh::Cone(16), ColorFromBytes(30, 120, 50), {0, 1.5f, 6}, {2.5f, 3.5f, 2.5f},
              "Custom/DitherTransparent");
    Primitive(s, "Marker", Mesh::Capsule(16), ColorFromBytes(255, 200, 40), {0, 1.0f, 0}, {0.6f, 0.5f, 0.6f},
              "Unlit/Color");

    GameObject* runner =
        Primitive(s, "Runner", Mesh::Cube(0.5f), ColorFromBytes(60, 60, 220), {2, 1.5f, 3}, {1, 1, 1});
    auto* orbit = runner->AddComponent<Orbit>();
    // Orbit writes the position outright, so the runner's place from the Primitive call above
    // lasts only until the first update; the centre has to be given here.
    orbit->centre = {0, 1.5f, 3};
    orbit->radius = 3.5f;
    auto* trail = runner->AddComponent<TrailRenderer>();
    trail->time = 0.8f;
    trail->startWidth = 0.4f;
    trail->startColor = ColorFromBytes(255, 255, 255, 220);
    trail->SetSharedMaterial(Material::Create("Particles"));

    GameObject* sparks = s.CreateGameObject("Sparks");
    sparks->transform()->SetPosition({-3, 1.5f, 1});
    // Turns the emitter's forward axis upwards, so the sparks rise from above the crate, which
    // stands at the same x and z.
    sparks->transform()->SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    auto* ps = sparks->AddComponent<ParticleSystem>();
    ps->main.startLifetime = {0.6f, 1.2f};
    ps->main.startSpeed = {2.0f, 4.0f};
    ps->main.startSize = {0.3f, 0.6f};
    ps->main.startColor = MinMaxColor(ColorFromBytes(255, 230, 80), ColorFromBytes(255, 120, 30));
    ps->main.gravityModifier = 0.5f;
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    // With lifetimes from 0.6 to 1.2 s, 40 a second keeps roughly 24 to 48 sparks alive.
    ps->emission.rateOverTime = 40.0f;
    ps->shape.angle = 20.0f;
    ps->shape.radius = 0.3f;
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.end = {1, 1, 1, 0};
    // A fixed seed makes the sparks repeat from run to run, so that pictures of the scene can be
    // compared.
    ps->randomSeed = 7;

    GameObject* sign = s.CreateGameObject("Sign");
    sign->transform()->SetPosition({2.2f, 2.8f, 2});
    auto* tm = sign->AddComponent<TextMesh>();
    tm->text = "ようこそ";
    tm->fontSize = 60;
    tm->characterSize = 0.12f;
    tm->color = ColorFromBytes(255, 80, 80);
    tm->billboard = true;
}

// Besides building the canvas, stores the gauge and the button's label in controls, so the
// component must already exist. The positions are offsets from the anchor, which is why boxes at
// the top have a negative y and those at the bottom a positive one.
void BuildUi(Scene& s, DemoControls* controls) {
    GameObject* canvasGo = s.CreateUIObject("Canvas");
    canvasGo->AddComponent<ui::Canvas>();
    auto* scaler = canvasGo->AddComponent<ui::CanvasScaler>();
    // At 0 the scale follows the screen's width alone, so a taller window gains room between the
    // top and bottom groups instead of larger boxes.
    scaler->matchWidthOrHeight = 0.0f;
    Transform* canvas = canvasGo->transform();

    GameObject* header =
        UiBox(s, "Header", canvas, {0.5f, 1.0f}, {0, -70}, {750, 140}, ColorFromBytes(20, 30, 60, 200));
    Label(s, "Title", header->transform(), "デモ島 — 剣と冒険", 44, colors::white);

    GameObject* gauge =
        UiBox(s, "DayGauge", canvas, {1.0f, 1.0f}, {-90, -230}, {120, 120}, ColorFromBytes(255, 210, 60));
    auto* ring = gauge->GetComponent<ui::Image>();
    ring->type = ui::Image::Type::Filled;
    ring->fillMethod = ui::Image::FillMethod::Radial360;
    ring->fillOrigin = static_cast<int>(ui::Image::Origin360::Top);
    ring->sprite = RingTexture(128);
    // Only a starting value: DemoControls::Update overwrites it every frame through the reference
    // stored below.
    ring->SetFillAmount(0.6f);
    controls->ring = ring;

    GameObject* bar =
        UiBox(s, "HpBack", canvas, {0.0f, 1.0f}, {200, -230}, {320, 36}, ColorFromBytes(30, 30, 30, 200));
    // Centred in a back of 320 by 36, this leaves a rim of 4 units on every side; filled to 0.7 it
    // shows about 218 of its 312 units.
    GameObject* fill =
        UiBox(s, "HpFill", bar->transform(), {0.5f, 0.5f}, {0, 0}, {312, 28}, ColorFromBytes(80, 220, 90));
    auto* fillImg = fill->GetComponent<ui::Image>();
    fillImg->type = ui::Image::Type::Filled;
    fillImg->fillMethod = ui::Image::FillMethod::Horizontal;
    fillImg->SetFillAmount(0.7f);

    // A clipped panel: the long text is cut at the panel's edge.
    GameObject* panel =
        UiBox(s, "Panel", canvas, {0.5f, 0.0f}, {0, 420}, {560, 120}, ColorFromBytes(255, 255, 255, 230));
    panel->AddComponent<ui::Mask>();
    // The group's alpha also applies to the note inside and multiplies with the panel's own: 230 /
    // 255 times 0.9 is about 0.81.
    panel->AddComponent<ui::CanvasGroup>()->alpha = 0.9f;
    ui::Text* note = Label(s, "Note", panel->transform(), "", 30, ColorFromBytes(40, 40, 40));
    note->gameObject()->rectTransform()->Stretch();
    // On stretched anchors a negative size is an inset: the text area is 530 by 100 inside the 560
    // by 120 panel, 15 units in at the sides and 10 at top and bottom.
    note->gameObject()->rectTransform()->sizeDelta = {-30, -20};
    // Lets the lines run on below the text area, so that it is the mask that cuts them.
    note->verticalOverflow = ui::Text::VerticalWrap::Overflow;
    note->alignment = TextAnchor::UpperLeft;
    note->text =
        "矢印キーで青いカプセルを動かせます。ボタンをタップすると数が増えます。長い文は枠の外で切れます。"
        "ここは見えない行です。ここも見えない行です。";

    GameObject* button =
        UiBox(s, "StartButton", canvas, {0.5f, 0.0f}, {0, 200}, {420, 120}, ColorFromBytes(240, 120, 30));
    auto* b = button->AddComponent<ui::Button>();
    ui::Text* label = Label(s, "Label", button->transform(), "スタート", 48, colors::white);
    label->gameObject()->AddComponent<ui::Outline>()->effectColor = {0, 0, 0, 0.6f};
    // Tapped writes its count here, so the button's caption gives way to the number of taps after
    // the first one.
    controls->label = label;

    // Shows the rewarded-video stand-in and reports what came back.
    GameObject* ad =
        UiBox(s, "VideoButton", canvas, {1.0f, 0.0f}, {-90, 60}, {140, 80}, ColorFromBytes(120, 60, 200));
    ui::Text* adLabel = Label(s, "Label", ad->transform(), "動画", 34, colors::white);
    // The callbacks capture this reference rather than the bare pointer, because they may run
    // after the click has returned; each tests it before touching the label.
    Ref<ui::Text> adText(adLabel);
    ad->AddComponent<ui::Button>()->onClick.AddListener([adText] {
        auto video = Services::Get().rewardedVideo;
        video->Load();
        video->Show(
            [adText] {
                if (adText) adText->text = "報酬";
            },
            [adText] {
                // Closing leaves a reward already shown in place, so a closing callback that
                // follows the reward does not overwrite it.
                if (adText && adText->text != "報酬") adText->text = "閉じた";
            });
    });
    Ref<DemoControls> ctl(controls);
    b->onClick.AddListener([ctl] {
        if (ctl) ctl->Tapped();
    });
}

} // namespace

void RegisterDemoScene() {
    SceneManager::Register(
        kDemoSceneName,
        [](Scene& s) {
            // Runs when the scene is loaded, not at registration, so each load builds fresh
            // objects.
            s.Build([&s]() -> GameObject* {
                BuildWorld(s);
                GameObject* player = Primitive(s, "Player", Mesh::Capsule(16), ColorFromBytes(60, 60, 220),
                                               {0, 1.0f, -2}, {0.8f, 0.8f, 0.8f});
                auto* music = player->AddComponent<AudioSource>();
                music->clip = Pad();
                music->loop = true;
                music->volume = 0.4f;
                // Sits on the same object as the AudioSource, which Tapped looks up there, and is
                // made before BuildUi, which writes into it.
                auto* controls = player->AddComponent<DemoControls>();
                BuildUi(s, controls);
                return player;
            });
        },
        false);
}

} // namespace app
