/*
 * Refits an axis-aligned box around the eight transformed corners of another box.
 */
#include "engine/render/Bounds.h"

namespace engine {

Bounds Bounds::Transformed(const glm::mat4& m) const {
    const glm::vec3 lo = min();
    const glm::vec3 hi = max();
    Bounds out;
    bool first = true;
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        const glm::vec3 p = glm::vec3(m * glm::vec4(corner, 1.0f));
        // The first corner seeds the box; growing a default one would keep the origin inside.
        if (first) {
            out.SetMinMax(p, p);
            first = false;
        } else {
            out.Encapsulate(p);
        }
    }
    return out;
}

} // namespace engine
