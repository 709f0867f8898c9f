/*
 * Maps asset paths to functions that make or read them, and caches the results so later loads
 * share one object. Asynchronous requests wait in a pending list that a scene system ticks in the
 * input phase; a due request completes by doing an ordinary Load of its path. Registrations,
 * caches and the list sit in one static state, so they are not tied to a scene.
 */
#include "engine/resources/Resources.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Statics.h"
#include "engine/log/Log.h"
#include "engine/resources/DeferredAssets.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// A registered generator and what it made. While cached is null, the next load runs make.
template <class T> struct Entry {
    std::function<std::shared_ptr<T>()> make;
    std::shared_ptr<T> cached;
};

struct State {
    std::map<std::string, Entry<Texture>> textures;
    std::map<std::string, Entry<AudioClip>> clips;
    std::map<std::string, Resources::TextLoader> textLoaders;
    std::map<std::string, std::shared_ptr<TextAsset>> texts;
    std::vector<std::shared_ptr<ResourceRequestBase>> pending;
    int latency = 1;
};

State& S() {
    static State state;
    return state;
}

// The reset restores only the latency; registrations, caches and pending requests stay.
ENGINE_RESET_STATICS([] { S().latency = 1; });

std::string LastSegment(const std::string& path) {
    // "Texture/UI/Icon" gives "Icon"; a path without a slash is returned whole.
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void Missing(const std::string& path, const char* kind) {
    Log::PlatformWarn(std::string("Resources: no ") + kind + " at \"" + path + "\"");
}

template <class T>
std::shared_ptr<T> LoadGenerated(std::map<std::string, Entry<T>>& table, const std::string& path,
                                 const char* kind) {
    auto it = table.find(path);
    if (it == table.end()) {
        Missing(path, kind);
        return nullptr;
    }
    // A map keeps this reference valid even when make registers further paths.
    Entry<T>& e = it->second;
    // A failure is not remembered: if make returns null, cached stays null and each later load
    // tries again.
    if (!e.cached && e.make) {
        e.cached = e.make();
        if (!e.cached)
            Log::PlatformWarn(std::string("Resources: the ") + kind + " generator for \"" + path +
                              "\" made nothing");
        else if (e.cached->name.empty())
            e.cached->name = LastSegment(path);
        // Null and already made assets are ignored there, so only deferred ones are queued.
        DeferredAssets::Add(e.cached);
    }
    return e.cached;
}
} // namespace

bool ResourceRequestBase::isDone() const {
    // Polling from a scene that has no resource system yet makes one, so the request completes.
    if (!m_done) Resources::EnsureSystem();
    return m_done;
}

void Resources::RegisterTexture(const std::string& path, TextureGenerator generator) {
    // Replacing the entry also drops its cached asset, so the next load uses the new generator.
    // Holders of the old asset keep it.
    S().textures[path] = {std::move(generator), nullptr};
}

void Resources::RegisterAudioClip(const std::string& path, AudioClipGenerator generator) {
    S().clips[path] = {std::move(generator), nullptr};
}

void Resources::RegisterText(const std::string& path, TextLoader loader) {
    S().textLoaders[path] = std::move(loader);
    // Texts are cached in a map of their own, so the old one must be erased here or Load would go
    // on returning it.
    S().texts.erase(path);
}

void Resources::RegisterTextFile(const std::string& path, const std::string& filePath) {
    RegisterText(path, [filePath]() -> std::optional<std::string> {
        // Runs at load time, not at registration, so the path is captured by value. Binary mode
        // leaves line endings as they are in the file.
        std::ifstream in(filePath, std::ios::binary);
        if (!in) {
            Log::PlatformWarn("Resources: cannot read " + filePath);
            return std::nullopt;
        }
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    });
}

template <> AssetPtr<Template> Resources::Load<Template>(const std::string& path) {
    auto t = Templates::Find(path);
    if (!t) Missing(path, "template");
    return t;
}

template <> AssetPtr<Texture> Resources::Load<Texture>(const std::string& path) {
    return LoadGenerated(S().textures, path, "texture");
}

template <> AssetPtr<AudioClip> Resources::Load<AudioClip>(const std::string& path) {
    return LoadGenerated(S().clips, path, "audio clip");
}

template <> AssetPtr<TextAsset> Resources::Load<TextAsset>(const std::string& path) {
    auto& s = S();
    if (auto it = s.texts.find(path); it != s.texts.end()) return it->second;
    auto loader = s.textLoaders.find(path);
    if (loader == s.textLoaders.end()) {
        Missing(path, "text");
        return nullptr;
    }
    std::optional<std::string> bytes = loader->second ? loader->second() : std::nullopt;
    if (!bytes) {
        Missing(path, "text");
        return nullptr; // not cached: a file that appears later can still be read
    }
    auto asset = std::make_shared<TextAsset>(LastSegment(path), std::move(*bytes));
    s.texts[path] = asset;
    return asset;
}

bool Resources::Exists(const std::string& path) {
    const auto& s = S();
    // Asks only about registrations and runs no generator or loader, so a path can exist here and
    // still load as null.
    return Templates::Has(path) || s.textures.count(path) || s.clips.count(path) || s.textLoaders.count(path);
}

int Resources::latencyFrames() {
    return S().latency;
}
void Resources::SetLatencyFrames(int frames) {
    S().latency = std::max(1, frames);
}
int Resources::pendingCount() {
    return static_cast<int>(S().pending.size());
}

void Resources::ClearCache() {
    auto& s = S();
    // Only the cache's own references go. An asset held elsewhere lives on beside the new one the
    // next load makes.
    for (auto& [path, e] : s.textures)
        e.cached.reset();
    for (auto& [path, e] : s.clips)
        e.cached.reset();
    s.texts.clear();
}

void Resources::ClearAll() {
    auto& s = S();
    s.textures.clear();
    s.clips.clear();
    s.textLoaders.clear();
    s.texts.clear();
    s.pending.clear();
    s.latency = 1;
    DeferredAssets::Clear();
}

void Resources::Enqueue(std::shared_ptr<ResourceRequestBase> request) {
    request->m_framesLeft = S().latency;
    request->m_requestFrame = Time::frameCount;
    S().pending.push_back(std::move(request));
    EnsureSystem();
}

void Resources::EnsureSystem() {
    // With no current scene this does nothing, and a pending request waits until a later call
    // finds one.
    if (Scene* scene = Scene::Current()) scene->System<ResourceSystem>();
}

void Resources::Tick() {
    // Completing may run generators that ask for more; those wait for a later frame.
    std::vector<std::shared_ptr<ResourceRequestBase>> due;
    auto& pending = S().pending;
    for (auto it = pending.begin(); it != pending.end();) {
        ResourceRequestBase& r = **it;
        // The frame a request was made in never counts, as the first test skips the decrement.
        // With a latency of 2, a request from frame 10 drops to 1 in frame 11 and completes in
        // frame 12.
        if (r.m_requestFrame != Time::frameCount && --r.m_framesLeft <= 0) {
            due.push_back(std::move(*it));
            it = pending.erase(it);
        } else {
            ++it;
        }
    }
    // Due requests have left the list before any of them completes, because Complete can enqueue
    // more and that would invalidate the iterators of the loop above.
    for (auto& r : due) {
        r->Complete();
        // Set after Complete, so whoever sees the request done also finds its asset in place.
        r->m_done = true;
    }
}

void ResourceSystem::OnPhase(FramePhase phase, Scene& /*scene*/) {
    if (phase == FramePhase::Input) Resources::Tick();
}

} // namespace engine
