#pragma once
// GLSL 330 sources of the renderer's programs.
#include <initializer_list>
#include <string>

namespace engine::sdl::shaders {

// Meshes, particles, trails and 3D texts: lit or unlit, textured, fogged, optionally screen-door dithered.
extern const char* const kWorldVertex;
extern const char* const kWorldFragment;
// The sky behind everything: a vertical gradient by view direction.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Canvases and overlays: textured, tinted quads.
extern const char* const kUiVertex;
extern const char* const kUiFragment;

// A source with #defines added after its #version line, to build a variant of one program.
std::string WithDefines(const char* source, std::initializer_list<const char*> names);

} // namespace engine::sdl::shaders
