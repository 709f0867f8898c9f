#pragma once
// Preloads every template and texture the game creates or shows during play, and hands them out
// by path from two caches.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"

class ResourceManager : public engine::Component {
public:
    enum class RES_KIND { TEMPLATE, TEXTURE };
    struct PreloadEntry {
        std::string path;
        RES_KIND kind;
    };

    static constexpr const char* SWORD_TEX_BASE = "Texture/sword/Series000/Sword_016 ";
    static constexpr const char* SWORD_PREFAB_BASE = "Prefab/Weapon/Series000/Sword_016 ";

    // The scene's resource service (the one that woke last), or none.
    static ResourceManager* Instance();
    static void ResetStatics();

    // Every preload in the order the start step issues them (543 paths).
    static const std::vector<PreloadEntry>& PreloadList();
    static std::string SwordTexturePath(int _design);
    static std::string SwordPrefabPath(int _design);

    // A preloaded template (T = engine::Template) or texture (T = engine::Texture); none, with a
    // developer warning, when the path is not loaded. Any other T gives none.
    template <class T> engine::AssetPtr<T> GetResource(const std::string& _path) const {
        if constexpr (std::is_same_v<T, engine::Template>)
            return Lookup(m_objResources, _path);
        else if constexpr (std::is_same_v<T, engine::Texture>)
            return Lookup(m_texResources, _path);
        else
            return nullptr;
    }
    bool IsResLoaded() const { return m_loadingNum == 0; }
    int LoadingNum() const { return m_loadingNum; }

    // The asynchronous load of one path into its cache.
    template <class T> engine::Routine LoadAsync(std::string _path);
    // Synchronous load into the matching cache.
    template <class T> void Load(const std::string& _path);

    std::map<std::string, engine::AssetPtr<engine::Template>> m_objResources;
    std::map<std::string, engine::AssetPtr<engine::Texture>> m_texResources;
    int m_loadingNum = 0;

protected:
    void Awake() override;
    void Start() override;

private:
    template <class P> static P Lookup(const std::map<std::string, P>& _cache, const std::string& _path) {
        auto it = _cache.find(_path);
        if (it == _cache.end() || !it->second) {
            engine::Log::Warn("リソースロードされてないリソースを呼び出しました " + _path);
            return nullptr;
        }
        return it->second;
    }
    template <class T> void Store(const std::string& _path, engine::AssetPtr<T> _asset);

    static engine::Ref<ResourceManager> s_instance;
};

template <class T> void ResourceManager::Store(const std::string& _path, engine::AssetPtr<T> _asset) {
    // A path is kept once; a later load of it does not replace the first.
    if constexpr (std::is_same_v<T, engine::Template>)
        m_objResources.emplace(_path, std::move(_asset));
    else if constexpr (std::is_same_v<T, engine::Texture>)
        m_texResources.emplace(_path, std::move(_asset));
}

template <class T> engine::Routine ResourceManager::LoadAsync(std::string _path) {
    if constexpr (!std::is_same_v<T, engine::Template> && !std::is_same_v<T, engine::Texture>) {
        co_return;
    } else {
        auto request = engine::Resources::LoadAsync<T>(_path);
        ++m_loadingNum;
        while (!request->isDone())
            co_await engine::NextFrame();
        --m_loadingNum;
        Store<T>(_path, request->asset());
    }
}

template <class T> void ResourceManager::Load(const std::string& _path) {
    if constexpr (std::is_same_v<T, engine::Template> || std::is_same_v<T, engine::Texture>)
        Store<T>(_path, engine::Resources::Load<T>(_path));
}
