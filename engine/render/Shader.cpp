/*
 * Keeps one table of shader descriptions, filled with the built-in ones the first time anything
 * asks for it. Lookups go through a name index that points into the stored descriptions, and
 * registering either adds a description or overwrites the one already there. Nothing is ever
 * removed, which is why plain pointers can be handed out.
 */
#include "engine/render/Shader.h"

#include <deque>
#include <map>

#include "engine/log/Log.h"

namespace engine {

namespace {
struct Registry {
    std::deque<Shader> shaders; // a deque keeps the pointers handed out valid
    std::map<std::string, Shader*> byName;

    Registry() {
        // Fields in order: name, render queue, transparent, lit.
        Add({"Standard", 2000, false, true});
        Add({"Unlit/Color", 2000, false, false});
        Add({"Unlit/Texture", 2000, false, false});
        Add({"Unlit/Transparent", 3000, true, false});
        Add({"Custom/DitherTransparent", 2450, false, true});
        Add({"Particles", 3000, true, false});
        Add({"Particles/Additive", 3000, true, false});
        Add({"Sprites/Default", 3000, true, false});
        Add({"Text", 3000, true, false});
    }
    Shader* Add(const Shader& s) {
        auto it = byName.find(s.name);
        // Overwriting in place keeps one entry per name, and holders of the old pointer see the
        // new values.
        if (it != byName.end()) {
            *it->second = s;
            return it->second;
        }
        shaders.push_back(s);
        byName[s.name] = &shaders.back();
        return &shaders.back();
    }
};

Registry& Shaders() {
    static Registry registry;
    return registry;
}
} // namespace

const Shader* Shader::Find(const std::string& name) {
    auto& r = Shaders();
    auto it = r.byName.find(name);
    if (it == r.byName.end()) {
        Log::Warn("Shader not found: " + name);
        return nullptr;
    }
    return it->second;
}

const Shader* Shader::Register(const Shader& shader) {
    return Shaders().Add(shader);
}

std::vector<std::string> Shader::Names() {
    std::vector<std::string> out;
    for (const auto& s : Shaders().shaders)
        out.push_back(s.name);
    return out;
}

} // namespace engine
