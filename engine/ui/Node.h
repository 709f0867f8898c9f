#pragma once
// A small builder for laying out UI in code:
//   auto root = ui::Node::MakeCanvas(scene, "Canvas");
//   ui::Node(root, "Title").Anchors({0.5f, 1}, {0.5f, 1}).Pivot(0.5f, 1).Size(600, 120).Pos(0, -80)
//       .Text("タイトル", 48).Align(TextAnchor::MiddleCenter);
//   GameObject* ok = ui::Node(root, "OK").Size(240, 90).Pos(0, 100).Image(colors::white).Button(fn);
// Each call returns the node, so calls chain; a node converts to the GameObject it made.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class Scene;
}

namespace engine::ui {

class Node {
public:
    // A new UI object under parent (null: a root of the current scene). Without a scene the node is
    // empty (logged) and its calls do nothing.
    Node(Transform* parent, std::string name);
    Node(GameObject* parent, std::string name);
    Node(const Node& parent, std::string name);
    Node(std::nullptr_t, std::string name) : Node(static_cast<Transform*>(nullptr), std::move(name)) {}
    // A new root UI object in that scene.
    Node(Scene& scene, std::string name);
    // Wraps an object made elsewhere.
    static Node Wrap(GameObject* existing);
    // A screen-space canvas with the 750x1334 scaler and the game's match rule for the current screen.
    static Node MakeCanvas(Scene& scene, std::string name, int sortingOrder = 0);

    GameObject* go() const { return m_obj; }
    RectTransform* rt() const { return m_obj ? m_obj->rectTransform() : nullptr; }
    operator GameObject*() const { return m_obj; }
    Node Child(std::string name) const { return Node(*this, std::move(name)); }

    // Rect placement.
    Node& Anchors(glm::vec2 min, glm::vec2 max);
    Node& Anchor(glm::vec2 both) { return Anchors(both, both); }
    Node& Pivot(float x, float y);
    Node& Size(float w, float h);      // sizeDelta
    Node& Pos(float x, float y);       // anchoredPosition
    Node& Stretch(float inset = 0.0f); // fill the parent, inset on every side
    Node& Scale(float s);
    Node& Active(bool on);

    // Components.
    Node& Image(const glm::vec4& color = glm::vec4(1.0f), std::shared_ptr<const Texture> sprite = nullptr);
    Node& Sprite(std::shared_ptr<const Texture> sprite, bool preserveAspect = false);
    // Makes the image a filled one (ring gauges and bars).
    Node& Filled(ui::Image::FillMethod method, int origin = 0, float amount = 1.0f, bool clockwise = true);
    Node& Text(const std::string& text, int size = 28, const glm::vec4& color = glm::vec4(1.0f),
               TextAnchor align = TextAnchor::MiddleCenter);
    Node& Align(TextAnchor align);
    // A button; adds a white image first when the object has no graphic to catch taps.
    Node& Button(std::function<void()> onClick = {});
    Node& Toggle(bool isOn, std::function<void(bool)> onChanged = {});
    Node& Group(float alpha = 1.0f, bool interactable = true, bool blocksRaycasts = true);
    // Sets raycastTarget of the object's graphics.
    Node& Raycast(bool on);

    template <class T, class... Args> Node& Add(Args&&... args) {
        if (m_obj) m_obj->AddComponent<T>(std::forward<Args>(args)...);
        return *this;
    }
    template <class T> T* Get() const { return m_obj ? m_obj->GetComponent<T>() : nullptr; }
    // Runs fn on the object's T (added when missing).
    template <class T, class Fn> Node& With(Fn&& fn) {
        if (!m_obj) return *this;
        T* c = m_obj->GetComponent<T>();
        if (!c) c = m_obj->AddComponent<T>();
        fn(*c);
        return *this;
    }

private:
    explicit Node(GameObject* obj) : m_obj(obj) {}
    GameObject* m_obj;
};

} // namespace engine::ui
