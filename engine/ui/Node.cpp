/*
 * Builds UI objects in code through chained calls. The constructors create the object, or leave a
 * null pointer when there is no scene, and the chained methods test that pointer first, so a chain
 * on an empty node simply does nothing. Component methods reuse a component already on the object
 * and add one only when it is missing, so repeated calls adjust the same one. A node is just a
 * plain pointer: copies refer to the same object, and dropping a node destroys nothing.
 */
#include "engine/ui/Node.h"

#include "engine/app/Screen.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {

namespace {
// The parent's scene wins over the current one, so a child lands in the same scene as its parent.
GameObject* MakeObject(Transform* parent, std::string name) {
    Scene* scene = parent ? parent->gameObject()->scene() : Scene::Current();
    if (!scene) {
        // Every later call on the node does nothing.
        Log::Error("ui::Node '" + name + "' made without a current scene");
        return nullptr;
    }
    // Only a warning: the object is still created under that parent.
    if (parent && !parent->gameObject()->rectTransform())
        Log::Warn("ui::Node '" + name + "' placed under a non-UI object '" + parent->gameObject()->name +
                  "'");
    return scene->CreateUIObject(std::move(name), parent);
}
} // namespace

Node::Node(Transform* parent, std::string name) : m_obj(MakeObject(parent, std::move(name))) {}
Node::Node(GameObject* parent, std::string name)
    : m_obj(MakeObject(parent ? parent->transform() : nullptr, std::move(name))) {}
// An empty parent node passes on a null pointer, so the new object becomes a root of the current
// scene.
Node::Node(const Node& parent, std::string name) : Node(parent.m_obj, std::move(name)) {}

Node::Node(Scene& scene, std::string name) : m_obj(scene.CreateUIObject(std::move(name))) {}

Node Node::Wrap(GameObject* existing) {
    return Node(existing);
}

Node Node::MakeCanvas(Scene& scene, std::string name, int sortingOrder) {
    Node n(scene.CreateUIObject(std::move(name)));
    auto* canvas = n.m_obj->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    auto* scaler = n.m_obj->AddComponent<CanvasScaler>();
    scaler->matchWidthOrHeight = CanvasScaler::MatchForScreen(Screen::width, Screen::height);
    // Comes last, so that the scaler already has its match value when the canvas refreshes.
    canvas->Refresh();
    return n;
}

Node& Node::Anchors(glm::vec2 min, glm::vec2 max) {
    if (!m_obj) return *this;
    // A wrapped object must have a RectTransform, since the placement calls use rt() directly.
    rt()->anchorMin = min;
    rt()->anchorMax = max;
    return *this;
}

Node& Node::Pivot(float x, float y) {
    if (!m_obj) return *this;
    rt()->pivot = {x, y};
    return *this;
}

Node& Node::Size(float w, float h) {
    if (!m_obj) return *this;
    rt()->sizeDelta = {w, h};
    return *this;
}

Node& Node::Pos(float x, float y) {
    if (!m_obj) return *this;
    rt()->SetAnchoredPosition({x, y});
    return *this;
}

Node& Node::Stretch(float inset) {
    if (!m_obj) return *this;
    rt()->Stretch();
    // With stretched anchors sizeDelta is added to the parent's size, and it covers both sides: an
    // inset of 10 gives -20, so a parent 300 wide leaves 280.
    rt()->sizeDelta = {-2.0f * inset, -2.0f * inset};
    return *this;
}

Node& Node::Scale(float s) {
    if (!m_obj) return *this;
    rt()->SetLocalScale(glm::vec3(s));
    return *this;
}

Node& Node::Active(bool on) {
    if (!m_obj) return *this;
    m_obj->SetActive(on);
    return *this;
}

Node& Node::Image(const glm::vec4& color, std::shared_ptr<const Texture> sprite) {
    if (!m_obj) return *this;
    // Inside Node the bare name Image means this method, so the component needs its namespace.
    auto* img = m_obj->GetComponent<ui::Image>();
    if (!img) img = m_obj->AddComponent<ui::Image>();
    img->color = color;
    // A null sprite keeps the one already set, while Sprite assigns null and so clears it.
    if (sprite) img->sprite = std::move(sprite);
    return *this;
}

Node& Node::Sprite(std::shared_ptr<const Texture> sprite, bool preserveAspect) {
    if (!m_obj) return *this;
    return With<ui::Image>([&](ui::Image& img) {
        img.sprite = std::move(sprite);
        img.preserveAspect = preserveAspect;
    });
}

Node& Node::Filled(ui::Image::FillMethod method, int origin, float amount, bool clockwise) {
    if (!m_obj) return *this;
    return With<ui::Image>([&](ui::Image& img) {
        img.type = ui::Image::Type::Filled;
        img.fillMethod = method;
        img.fillOrigin = origin;
        img.fillClockwise = clockwise;
        // Goes through the setter for its clamping: 1.5 is stored as 1.
        img.SetFillAmount(amount);
    });
}

Node& Node::Text(const std::string& text, int size, const glm::vec4& color, TextAnchor align) {
    if (!m_obj) return *this;
    return With<ui::Text>([&](ui::Text& t) {
        t.text = text;
        t.fontSize = size;
        t.color = color;
        t.alignment = align;
    });
}

Node& Node::Align(TextAnchor align) {
    if (!m_obj) return *this;
    // Text also writes the alignment, MiddleCenter by default, so Align must follow Text in a
    // chain.
    return With<ui::Text>([&](ui::Text& t) { t.alignment = align; });
}

Node& Node::Button(std::function<void()> onClick) {
    if (!m_obj) return *this;
    if (!m_obj->GetComponent<Graphic>()) m_obj->AddComponent<ui::Image>();
    auto* b = m_obj->GetComponent<ui::Button>();
    if (!b) b = m_obj->AddComponent<ui::Button>();
    if (!b->targetGraphic) b->targetGraphic = m_obj->GetComponent<Graphic>();
    // Listeners add up: calling Button twice with a function runs both on a click.
    if (onClick) b->onClick.AddListener(std::move(onClick));
    return *this;
}

Node& Node::Toggle(bool isOn, std::function<void(bool)> onChanged) {
    if (!m_obj) return *this;
    if (!m_obj->GetComponent<Graphic>()) m_obj->AddComponent<ui::Image>();
    auto* t = m_obj->GetComponent<ui::Toggle>();
    if (!t) t = m_obj->AddComponent<ui::Toggle>();
    if (!t->targetGraphic) t->targetGraphic = m_obj->GetComponent<Graphic>();
    // Set silently, so building a toggle does not run callbacks, including those added by an
    // earlier call.
    t->SetIsOnWithoutNotify(isOn);
    if (onChanged) t->onValueChanged.AddListener(std::move(onChanged));
    return *this;
}

Node& Node::Group(float alpha, bool interactable, bool blocksRaycasts) {
    if (!m_obj) return *this;
    return With<CanvasGroup>([&](CanvasGroup& g) {
        g.alpha = alpha;
        g.interactable = interactable;
        g.blocksRaycasts = blocksRaycasts;
    });
}

Node& Node::Raycast(bool on) {
    if (!m_obj) return *this;
    // Reaches only the graphics present now, so call it after the ones that add them.
    for (Graphic* g : m_obj->GetComponents<Graphic>())
        g->raycastTarget = on;
    return *this;
}

} // namespace engine::ui
