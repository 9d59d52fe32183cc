/*
 * Turns a text key into the words on a label and keeps them current. LangerText looks its key up
 * in its source and writes the formatted result, or the bare key when nothing is found, once when
 * it is enabled and again at changes of language until it is disabled. LangerTextAdapter hands it
 * a key that comes from binding. In the editor, an empty key is derived from the label's own text.
 */
#include "corvane/langer/langer_text.h"

#include <algorithm>
#include <cctype>

#include "corvane/navigator/page_view.h"

namespace Corvane::inline Langer {

namespace {

std::string Lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

// `from` must not be empty, or the loop would not end. The search goes on behind the inserted
// text, so that is not searched again.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

void LangerText::Describe(Engine::Type<LangerText>& type) {
    type.Base<Component>();
    type.Field("defaultLanguage", &LangerText::defaultLanguage);
    type.Field("text", &LangerText::text);
    type.Field("source", &LangerText::source);
    type.Field("key", &LangerText::key);
    type.Field("args", &LangerText::args);
}

const std::string* LangerText::FindText() const {
    const auto& manager = LangerManager::instance;
    return source ? source->Get(key, manager && manager->language ? manager->language : defaultLanguage) : nullptr;
}

void LangerText::UpdateText() {
    const std::string* found = FindText();
    text->SetText(found ? Engine::Format(*found, args) : key);
}

void LangerText::OnHostEnable() {
    // Without a key the label is left to whoever else writes it, such as a button that shows a price.
    const auto refresh = [this] {
        if (!key.empty()) UpdateText();
    };
    // Changes made while the object was disabled went unheard, since OnHostDisable drops the
    // subscription.
    refresh();
    languageChanged_ = LangerManager::onLanguageChanged.Subscribe(refresh);
}

void LangerText::OnEditorValidate() {
    if (!text) text = object().GetComponent<TextAdapter>();
    Require(text, "text");
    if (key.empty() && !text->text().empty()) key = SuggestKey();
}

// "Sell All" on ShopPage: the name becomes shoppage, then shop, the words become "page_shop_Sell
// All", and the last steps make page_shop_sell_all of them. Without a PageView above, the key is
// sell_all.
std::string LangerText::SuggestKey() const {
    std::string words = text->text();
    if (const auto* page = object().GetComponentInParent<PageView>()) {
        words = "page_" + Replaced(Lowered(page->object().name), "page", "") + "_" + words;
    }
    words = Lowered(Replaced(Replaced(words, "  ", " "), " ", "_"));
    std::erase_if(words, [](unsigned char letter) { return letter != '_' && !std::isalnum(letter); });
    return words;
}

void LangerTextAdapter::Describe(Engine::Type<LangerTextAdapter>& type) {
    type.Base<UIAdapter>();
    type.Field("langerText", &LangerTextAdapter::langerText, Engine::Required{});
}

void LangerTextAdapter::UpdateView() {
    // Stored, so that a later change of language looks up the bound key. An empty value is written
    // too, unlike in OnHostEnable.
    langerText->key = value;
    langerText->UpdateText();
}

void LangerTextAdapter::OnEditorReset() {
    langerText = object().GetComponent<LangerText>();
}

}  // namespace Corvane::inline Langer
