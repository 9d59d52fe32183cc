#pragma once

#include <string>
#include <vector>

#include "corvane/langer/langer.h"
#include "corvane/ui/ui_member.h"

namespace Corvane::inline Langer {

/// Shows the text of a key on a label, and follows changes of language. A key without a text is shown as it is.
class LangerText final : public Engine::Component {
public:
    static void Describe(Engine::Type<LangerText>& type);

    /// Used when there is no manager, or it has no language.
    const LangerLanguage* defaultLanguage = nullptr;
    /// Defaults to the adapter on the same object.
    TextAdapter* text = nullptr;
    const LangerSource* source = nullptr;
    /// Defaults to one made from the label's text: "Sell All" on ShopPage gives page_shop_sell_all.
    std::string key;
    std::vector<std::string> args;

    /// Null when the source has no text for the key.
    const std::string* FindText() const;
    void UpdateText();

    void OnHostEnable() override;
    void OnHostDisable() override { languageChanged_ = {}; }
    void OnEditorValidate() override;

private:
    std::string SuggestKey() const;

    Engine::Subscription languageChanged_;
};

/// Lets binding set the key of a LangerText, which defaults to the one on the same object.
class LangerTextAdapter final : public UIAdapter<std::string> {
public:
    static void Describe(Engine::Type<LangerTextAdapter>& type);

    LangerText* langerText = nullptr;

    const std::string& text() const { return value; }
    void SetText(const std::string& key) { SetValueWithoutNotify(key); }
    void UpdateView() override;

    void OnEditorReset() override;
};

using LangerTextMember = StringMember<LangerTextAdapter>;
using LangerTextCrewAttribute = CrewAttribute<LangerTextMember>;

}  // namespace Corvane::inline Langer
