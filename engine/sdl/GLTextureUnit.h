#pragma once
// Draws sample texture unit 0; uploads bind on a unit of their own. A text line or picture created
// or refreshed in the middle of a batch then never changes the texture the queued quads are drawn
// with, and the passes' record of what is bound stays true.
#include <epoxy/gl.h>

namespace engine::sdl {

inline constexpr GLenum kDrawTextureUnit = GL_TEXTURE0;
inline constexpr GLenum kUploadTextureUnit = GL_TEXTURE0 + 7;

// Binds `texture` on the upload unit for the scope's life; the draw unit's binding is untouched.
class TextureUploadScope {
public:
    explicit TextureUploadScope(GLuint texture) {
        glActiveTexture(kUploadTextureUnit);
        glBindTexture(GL_TEXTURE_2D, texture);
    }
    ~TextureUploadScope() {
        glBindTexture(GL_TEXTURE_2D, 0);
        glActiveTexture(kDrawTextureUnit);
    }
    TextureUploadScope(const TextureUploadScope&) = delete;
    TextureUploadScope& operator=(const TextureUploadScope&) = delete;
};

} // namespace engine::sdl
