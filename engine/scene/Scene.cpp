/*
 * Owns the objects of a scene and drives their components through waking, enabling, starting,
 * updating and destruction. A component enters the lists in OnComponentAdded, is woken at once or
 * when the outermost build ends, is started by RunStarts and from then on runs from the step
 * lists. Destroy only queues, and EndOfFrame does the freeing. Objects and components remember
 * their slots in the lists, so removal leaves a null hole, which CompactLists closes later.
 * Callbacks may change the scene while it is being walked, hence the Refs, the index loops and the
 * repeated checks.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/core/Prefetch.h"
#include "engine/routine/InvokeQueue.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
Scene* s_current = nullptr;

void Warm(const void* p, size_t bytes) { Prefetch(p, bytes, true); }

// What a destroy reads was mostly last touched long ago. Asking for it level by level, for all the
// objects due at once, lets those misses overlap instead of arriving one pointer at a time.
void WarmForDestroy(const std::vector<Ref<GameObject>>& objs) {
    std::vector<GameObject*> level;
    level.reserve(objs.size());
    for (const auto& r : objs)
        if (GameObject* o = r.Get()) {
            Warm(o, sizeof(GameObject));
            level.push_back(o);
        }
    std::vector<GameObject*> next;
    // Goes three levels down at most; this only prefetches, so deeper objects are destroyed just
    // the same. Each inner loop reads what an earlier one asked for, which is why they are not
    // merged.
    for (int depth = 0; depth < 3 && !level.empty(); ++depth) {
        for (GameObject* o : level) {
            Warm(o->transform(), sizeof(Transform));
            Warm(o->components().data(), o->components().size() * sizeof(void*));
        }
        for (GameObject* o : level) {
            for (const auto& c : o->components()) Warm(c.get(), 64);
            const auto& children = o->transform()->children();
            Warm(children.data(), children.size() * sizeof(void*));
        }
        for (GameObject* o : level) {
            for (const auto& c : o->components()) {
                if (RoutineEntry* e = ComponentRoutineHead(*c)) Warm(e, sizeof(RoutineEntry));
                if (InvokeCall* call = ComponentInvokeHead(*c)) Warm(call, sizeof(InvokeCall));
            }
            for (Transform* t : o->transform()->children()) Warm(t, 64);
        }
        for (GameObject* o : level)
            for (const auto& c : o->components())
                if (RoutineEntry* e = ComponentRoutineHead(*c)) Warm(e->root.handle().address(), 64);
        next.clear();
        for (GameObject* o : level)
            for (Transform* t : o->transform()->children()) {
                Warm(t->gameObject(), sizeof(GameObject));
                next.push_back(t->gameObject());
            }
        level.swap(next);
    }
}

} // namespace

Scene* Scene::Current() { return s_current; }
void Scene::SetCurrent(Scene* scene) { s_current = scene; }

Scene::Scene(std::string name)
    : m_name(std::move(name)), m_routines(std::make_unique<RoutineScheduler>()),
      m_invokes(std::make_unique<InvokeQueue>()) {}

Scene::~Scene() {
    m_tearingDown = true;
    m_unstarted.clear(); // nothing starts now; spares each drop below a search of it
    Scene* previous = s_current;
    s_current = this; // teardown callbacks may look for their scene
    m_routines->StopAll();
    // Last root first; holes at the end are dropped as they appear.
    for (;;) {
        while (!m_roots.empty() && !m_roots.back()) {
            m_roots.pop_back();
            --m_rootHoles;
        }
        if (m_roots.empty()) break;
        // The loop relies on DestroyNow taking the root off the list or leaving a hole. The end of
        // the list is looked at afresh each round, so roots added by callbacks are destroyed too.
        DestroyNow(m_roots.back()->gameObject());
    }
    // Destroy callbacks may have started routines since the first call.
    m_routines->StopAll();
    m_systems.clear();
    s_current = previous == this ? nullptr : previous;
}

GameObject* Scene::NewObject(std::string name, Transform* parent, bool ui) {
    BumpStructure();
    auto obj = std::make_unique<GameObject>(this, std::move(name), ui);
    GameObject* raw = obj.get();
    raw->m_sceneSlot = m_objects.size();
    m_objects.push_back(std::move(obj));
    if (parent) {
        raw->m_transform->m_parent = parent;
        parent->m_children.push_back(raw->m_transform);
        // A new object counts as active until told otherwise, so one made under an inactive parent
        // needs the refresh; a root does not.
        raw->RefreshActiveInHierarchy();
    } else {
        AddRoot(raw->m_transform);
    }
    return raw;
}

void Scene::AddRoot(Transform* t) {
    t->m_rootSlot = m_roots.size();
    m_roots.push_back(t);
}

void Scene::RemoveRoot(Transform* t) {
    // The slot is checked against the entry before use. A hole keeps the other roots' slots valid,
    // while the fallback shifts the entries after t and so must renumber them.
    if (t->m_rootSlot < m_roots.size() && m_roots[t->m_rootSlot] == t) {
        m_roots[t->m_rootSlot] = nullptr;
        ++m_rootHoles;
    } else {
        std::erase(m_roots, t);
        IndexRoots();
    }
    while (!m_roots.empty() && !m_roots.back()) {
        m_roots.pop_back();
        --m_rootHoles;
    }
    // Compacts only when the holes exceed both 64 and half the list: 65 holes in 129 slots
    // qualify, in 130 they do not.
    if (m_rootHoles > 64 && m_rootHoles * 2 > m_roots.size()) CompactRoots();
}

void Scene::CompactRoots() const {
    if (m_rootHoles == 0) return;
    std::erase(m_roots, nullptr);
    m_rootHoles = 0;
    IndexRoots();
}

void Scene::IndexRoots() const {
    for (size_t i = 0; i < m_roots.size(); ++i)
        if (m_roots[i]) m_roots[i]->m_rootSlot = i;
}

void Scene::TakeMoves(std::vector<Transform*>& out) {
    out.clear();
    for (Transform* t : m_moved)
        if (t) {
            t->m_moveQueued = false;
            t->m_moveScene = nullptr;
            out.push_back(t);
        }
    m_moved.clear();
}

void Scene::ForgetMove(Transform* t) {
    if (t->m_moveSlot < m_moved.size() && m_moved[t->m_moveSlot] == t) m_moved[t->m_moveSlot] = nullptr;
    t->m_moveQueued = false;
    t->m_moveScene = nullptr;
}

void Scene::DropComponent(Component* c) {
    // Passes once per component: the entry is nulled here, so a second call finds no match and the
    // hole counts stay right. Transforms are not in the list and fail the test.
    if (c->m_sceneSlot < m_components.size() && m_components[c->m_sceneSlot] == c) {
        m_components[c->m_sceneSlot] = nullptr;
        ++m_componentHoles;
        if (c->m_awoken && !c->m_started && !m_unstarted.empty()) {
            auto it = std::find(m_unstarted.begin(), m_unstarted.end(), c);
            if (it != m_unstarted.end()) *it = nullptr;
        }
        if (c->m_runsUpdate) {
            // With canRun false, a RunUpdates loop in progress skips the hole without touching c.
            m_updateSteps[c->m_updateSlot] = {nullptr, false};
            ++m_stepHoles;
        }
        if (c->m_runsLateUpdate) {
            m_lateSteps[c->m_lateSlot] = {nullptr, false};
            ++m_stepHoles;
        }
    }
    if (!m_pendingAwake.empty()) std::erase(m_pendingAwake, c);
}

void Scene::RefreshSteps(const Component* c) {
    if (c->m_sceneSlot >= m_components.size() || m_components[c->m_sceneSlot] != c) return;
    // RunUpdates and RunLateUpdates test just this cached bit, so a change to any of its inputs
    // must be followed by a call here.
    const bool run = c->m_started && c->m_enabled && !c->m_destroyed && c->m_gameObject->m_activeInHierarchy;
    // An unstarted component may have become ready, so RunStarts has to look again.
    if (c->m_awoken && !c->m_started) m_startsDue = true;
    if (c->m_runsUpdate) m_updateSteps[c->m_updateSlot].canRun = run;
    if (c->m_runsLateUpdate) m_lateSteps[c->m_lateSlot].canRun = run;
}

void Scene::CompactLists() {
    if (m_componentHoles > 64 && m_componentHoles * 2 > m_components.size()) {
        std::erase(m_components, nullptr);
        // Erasing keeps the order but moves entries, so each stored slot is rewritten. For that
        // reason this belongs at the end of a frame, outside the loops that walk the lists by
        // index.
        for (size_t i = 0; i < m_components.size(); ++i) m_components[i]->m_sceneSlot = i;
        m_componentHoles = 0;
    }
    if (m_stepHoles > 64 && m_stepHoles * 2 > m_updateSteps.size() + m_lateSteps.size()) {
        std::erase_if(m_updateSteps, [](const StepEntry& e) { return !e.c; });
        std::erase_if(m_lateSteps, [](const StepEntry& e) { return !e.c; });
        for (size_t i = 0; i < m_updateSteps.size(); ++i) m_updateSteps[i].c->m_updateSlot = i;
        for (size_t i = 0; i < m_lateSteps.size(); ++i) m_lateSteps[i].c->m_lateSlot = i;
        m_stepHoles = 0;
    }
    if (m_objectHoles > 64 && m_objectHoles * 2 > m_objects.size()) {
        std::erase(m_objects, nullptr);
        for (size_t i = 0; i < m_objects.size(); ++i)
            m_objects[i]->m_sceneSlot = i;
        m_objectHoles = 0;
    }
}

GameObject* Scene::CreateGameObject(std::string name, Transform* parent) {
    return NewObject(std::move(name), parent, false);
}

GameObject* Scene::CreateUIObject(std::string name, Transform* parent) {
    return NewObject(std::move(name), parent, true);
}

void Scene::BeginBuild() { ++m_buildDepth; }

void Scene::EndBuild() {
    if (m_buildDepth == 0) return;
    // Nested builds wait for the outermost one. The depth is 0 by the time components wake, so
    // those added inside an Awake wake at once.
    if (--m_buildDepth > 0) return;
    std::vector<Component*> pending;
    pending.swap(m_pendingAwake);
    std::vector<Ref<Component>> refs(pending.begin(), pending.end());
    for (auto& r : refs)
        if (Component* c = r.Get()) Wake(c);
}

GameObject* Scene::Build(const std::function<GameObject*()>& builder) {
    BeginBuild();
    GameObject* root = nullptr;
    try {
        root = builder();
    } catch (...) {
        // What was built before the throw stays in the scene and is woken, and the depth goes back
        // down.
        EndBuild();
        throw;
    }
    EndBuild();
    return root;
}

void Scene::OnComponentAdded(Component* c) {
    BumpStructure();
    // Slots are set before Wake, as an Awake may already lead to RefreshSteps, which looks the
    // component up by slot.
    c->m_sceneSlot = m_components.size();
    m_components.push_back(c);
    // Not started yet, so not running: RunStarts flips the bit.
    if (c->m_runsUpdate) {
        c->m_updateSlot = m_updateSteps.size();
        m_updateSteps.push_back({c, false});
    }
    if (c->m_runsLateUpdate) {
        c->m_lateSlot = m_lateSteps.size();
        m_lateSteps.push_back({c, false});
    }
    if (m_buildDepth > 0)
        m_pendingAwake.push_back(c);
    else
        Wake(c);
}

void Scene::Wake(Component* c) {
    if (c->m_awoken || c->m_destroyed) return;
    if (!c->m_gameObject->activeInHierarchy()) return; // wakes when first activated
    // Set before Awake so that a nested call returns early. A disabled component still gets its
    // Awake, but not OnEnable.
    c->m_awoken = true;
    if (!c->m_started) {
        m_unstarted.push_back(c);
        m_startsDue = true;
    }
    Ref<Component> alive(c);
    c->Awake();
    if (alive && c->m_enabled && c->m_gameObject->activeInHierarchy()) EnableComponent(c);
}

void Scene::EnableComponent(Component* c) {
    // m_enabledCalled pairs the callbacks: OnDisable runs only after an OnEnable, and neither runs
    // twice in a row.
    if (c->m_enabledCalled || c->m_destroyed) return;
    c->m_enabledCalled = true;
    c->OnEnable();
}

void Scene::DisableComponent(Component* c) {
    if (!c->m_enabledCalled) return;
    c->m_enabledCalled = false;
    c->OnDisable();
}

void Scene::CollectTree(GameObject* obj, std::vector<GameObject*>& out) const {
    // Parents come before their children; DestroyNow walks the result backwards to free the leaves
    // first.
    out.push_back(obj);
    for (Transform* child : obj->m_transform->m_children) CollectTree(child->gameObject(), out);
}

void Scene::Activate(GameObject* obj) {
    std::vector<GameObject*> tree;
    CollectTree(obj, tree);
    // Collected before any callback, as callbacks may reshape the tree. Activity is checked again
    // below because an earlier component may have hidden or destroyed this one.
    std::vector<Ref<Component>> comps;
    for (GameObject* o : tree)
        if (o->activeInHierarchy())
            for (auto& c : o->m_components) comps.emplace_back(c.get());
    for (auto& r : comps) {
        Component* c = r.Get();
        if (!c || !c->m_gameObject->activeInHierarchy()) continue;
        if (!c->m_awoken) {
            if (m_buildDepth > 0)
                m_pendingAwake.push_back(c);
            else
                Wake(c);
        } else if (c->m_enabled) {
            EnableComponent(c);
        }
    }
}

void Scene::Deactivate(GameObject* obj) {
    std::vector<GameObject*> tree;
    CollectTree(obj, tree);
    std::vector<Ref<Component>> comps;
    for (GameObject* o : tree)
        for (auto& c : o->m_components) comps.emplace_back(c.get());
    for (auto& r : comps) {
        Component* c = r.Get();
        if (!c) continue;
        m_routines->StopAllOf(c);
        DisableComponent(c);
    }
}

void Scene::Destroy(GameObject* obj, float delaySeconds) {
    if (!obj || obj->m_destroyPending) return;
    if (delaySeconds > 0.0f) {
        // The object is not marked pending yet, so a Destroy without delay can still overtake the
        // timer; EndOfFrame then drops this entry.
        m_delayedDestroy.push_back({Ref<GameObject>(obj), delaySeconds});
        return;
    }
    obj->m_destroyPending = true;
    m_pendingDestroy.emplace_back(obj);
}

void Scene::Destroy(Component* c) {
    if (!c || c->m_destroyed) return;
    // An object cannot do without its transform, so destroying that destroys the whole object.
    if (c == c->m_gameObject->m_transform) {
        Destroy(c->m_gameObject);
        return;
    }
    m_pendingComponentDestroy.emplace_back(c);
}

void Scene::DestroyComponentNow(Component* c) {
    if (c->m_destroyed) return;
    BumpStructure();
    // Routines and invokes end first, so none is left to fire into a component being destroyed.
    // DropComponent reads the flags and slots, so it must precede RemoveComponent, which frees c.
    m_routines->StopAllOf(c);
    m_invokes->CancelAll(c);
    DisableComponent(c);
    if (c->m_awoken) c->OnDestroy();
    c->m_destroyed = true;
    c->MarkDead();
    DropComponent(c);
    c->m_gameObject->RemoveComponent(c);
}

void Scene::DestroyNow(GameObject* obj) {
    BumpStructure();
    // Takes over the members' buffers to reuse their capacity. A nested DestroyNow from a callback
    // then starts with empty vectors of its own instead of overwriting these.
    std::vector<GameObject*> tree = std::move(m_destroyTree);
    std::vector<Component*> comps = std::move(m_destroyComponents);
    tree.clear();
    comps.clear();
    CollectTree(obj, tree);
    for (GameObject* o : tree) {
        o->m_destroyPending = true;
        for (auto& c : o->m_components) comps.push_back(c.get());
    }
    // The whole tree is disabled before the first OnDestroy of this call, hence two passes.
    for (Component* c : comps) {
        if (c->m_destroyed) continue;
        m_routines->StopAllOf(c);
        m_invokes->CancelAll(c);
        DisableComponent(c);
    }
    for (Component* c : comps) {
        if (c->m_destroyed) continue;
        if (c->m_awoken && c != c->m_gameObject->m_transform) c->OnDestroy();
        c->m_destroyed = true;
        RefreshSteps(c);
    }
    // Callbacks above may have added children; collect again before freeing.
    tree.clear();
    CollectTree(obj, tree);
    for (GameObject* o : tree)
        for (auto& c : o->m_components) {
            c->m_destroyed = true;
            c->MarkDead();
            DropComponent(c.get());
        }
    for (GameObject* o : tree) o->MarkDead();
    obj->m_transform->DetachFromParent();
    // Children before their parents, so nothing is freed while an object below still points at it.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        const size_t slot = (*it)->m_sceneSlot;
        if (slot < m_objects.size() && m_objects[slot].get() == *it) {
            m_objects[slot].reset();
            ++m_objectHoles;
        }
    }
    m_destroyTree = std::move(tree);
    m_destroyComponents = std::move(comps);
}

GameObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    if (slash == std::string_view::npos) {
        // A bare name prefers a root, then takes the first object of that name in creation order,
        // at any depth and active or not.
        for (Transform* r : m_roots)
            if (r && r->gameObject()->name == path) return r->gameObject();
        for (const auto& o : m_objects)
            if (o && o->name == path) return o.get();
        return nullptr;
    }
    const std::string_view first = path.substr(0, slash);
    // For "Canvas/Title", first is "Canvas", which must be a root, and "Title" is looked up below
    // it. If that fails, the next root of the same name is tried.
    for (Transform* r : m_roots)
        if (r && r->gameObject()->name == first)
            if (Transform* t = r->Find(path.substr(slash + 1))) return t->gameObject();
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    // Inactive objects and those due for destruction are skipped, unlike in Find.
    for (const auto& o : m_objects)
        if (o && o->tag == tag && o->activeInHierarchy() && !o->m_destroyPending) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : m_objects)
        if (o && o->tag == tag && o->activeInHierarchy() && !o->m_destroyPending) out.push_back(o.get());
    return out;
}

void Scene::RunPhase(FramePhase phase) {
    for (size_t i = 0; i < m_systems.size(); ++i) m_systems[i]->OnPhase(phase, *this);
}

// One pass in creation order, as if over every component: those made or woken ahead of the pass's
// position are reached in it, those behind it (or that become ready behind it) the next frame.
void Scene::RunStarts() {
    if (!m_startsDue || m_unstarted.empty()) return;
    // Cleared first, so that anything becoming ready during the pass can set it again.
    m_startsDue = false;
    auto bySlot = [](const Component* a, const Component* b) {
        if (!a || !b) return b != nullptr; // holes first, to be skipped
        return a->m_sceneSlot < b->m_sceneSlot;
    };
    size_t sortedSize = 0;
    size_t reached = 0; // slot of the last component looked at
    bool any = false;
    for (size_t i = 0; i < m_unstarted.size(); ++i) {
        // A changed size means that wakes have appended; only the part from i on is sorted, as the
        // entries before it have been dealt with.
        if (m_unstarted.size() != sortedSize) {
            // Wakes append; an object shown late or during the pass can be older than those after it.
            const auto tail = m_unstarted.begin() + static_cast<std::ptrdiff_t>(i);
            if (!std::is_sorted(tail, m_unstarted.end(), bySlot))
                std::stable_sort(tail, m_unstarted.end(), bySlot);
            sortedSize = m_unstarted.size();
        }
        Component* c = m_unstarted[i];
        if (!c) continue;
        // With slot 7 already reached, a component woken at slot 3 waits for the next frame, while
        // one at slot 9 can still start in this pass.
        if (any && c->m_sceneSlot < reached) {
            m_startsDue = true;
            continue;
        }
        reached = c->m_sceneSlot;
        any = true;
        // A component that is not ready keeps its place in the list; RefreshSteps sets m_startsDue
        // again when its state changes.
        if (c->m_started || c->m_destroyed || !c->m_enabled || !c->m_gameObject->activeInHierarchy()) continue;
        m_unstarted[i] = nullptr;
        // This goes before RefreshSteps, which reads it to switch the update steps on.
        c->m_started = true;
        RefreshSteps(c);
        c->Start();
    }
    std::erase(m_unstarted, nullptr);
}

// Components added during the loop wait for the next frame (they have not started). The list may
// grow under the loop, so entries are read by index.
void Scene::RunUpdates() {
    // The count stays valid because the list can only grow during the loop: removed steps remain
    // as holes until CompactLists runs.
    const size_t count = m_updateSteps.size();
    for (size_t i = 0; i < count; ++i)
        if (m_updateSteps[i].canRun) m_updateSteps[i].c->Update();
}

void Scene::RunLateUpdates() {
    const size_t count = m_lateSteps.size();
    for (size_t i = 0; i < count; ++i)
        if (m_lateSteps[i].canRun) m_lateSteps[i].c->LateUpdate();
}

void Scene::EndOfFrame() {
    for (auto& d : m_delayedDestroy) {
        d.remaining -= Time::deltaTime;
        // The tolerance absorbs float rounding, so three steps of 0.1 end a delay of 0.3 without
        // costing another frame. The object joins m_pendingDestroy and is destroyed in this same
        // call.
        if (d.remaining <= 1e-5 && d.obj) Destroy(d.obj.Get());
    }
    std::erase_if(m_delayedDestroy, [](const DelayedDestroy& d) { return !d.obj || d.obj->m_destroyPending; });

    // Repeats because OnDisable and OnDestroy may queue more, which then goes in the same frame.
    while (!m_pendingDestroy.empty() || !m_pendingComponentDestroy.empty()) {
        std::vector<Ref<GameObject>> objs = std::move(m_destroyBatch);
        objs.clear();
        objs.swap(m_pendingDestroy);
        WarmForDestroy(objs);
        // An object may already have gone with a parent earlier in the batch, in which case its
        // Ref gives null.
        for (auto& r : objs)
            if (GameObject* o = r.Get()) DestroyNow(o);
        objs.clear();
        m_destroyBatch = std::move(objs);
        std::vector<Ref<Component>> comps;
        comps.swap(m_pendingComponentDestroy);
        for (auto& r : comps)
            if (Component* c = r.Get()) DestroyComponentNow(c);
    }
    CompactLists();
}

void Destroy(GameObject* obj, float delaySeconds) {
    if (obj) obj->scene()->Destroy(obj, delaySeconds);
}

// A component not attached to an object is ignored.
void Destroy(Component* c) {
    if (c && c->gameObject()) c->gameObject()->scene()->Destroy(c);
}

} // namespace engine
