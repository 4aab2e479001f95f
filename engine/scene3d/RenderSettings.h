// Scene-wide look the renderer reads each frame: ambient light, distance fog and the sun's shadows.
// The game's weather sets them; they stay until set again.
#pragma once

#include <glm/glm.hpp>

namespace engine {

struct RenderSettings {
    static inline glm::vec3 ambientLight{0.3f};
    static inline glm::vec3 fogColor{0.7f, 0.8f, 0.9f};
    // Linear fog over the distance from the camera; none while fogEnd is not beyond fogStart.
    static inline float fogStart = 0.f;
    static inline float fogEnd = 0.f;
    // The first directional light casts shadows through a depth map of this many texels a side; 0: none.
    static inline int shadowMapSize = 1024;
    static inline float shadowStrength = 0.55f;  // share of the sun's light a shadow takes away

    static void Reset() {
        ambientLight = glm::vec3(0.3f);
        fogColor = {0.7f, 0.8f, 0.9f};
        fogStart = fogEnd = 0.f;
        shadowMapSize = 1024;
        shadowStrength = 0.55f;
    }
};

}  // namespace engine
