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
/// Where its letters stand on the screen.
Engine::Rect InkOf(const Engine::Label& label);

/// By their paths: the visible texts that nothing covers, and the widgets that a tap reaches, that lie partly under a
/// place of the screen, but for those of `own`.
std::vector<std::string> Beneath(Engine::Rect place, const Engine::SceneObject& own);

/// A point, as near its middle as can be, at which a press goes to the object.
std::optional<Engine::Vec2> TouchPoint(Engine::SceneObject& object);
/// Why there is no such point.
std::string Obstacle(Engine::SceneObject& object);

}  // namespace Sight
