#pragma once
// Assets by path without extension: "Prefab/..." templates (from Templates), "Texture/..." images,
// "Sound/..." clips and "table/..." texts. content/ registers a generator per path; generated
// assets are made once and cached, so loading the same path twice shares one asset.
//
// LoadAsync returns at once; the request completes in the input phase of a later frame (after
// latencyFrames() frames, at least one). A path nothing is registered for completes with none
// and a developer warning.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/ResourceRequest.h"
#include "engine/scene/Scene.h"

namespace engine {

class Resources {
public:
    using TextureGenerator = std::function<std::shared_ptr<Texture>()>;
    using AudioClipGenerator = std::function<std::shared_ptr<AudioClip>()>;
    // nullopt when the text is not there (e.g. the file could not be read).
    using TextLoader = std::function<std::optional<std::string>()>;

    static void RegisterTexture(const std::string& path, TextureGenerator generator);
    static void RegisterAudioClip(const std::string& path, AudioClipGenerator generator);
    static void RegisterText(const std::string& path, TextLoader loader);
    // A text read from a file when first loaded.
    static void RegisterTextFile(const std::string& path, const std::string& filePath);

    template <class T> static AssetPtr<T> Load(const std::string& path);
    template <class T> static std::shared_ptr<ResourceRequest<T>> LoadAsync(const std::string& path);

    static bool Exists(const std::string& path);
    // Keeps every cached asset: the caches of the game refer to them anyway.
    static void UnloadUnusedAssets() {}

    static int latencyFrames();
    static void SetLatencyFrames(int frames); // clamped to at least 1
    static int pendingCount();
    // Drops the generated assets (not the registrations); the next load makes them again.
    static void ClearCache();
    // Drops registrations, caches and pending requests (tests).
    static void ClearAll();

    // Completes due requests; the ResourceSystem calls it once per frame.
    static void Tick();

private:
    friend class ResourceRequestBase;
    static void Enqueue(std::shared_ptr<ResourceRequestBase> request);
    static void EnsureSystem();
};

// Completes the frame's due requests in FramePhase::Input. Made in the current scene by the
// first LoadAsync (and by polling a request), so requests complete across scene switches too.
class ResourceSystem : public SceneSystem {
public:
    void OnPhase(FramePhase phase, Scene& scene) override;
};

template <> AssetPtr<Template> Resources::Load<Template>(const std::string& path);
template <> AssetPtr<Texture> Resources::Load<Texture>(const std::string& path);
template <> AssetPtr<AudioClip> Resources::Load<AudioClip>(const std::string& path);
template <> AssetPtr<TextAsset> Resources::Load<TextAsset>(const std::string& path);

template <class T> std::shared_ptr<ResourceRequest<T>> Resources::LoadAsync(const std::string& path) {
    auto request = std::make_shared<ResourceRequest<T>>(path);
    Enqueue(request);
    return request;
}

template <class T> void ResourceRequest<T>::Complete() {
    m_asset = Resources::Load<T>(path());
}

} // namespace engine
