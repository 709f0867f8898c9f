/*
 * Holds references to a scene's canvases and layout groups and decides when they are placed again.
 * Each layout stores a stamp of structure revision and screen size, which LayOutIfChanged compares
 * with the present one.
 */
#include "engine/ui/CanvasRegistry.h"

#include "engine/app/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

namespace {
template <class T> std::vector<T*> Live(std::vector<Ref<T>>& refs) {
    // Reading also prunes: the lists are mutable, so the const getters can shrink them.
    std::erase_if(refs, [](const Ref<T>& r) { return !r; });
    std::vector<T*> out;
    out.reserve(refs.size());
    for (const Ref<T>& r : refs)
        out.push_back(r.Get());
    return out;
}
} // namespace

void CanvasRegistry::Add(Canvas* c) {
    m_canvases.emplace_back(c);
}
void CanvasRegistry::Add(LayoutGroup* g) {
    m_groups.emplace_back(g);
}
std::vector<Canvas*> CanvasRegistry::Canvases() const {
    return Live(m_canvases);
}
std::vector<LayoutGroup*> CanvasRegistry::LayoutGroups() const {
    return Live(m_groups);
}

CanvasRegistry::Stamp CanvasRegistry::Now(const Scene& scene) const {
    return {scene.structureRevision(), Screen::width, Screen::height};
}

void CanvasRegistry::OnPhase(FramePhase phase, Scene& scene) {
    if (phase == FramePhase::Render) LayOut(scene);
}

void CanvasRegistry::LayOutIfChanged(Scene& scene) {
    // A fresh registry's stamp has width and height -1, so the first call lays out.
    if (Now(scene) != m_laidOut) LayOut(scene);
}

void CanvasRegistry::LayOut(Scene& scene) {
    Canvas::UpdateAll(scene);
    ++m_layouts;
    m_laidOut = Now(scene); // after: the layout's own placing counts as no change
}

} // namespace engine::ui
