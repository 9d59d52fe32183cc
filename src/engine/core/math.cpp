/*
 * Shifts Perlin noise from about [-1, 1] into [0, 1].
 */
#include "engine/core/math.h"

#include <glm/gtc/noise.hpp>

namespace Engine {

float PerlinNoise(float x, float y) {
    return Clamp01(0.5f + 0.5f * glm::perlin(Vec2{x, y}));
}

}  // namespace Engine
