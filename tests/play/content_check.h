#pragma once

#include <span>
#include <string>
#include <vector>

namespace Engine {
class Content;
class Stage;
class TypeInfo;
}  // namespace Engine

/// Loads every file under config/ and templates/, and lists what would otherwise fail in silence: a name that binds
/// nothing, a component that no binder serves, a text key without an English text, and a view among `types` that no
/// template carries. A file that does not load throws its ContentError.
std::vector<std::string> FindContentFaults(Engine::Content& content, std::span<const Engine::TypeInfo* const> types);

/// A label whose text a view model sets: it shows the text of this field of any config of this class.
struct TextFeed {
    std::string label;  ///< The label's path in a copy of its template, from the template's name down.
    const Engine::TypeInfo* config = nullptr;
    std::string field;
};

/// Lays out a copy of every template that shows text on a canvas of the stage's screen, and lists each text that leaves
/// its box even at its smallest size: the English text of a label's key, a label's own text, and every text that
/// `feeds` name for it. A fed text is also listed where its letters come near the rim of the framed panel it sits on.
/// A box that only a layout or a page gives a size is left out.
std::vector<std::string> FindOverflowingTexts(Engine::Stage& stage, std::span<const TextFeed> feeds);
