#include "engine/sdl/GLShaders.h"

namespace engine::sdl::shaders {

// Lambert and ambient light are worked out per vertex: the game's meshes are flat-shaded or
// vertex-coloured, so the normal is the same across a face and nothing is lost, while a software
// rasterizer pays for every instruction and every interpolated value per pixel. The fog factor is
// linear in position, so its unclamped value interpolates exactly and is clamped per pixel.
const char* const kWorldVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uViewProj;
uniform mat3 uNormalMat;
uniform vec4 uUvTransform; // scale xy, offset zw
uniform vec4 uColor;
uniform bool uLit;
uniform vec3 uLightDir;   // the direction the light travels
uniform vec3 uLightColor; // colour x intensity
uniform vec3 uAmbient;
uniform bool uFog;
uniform vec2 uFogRange;   // start, end
#ifndef NO_TEXTURE
out vec2 vUv;
#endif
out vec4 vColor;
out float vFog; // 1: no fog; clamped per pixel
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    gl_Position = uViewProj * world;
#ifndef NO_TEXTURE
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
    vec4 c = uColor * aColor;
    // Lit draws are culled, so only front faces reach the screen.
    if (uLit) {
        vec3 n = normalize(uNormalMat * aNormal);
        c.rgb *= uAmbient + uLightColor * max(dot(n, -uLightDir), 0.0);
    }
    vColor = c;
    vFog = 1.0;
    if (uFog)
        vFog = (uFogRange.y - abs((uView * world).z)) / max(uFogRange.y - uFogRange.x, 0.0001);
}
)";

const char* const kWorldFragment = R"(#version 330 core
#ifndef NO_TEXTURE
in vec2 vUv;
uniform sampler2D uTex;
#endif
in vec4 vColor;
in float vFog;
uniform vec3 uFogColor;
uniform float uDither;    // < 0: off; else the share of pixels kept
uniform vec2 uFragOrigin; // the picture's corner in the framebuffer, so the pattern stays put
uniform float uAlphaClip; // fragments at or below this alpha are dropped
out vec4 fragColor;

float Bayer4(vec2 p) {
    int x = int(mod(p.x, 4.0));
    int y = int(mod(p.y, 4.0));
    int m[16] = int[16](0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5);
    return (float(m[y * 4 + x]) + 0.5) / 16.0;
}

void main() {
#ifdef NO_TEXTURE
    vec4 c = vColor;
#else
    vec4 c = texture(uTex, vUv) * vColor;
#endif
#ifndef NO_DISCARD
    if (uDither >= 0.0 && uDither <= Bayer4(gl_FragCoord.xy - uFragOrigin)) discard;
    if (c.a <= uAlphaClip) discard;
#endif
    fragColor = vec4(mix(uFogColor, c.rgb, clamp(vFog, 0.0, 1.0)), c.a);
}
)";

// The sky lies on the far plane and is drawn after the opaque geometry, so the depth test leaves
// only the pixels nothing else covered. The near and far points of each corner's ray are linear
// in screen position before the divide, so they are interpolated as they are (no perspective
// correction) and the fragment only divides and normalises.
const char* const kSkyVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
uniform mat4 uInvViewProj;
noperspective out vec4 vNear;
noperspective out vec4 vFar;
void main() {
    vNear = uInvViewProj * vec4(aPos.xy, -1.0, 1.0);
    vFar = uInvViewProj * vec4(aPos.xy, 1.0, 1.0);
    gl_Position = vec4(aPos.xy, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 330 core
noperspective in vec4 vNear;
noperspective in vec4 vFar;
uniform vec3 uHorizon;
uniform vec3 uTop;
out vec4 fragColor;
void main() {
    vec3 dir = normalize(vFar.xyz / vFar.w - vNear.xyz / vNear.w);
    float t = smoothstep(0.0, 0.6, dir.y);
    fragColor = vec4(mix(uHorizon, uTop, t), 1.0);
}
)";

const char* const kUiVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uViewProj * vec4(aPos, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

const char* const kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    fragColor = texture(uTex, vUv) * vColor;
}
)";

std::string WithDefines(const char* source, std::initializer_list<const char*> names) {
    std::string defines;
    for (const char* n : names)
        defines += std::string("#define ") + n + "\n";
    std::string s(source);
    s.insert(s.find('\n') + 1, defines); // #define may not come before #version
    return s;
}

} // namespace engine::sdl::shaders
