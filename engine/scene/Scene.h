#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/InvokeQueue.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

class Component;
class Transform;
class Scene;
class InvokeQueue;

// Frame phases that scene systems (physics, UI events, tweens, render) take part in.
// The frame order itself is documented once, in App::Frame.
enum class FramePhase { Input, Physics, Tweens, Render };

class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    virtual void OnPhase(FramePhase /*phase*/, Scene& /*scene*/) {}
};

// Builds a template's objects; returns the root. Registered by path in Templates.
using TemplateBuilder = std::function<GameObject*(Scene& scene, Transform* parent)>;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return m_name; }
    // True while the destructor destroys the objects; systems send no game callbacks then.
    bool isTearingDown() const { return m_tearingDown; }

    // The scene the frame is running (set by the app loop and the headless host).
    static Scene* Current();
    static void SetCurrent(Scene* scene);

    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    GameObject* CreateUIObject(std::string name, Transform* parent = nullptr);

    // Objects made inside a build get their Awake calls together when the outermost build ends,
    // so a template's components all exist before any of them wakes.
    void BeginBuild();
    void EndBuild();
    GameObject* Build(const std::function<GameObject*()>& builder);

    // Destruction takes effect at the end of the frame; destroying twice is harmless.
    void Destroy(GameObject* obj, float delaySeconds = 0.0f);
    void Destroy(Component* c);

    const std::vector<Transform*>& roots() const {
        CompactRoots();
        return m_roots;
    }
    // First object with that name or root-relative path ("Canvas/Title"), active or not.
    GameObject* Find(std::string_view path) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : m_components)
            if (auto* t = c ? dynamic_cast<T*>(c) : nullptr)
                if (includeInactive || c->gameObject()->activeInHierarchy()) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : m_components)
            if (auto* t = c ? dynamic_cast<T*>(c) : nullptr)
                if (includeInactive || c->gameObject()->activeInHierarchy()) out.push_back(t);
        return out;
    }
    size_t ObjectCount() const { return m_objects.size() - m_objectHoles; }

    // Scene systems are made on first use and live as long as the scene.
    template <class T> T& System() {
        for (auto& s : m_systems)
            if (auto* t = dynamic_cast<T*>(s.get())) return *t;
        auto sys = std::make_unique<T>();
        T& ref = *sys;
        m_systems.push_back(std::move(sys));
        return ref;
    }
    template <class T> T* FindSystem() const {
        for (auto& s : m_systems)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // Transforms whose local values, parent or object layer changed since the listener (the physics
    // world) last took them. Nothing is collected until something listens, and each transform is
    // listed once however often it changed.
    void ListenForMoves() { m_trackMoves = true; }

    // Counts the changes a UI layout depends on that come through the engine's calls: objects
    // made, destroyed, shown, hidden or moved to another parent, components added, removed or
    // switched, rect transforms placed by their setters. Layout is skipped while it stands still.
    uint64_t structureRevision() const { return m_structureRevision; }
    void BumpStructure() { ++m_structureRevision; }
    void TakeMoves(std::vector<Transform*>& out);

    RoutineScheduler& Routines() { return *m_routines; }
    InvokeQueue& Invokes() { return *m_invokes; }

    // Frame steps, called by App::Frame in order.
    void RunPhase(FramePhase phase);
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void EndOfFrame();

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    GameObject* NewObject(std::string name, Transform* parent, bool ui);
    void OnComponentAdded(Component* c);
    void Wake(Component* c);
    void Activate(GameObject* obj);   // the object became active in hierarchy
    void Deactivate(GameObject* obj); // the object stopped being active in hierarchy
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    void DestroyNow(GameObject* obj);
    void DestroyComponentNow(Component* c);
    void CollectTree(GameObject* obj, std::vector<GameObject*>& out) const;
    // The object, component and root lists keep their order; a removal leaves a hole (found through
    // the slot each entry remembers) and the holes are squeezed out once they are many, so a
    // destroy costs the same however many objects the scene holds.
    void DropComponent(Component* c);
    // Recomputes the component's run bit in the step lists; called wherever its inputs change.
    void RefreshSteps(const Component* c);
    void CompactLists();
    void AddRoot(Transform* t);
    void RemoveRoot(Transform* t);
    void CompactRoots() const;
    void IndexRoots() const;
    void ForgetMove(Transform* t);

    std::string m_name;
    std::vector<std::unique_ptr<GameObject>> m_objects; // null: a hole
    mutable std::vector<Transform*> m_roots;            // null: a hole
    std::vector<Component*> m_components; // in creation order, for the per-frame steps; null: a hole
    // The components with an Update (or a LateUpdate), in creation order; null: a hole. Beside each
    // one whether it runs now (started, enabled, not destroyed, object active in hierarchy), kept
    // by whatever changes those, so the loops reach only the components they call.
    struct StepEntry {
        Component* c;
        bool canRun;
    };
    std::vector<StepEntry> m_updateSteps;
    std::vector<StepEntry> m_lateSteps;
    size_t m_stepHoles = 0;
    // Awake but not started, roughly in creation order; null: started or gone. RunStarts looks only
    // here, and only after something that could let one start (a wake, an enable, an activation).
    std::vector<Component*> m_unstarted;
    bool m_startsDue = false;
    size_t m_objectHoles = 0;
    size_t m_componentHoles = 0;
    mutable size_t m_rootHoles = 0;
    uint64_t m_structureRevision = 0;
    std::vector<Transform*> m_moved; // null: a transform that went away
    bool m_trackMoves = false;
    std::vector<Component*> m_pendingAwake;
    std::vector<Ref<GameObject>> m_pendingDestroy;
    std::vector<Ref<Component>> m_pendingComponentDestroy;
    // Spare lists the end-of-frame destroys reuse, so a frame of destroys allocates nothing. Taken
    // out while in use: a nested use finds them empty and makes its own.
    std::vector<Ref<GameObject>> m_destroyBatch;
    std::vector<GameObject*> m_destroyTree;
    std::vector<Component*> m_destroyComponents;
    struct DelayedDestroy {
        Ref<GameObject> obj;
        double remaining;
    };
    std::vector<DelayedDestroy> m_delayedDestroy;
    std::vector<std::unique_ptr<SceneSystem>> m_systems;
    std::unique_ptr<RoutineScheduler> m_routines;
    std::unique_ptr<InvokeQueue> m_invokes;
    int m_buildDepth = 0;
    bool m_componentsDirty = false;
    bool m_tearingDown = false;
};

// Free helpers in the style the game code is written in.
void Destroy(GameObject* obj, float delaySeconds = 0.0f);
void Destroy(Component* c);

} // namespace engine
