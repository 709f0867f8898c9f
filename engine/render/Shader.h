#pragma once
// Shaders are names the hosts know how to draw: "Standard" (lit), "Unlit/Color", "Unlit/Texture",
// "Custom/DitherTransparent" (screen-door see-through for occluders), "Particles", and a few more.
#include <string>
#include <vector>

namespace engine {

class Shader {
public:
    std::string name;
    int renderQueue = 2000; // Geometry 2000, AlphaTest 2450, Transparent 3000, Overlay 4000
    bool transparent = false;
    bool lit = true;

    // The registered shader of that name, or null with a log line.
    static const Shader* Find(const std::string& name);
    // Adds or replaces a shader description; pointers from Find stay valid.
    static const Shader* Register(const Shader& shader);
    static std::vector<std::string> Names();
};

} // namespace engine
