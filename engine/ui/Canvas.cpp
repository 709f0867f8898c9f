/*
 * Fits screen-space root canvases to the screen, runs the layout groups and works out which
 * canvases are roots and in what order they draw. UpdateAll does this for all registered canvases
 * and groups, Refresh for one canvas and its subtree. Both place roots before laying out, because
 * the groups take their sizes from the rects above them.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/app/Screen.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

namespace {
// Only ever counts up, so each canvas gets its own index and ties in sortingOrder have a fixed
// result.
int s_nextCanvasIndex = 0;

int Depth(const Transform* t) {
    int d = 0;
    for (const Transform* p = t->parent(); p; p = p->parent())
        ++d;
    return d;
}

// Takes the list by value because it sorts it; the registry's own order stays as it was.
void LayOut(std::vector<LayoutGroup*> groups) {
    // Parents first, so a child group sees the size its parent gave it.
    std::stable_sort(groups.begin(), groups.end(), [](const LayoutGroup* a, const LayoutGroup* b) {
        return Depth(a->transform()) < Depth(b->transform());
    });
    for (LayoutGroup* g : groups)
        if (g->isActiveAndEnabled()) g->SetLayout();
}
} // namespace

Canvas::Canvas() : m_creationIndex(s_nextCanvasIndex++) {}

void Canvas::Awake() {
    // The event system places the registered canvases each frame.
    if (Scene* s = scene()) {
        s->System<CanvasRegistry>().Add(this);
        s->System<EventSystem>();
    }
    if (!gameObject()->rectTransform())
        Log::Warn("Canvas on '" + gameObject()->name + "' needs a UI object (Scene::CreateUIObject)");
}

void Canvas::OnEnable() {
    // Gives the root its size at once instead of leaving it unplaced until the next UpdateAll.
    PlaceRoot();
}

float Canvas::scaleFactor() const {
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        return scaler->ScaleFactorFor(static_cast<float>(Screen::width), static_cast<float>(Screen::height));
    // PlaceRoot divides by this factor, so zero or a negative value falls back to 1.
    return referenceScaleFactor > 0.0f ? referenceScaleFactor : 1.0f;
}

glm::vec2 Canvas::size() const {
    const RectTransform* rt = gameObject()->rectTransform();
    if (!rt) return {0.0f, 0.0f};
    const Rect r = rt->rect();
    return {r.width, r.height};
}

bool Canvas::isRootCanvas() const {
    // Starts at the parent and does not test enabled: a disabled canvas above still makes this one
    // nested.
    for (const GameObject* o = gameObject()->ParentObject(); o; o = o->ParentObject())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::PlaceRoot() {
    if (renderMode != RenderMode::ScreenSpaceOverlay || !isRootCanvas()) return;
    RectTransform* rt = gameObject()->rectTransform();
    if (!rt) return;
    const float s = scaleFactor();
    const glm::vec2 screen(static_cast<float>(Screen::width), static_cast<float>(Screen::height));
    // With both anchors on one point, sizeDelta is the full size and not an addition to the
    // parent's.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    // A 1920x1080 screen at factor 2 gives 960x540 units, which the scale of 2 brings back to
    // 1920x1080 pixels.
    rt->sizeDelta = screen / s;
    const glm::vec3 centre(screen * 0.5f, 0.0f);
    Transform* parent = rt->parent();
    if (!parent) {
        rt->SetLocalRotation(glm::quat(1, 0, 0, 0));
        rt->SetLocalScale(glm::vec3(s));
        rt->SetLocalPosition(centre);
        return;
    }
    // Under a plain object: undo the parent's transform so the canvas still covers the screen.
    const glm::vec3 ps = parent->lossyScale();
    // With s = 2 under a parent scaled by 4, the local scale is 0.5 and the world scale 2 again. A
    // parent axis of zero cannot be undone, so s is used as it is.
    auto safeDiv = [s](float p) { return p != 0.0f ? s / p : s; };
    rt->SetRotation(glm::quat(1, 0, 0, 0));
    rt->SetLocalScale({safeDiv(ps.x), safeDiv(ps.y), safeDiv(ps.z)});
    rt->SetPosition(centre);
}

void Canvas::Refresh() {
    PlaceRoot();
    LayOut(gameObject()->GetComponentsInChildren<LayoutGroup>());
}

Canvas* Canvas::RootCanvasOf(const GameObject* obj) {
    Canvas* found = nullptr;
    // Keeps climbing after a match, so the last canvas found is the outermost.
    for (const GameObject* o = obj; o; o = o->ParentObject())
        if (auto* c = o->GetComponent<Canvas>()) found = c;
    return found;
}

std::vector<Canvas*> Canvas::RootCanvases(const Scene& scene) {
    std::vector<Canvas*> out;
    const auto* registry = scene.FindSystem<CanvasRegistry>();
    if (!registry) return out;
    for (Canvas* c : registry->Canvases())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->m_creationIndex < b->m_creationIndex;
    });
    return out;
}

void Canvas::UpdateAll(Scene& scene) {
    const auto* registry = scene.FindSystem<CanvasRegistry>();
    if (!registry) return;
    // Nested and world-space canvases are passed over inside PlaceRoot.
    for (Canvas* c : registry->Canvases())
        if (c->isActiveAndEnabled()) c->PlaceRoot();
    LayOut(registry->LayoutGroups());
}

} // namespace engine::ui
