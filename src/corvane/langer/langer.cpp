/*
 * Finds a text by key and language. A source parses one file of key=value lines per language into
 * tables, and passes on what it does not have to its fallbacks in order. The manager keeps a
 * single instance that knows the chosen language and the main source. Lookups do not parse
 * anything, so a source has to be baked before it has texts of its own.
 */
#include "corvane/langer/langer.h"

#include <fmt/format.h>

#include "corvane/scope/nesting.h"
#include "engine/core/format.h"
#include "engine/scene/scene.h"

namespace Corvane::inline Langer {

void LangerSource::Entry::Describe(Engine::Type<Entry>& type) {
    type.Field("language", &Entry::language);
    type.Field("source", &Entry::source);
}

void LangerSource::Describe(Engine::Type<LangerSource>& type) {
    type.Base<Component>();
    type.Field("entries", &LangerSource::entries);
    type.Field("fallbacks", &LangerSource::fallbacks);
}

LangerSource::Table LangerSource::Parse(const Engine::TextAsset& file) {
    Table table;
    std::string_view rest = file.text;
    // Skipped lines are counted too, so the number in the error is the line's place in the file.
    for (int number = 1; !rest.empty(); ++number) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        // The last line may have no line break after it. For "a=1" at the end, 3 + 1 would be one
        // more than is left, so only 3 are removed.
        rest.remove_prefix(std::min(rest.size(), line.size() + 1));
        // The first equals sign divides the line, and later ones belong to the text: "a=b=c" gives
        // the key "a" and the text "b=c".
        const std::size_t equals = line.find('=');
        if (line.starts_with('#') || equals == std::string_view::npos) continue;

        const std::string_view key = Engine::Trim(line.substr(0, equals));
        // The key is stored trimmed and the text as written, with its spaces; LangerManager::Get
        // trims the text when it is asked for.
        if (!table.emplace(key, line.substr(equals + 1)).second) {
            throw Engine::ContentError(fmt::format("{}:{}: '{}' is given twice", file.file, number, key));
        }
    }
    return table;
}

void LangerSource::Bake() {
    // Starts from nothing, as otherwise a second call would report each language as given twice.
    baked_.clear();
    for (const Entry& entry : entries) {
        Require(entry.language, "language");
        Require(entry.source, "source");
        if (!baked_.emplace(entry.language, Parse(*entry.source)).second) {
            throw std::invalid_argument("the language " + entry.language->object().name + " is given twice");
        }
    }
}

void LangerSource::TryBake() {
    // An empty table stands for not yet baked.
    if (baked_.empty()) Bake();
}

const std::string* LangerSource::Get(std::string_view key, const LangerLanguage* language) const {
    if (const auto table = baked_.find(language); table != baked_.end()) {
        if (const auto text = table->second.find(key); text != table->second.end()) return &text->second;
    }
    // Also reached when the language has no table here at all. Each fallback searches its own
    // fallbacks before the next one is asked. The pointer answered leads into a table, and holds
    // until that source is baked again.
    for (const LangerSource* fallback : fallbacks) {
        if (const std::string* text = fallback->Get(key, language)) return text;
    }
    return nullptr;
}

void LangerSource::OnEditorValidate() {
    // Get follows the fallbacks without remembering where it has been, so a circle would never end
    // for a key that nobody has.
    RefuseCycle(*this, &LangerSource::fallbacks);
    TryBake();
}

void LangerManager::Describe(Engine::Type<LangerManager>& type) {
    type.Base<Component>();
    type.Field("language", &LangerManager::language);
    type.Field("main", &LangerManager::main);
    type.Field("sources", &LangerManager::sources);
    type.Method("SetLanguage", &LangerManager::SetLanguage);
}

void LangerManager::OnHostCreate() {
    // The first manager stays. A later one, such as one that comes with another scene, removes
    // itself before it touches anything.
    if (instance) return object().Destroy();
    instance = this;
    Engine::Scene::Current().DontDestroyOnLoad(object());
    for (LangerSource* source : sources) source->TryBake();
}

void LangerManager::SetLanguage(const LangerLanguage* newLanguage) {
    // Set before the event, so that listeners who ask for their texts again get the new language.
    language = newLanguage;
    onLanguageChanged.Raise();
}

std::string LangerManager::Get(std::string_view key) {
    // Without a manager, a main source or a matching text, the key itself is the answer, so a
    // missing "menu.start" shows up as "menu.start".
    const std::string* text = instance && instance->main ? instance->main->Get(key, instance->language) : nullptr;
    return std::string(text ? Engine::Trim(*text) : key);
}

}  // namespace Corvane::inline Langer
