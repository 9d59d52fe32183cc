/*
 * Works out the game's column from the current window size at each call, so nothing here can go
 * stale.
 */
#include "engine/render/screen.h"

#include "engine/scene/stage.h"
#include "platform/gpu.h"
#include "platform/host.h"

namespace Engine {

namespace {

constexpr Vec2i kWidestShape{3, 4};

Vec2i WindowSize() {
    // At least 1, so that Aspect does not divide by zero.
    return glm::max(Stage::Current().host().gpu.size(), 1);
}

}  // namespace

Vec2i Screen::Size() {
    const Vec2i window = WindowSize();
    // A window of 1000 by 800 gives 600 by 800.
    return {std::clamp(window.y * kWidestShape.x / kWidestShape.y, 1, window.x), window.y};
}

float Screen::Aspect() {
    const Vec2 size = Size();
    return size.x / size.y;
}

int Screen::Margin() {
    return (WindowSize().x - Size().x) / 2;
}

}  // namespace Engine
