#pragma once

#include <span>
#include <string>
#include <vector>

namespace Engine {
class Content;
class TypeInfo;
}  // namespace Engine

/// Loads every file under config/ and templates/, and lists what would otherwise fail in silence: a name that binds
/// nothing, a component that no binder serves, a text key without an English text, and a view among `types` that no
/// template carries. A file that does not load throws its ContentError.
std::vector<std::string> FindContentFaults(Engine::Content& content, std::span<const Engine::TypeInfo* const> types);
