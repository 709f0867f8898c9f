#pragma once
// An asynchronous load by path. It completes in a later frame's input phase (see ResourceSystem),
// whether or not anyone is polling it.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/Templates.h"

namespace engine {

// What a load of T hands out: shared, made once and cached.
template <class T> struct AssetTraits { using Ptr = std::shared_ptr<T>; };
template <> struct AssetTraits<Template> { using Ptr = std::shared_ptr<const Template>; };
template <class T> using AssetPtr = typename AssetTraits<T>::Ptr;

class ResourceRequestBase {
public:
    virtual ~ResourceRequestBase() = default;
    const std::string& path() const { return m_path; }
    bool isDone() const;
    float progress() const { return m_done ? 1.0f : 0.0f; }

protected:
    explicit ResourceRequestBase(std::string path) : m_path(std::move(path)) {}
    virtual void Complete() = 0;

private:
    friend class Resources;
    std::string m_path;
    int m_framesLeft = 1;
    int m_requestFrame = 0;
    bool m_done = false;
};

template <class T> class ResourceRequest : public ResourceRequestBase {
public:
    explicit ResourceRequest(std::string path) : ResourceRequestBase(std::move(path)) {}
    // Null until done, and after that when nothing is registered at the path.
    const AssetPtr<T>& asset() const { return m_asset; }

protected:
    void Complete() override;

private:
    AssetPtr<T> m_asset;
};

} // namespace engine
