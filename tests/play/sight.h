#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Engine {
class Label;
class SceneObject;
}  // namespace Engine

/// What can be seen and reached in the running scene. Places are in screen pixels.
namespace Sight {

/// The objects that a path names, active ones first.
std::vector<Engine::SceneObject*> Named(std::string_view path);

/// Of its rectangle or its collider, or else a point.
Engine::Rect BoundsOf(const Engine::SceneObject& object);
bool IsVisible(const Engine::SceneObject& object);
std::vector<Engine::Label*> VisibleLabels();
std::string PlainText(const Engine::Label& label);
/// Where its letters stand: as wide as its widest line, and a font size high for each line.
Engine::Rect InkOf(const Engine::Label& label);

/// A point, as near its middle as can be, at which a press goes to the object.
std::optional<Engine::Vec2> TouchPoint(Engine::SceneObject& object);
/// Why there is no such point.
std::string Obstacle(Engine::SceneObject& object);

}  // namespace Sight
