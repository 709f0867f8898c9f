#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"

namespace engine {
class Scene;
}

namespace engine::ui {

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

// The root of a UI tree. A screen-space canvas places its root every frame so that world units are
// screen pixels: size = screen / scale factor, scale = scale factor, centred on the screen.
// A world-space canvas keeps the 3D transform it was given.
class Canvas : public Component {
public:
    Canvas();

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0; // higher draws later (on top) and is hit first
    // Scale used when the object carries no CanvasScaler.
    float referenceScaleFactor = 1.0f;

    // Current scale factor: the scaler's for the current screen, else referenceScaleFactor.
    float scaleFactor() const;
    // Root size in canvas units (the reference resolution stretched to the screen's shape).
    glm::vec2 size() const;
    int creationIndex() const { return m_creationIndex; }
    bool isRootCanvas() const;

    // Places the root (screen-space) and lays out the layout groups under it.
    void Refresh();

    // The outermost canvas above (or on) obj; null when none.
    static Canvas* RootCanvasOf(const GameObject* obj);
    // Active root canvases in draw order: sortingOrder, then creation order.
    static std::vector<Canvas*> RootCanvases(const Scene& scene);
    // Places every canvas root and lays out every active layout group (parents before children).
    static void UpdateAll(Scene& scene);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void PlaceRoot();
    int m_creationIndex;
};

} // namespace engine::ui
