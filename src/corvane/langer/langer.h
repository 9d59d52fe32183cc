#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "corvane/langer/text_key.h"
#include "engine/content/content.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Corvane::inline Langer {

/// A language is the asset itself.
class LangerLanguage final : public Engine::Component {};

/// One body of text, as a `key=text` file per language.
class LangerSource final : public Engine::Component {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    struct Entry {
        static void Describe(Engine::Type<Entry>& type);

        const LangerLanguage* language = nullptr;
        const Engine::TextAsset* source = nullptr;
    };

    static void Describe(Engine::Type<LangerSource>& type);

    std::vector<Entry> entries;
    /// Other bodies of text, asked in order and in the same language when a key is missing here.
    std::vector<LangerSource*> fallbacks;

    /// Throws a ContentError for a key that comes twice.
    static Table Parse(const Engine::TextAsset& file);

    void Bake();
    void TryBake();
    /// As written in the file; null when no source has it.
    const std::string* Get(std::string_view key, const LangerLanguage* language) const;

    void OnEditorValidate() override;

private:
    std::map<const LangerLanguage*, Table> baked_;
};

/// Knows the current language, and answers the texts that code puts together. A second one removes itself.
class LangerManager final : public Engine::Component {
public:
    static void Describe(Engine::Type<LangerManager>& type);

    static inline Engine::Handle<LangerManager> instance;
    static inline Engine::Event<> onLanguageChanged;

    const LangerLanguage* language = nullptr;
    LangerSource* main = nullptr;
    std::vector<LangerSource*> sources;

    void SetLanguage(const LangerLanguage* newLanguage);
    /// Trimmed; the key itself when there is no text for it, or no manager.
    static std::string Get(std::string_view key);

    void OnHostCreate() override;
};

}  // namespace Corvane::inline Langer
