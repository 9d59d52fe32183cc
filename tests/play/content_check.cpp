/*
 * Checks the game's content without playing it, in two passes that answer their faults as readable
 * lines. The first loads configs and templates, then walks the components that were built, looking
 * for broken bindings, keys without text and views without a template. The second copies templates
 * onto a canvas, lays them out, and tries on their labels the texts they may show. Both rely on
 * configs being loaded before the built components are searched.
 */
#include "tests/play/content_check.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "corvane/langer/langer_text.h"
#include "corvane/reactive/view.h"
#include "engine/content/content.h"
#include "engine/scene/scene.h"
#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_system.h"

namespace {

using namespace Corvane;
using Engine::Component;
using Engine::Label;

// Searches from the root of the component's tree, inactive objects included, because the binder
// may sit anywhere in it. It must point at this very component; another of the same type does not
// count.
bool HasBinder(const Component& component) {
    return std::ranges::any_of(
        component.object().root().GetComponentsInChildren<MemberBinder>(Engine::Inactive::Include),
        [&](const MemberBinder* binder) { return binder->target == &component; });
}

std::vector<std::string> FaultsOf(const Component& component, const LangerSource& texts,
                                  const LangerLanguage& english) {
    std::vector<std::string> faults;
    const Engine::TypeInfo& type = Engine::TypeOf(component);
    if (const auto* binder = dynamic_cast<const MemberBinder*>(&component)) {
        for (const std::string& name : binder->FindMissing()) faults.push_back(fmt::format("'{}' binds nothing", name));
    }
    // Types without bound members need no binder and pass.
    if (!MemberBinder::GetBindData(type).members.empty() && !HasBinder(component)) {
        faults.push_back(type.name + " has no MemberBinder");
    }

    const auto requireText = [&](const LangerSource* source, const std::string& key) {
        // An empty key counts as no text wanted. A key that is set but has no source to look in is
        // a fault.
        if (key.empty() || (source && source->Get(key, &english))) return;
        faults.push_back(fmt::format("the key '{}' has no text", key));
    };
    // A LangerText is checked against its own source, while keys in marked fields are looked up in
    // the shared texts.
    if (const auto* label = dynamic_cast<const LangerText*>(&component)) requireText(label->source, label->key);
    TextKeyAttribute::VisitKeys(type, component, [&](const std::string& key) { requireText(&texts, key); });
    return faults;
}

}  // namespace

std::vector<std::string> FindContentFaults(Engine::Content& content, std::span<const Engine::TypeInfo* const> types) {
    for (const char* folder : {"config/", "templates/"}) {
        for (const std::string& file : content.List(folder)) content.Load(file);
    }
    const auto& texts = content.Load<LangerSource>("config/texts");
    const auto& english = content.Load<LangerLanguage>("config/english");

    // A set drops equal lines and sorts the rest, so the result does not depend on the order of
    // loading.
    std::set<std::string> faults;
    std::set<const Engine::TypeInfo*> used;
    for (const Component* component : content.BuiltComponents()) {
        used.insert(&Engine::TypeOf(*component));
        // A binder mostly comes from a shared widget; the file to mend is the one that names its target.
        const auto* binder = dynamic_cast<const MemberBinder*>(component);
        // For a binder with a target, the origin named is the target's.
        const std::string origin = content.OriginOf(binder && binder->target ? *binder->target : *component);
        for (const std::string& fault : FaultsOf(*component, texts, english)) {
            faults.insert(fmt::format("{}: {}: {}", origin, component->object().Path(), fault));
        }
    }
    for (const Engine::TypeInfo* type : types) {
        // Types that cannot be created are passed over, as are those that are not views. The match
        // is by exact type, so a template with a derived view does not cover its base.
        if (type->create && type->Is(Engine::TypeOf<View>()) && !used.contains(type)) {
            faults.insert(type->name + " has no template");
        }
    }
    return {faults.begin(), faults.end()};
}

namespace {

/// How near the edge of a framed panel, as a part of its frame's slice, letters may come before they look cramped.
constexpr float kFrameClearance = 0.3f;

/// Of the nearest panel around the label that has a frame: what is left of it once its rim is kept clear. Empty
/// when there is none.
std::optional<Engine::Rect> RoomWithin(const Label& label) {
    // Starts at the parent, so a frame on the label's own object is not considered. Panels without
    // a sliced, bordered sprite are skipped in favour of the next one up.
    for (const Engine::SceneObject* panel = label.object().parent(); panel; panel = panel->parent()) {
        const auto* image = panel->GetComponent<Engine::Image>();
        if (!image || !image->sprite || !image->sprite->HasBorder() || image->type != Engine::Image::Kind::Sliced) {
            continue;
        }
        // A border of 20 on every side keeps 6 clear, so a panel of 100 by 80 leaves 88 by 68.
        const Engine::Vec4 border = image->sprite->border * kFrameClearance;
        const Engine::Rect bounds = panel->rect()->rect();
        // Answers in world space, where the caller also measures the letters.
        return panel->transform().localToWorld().Bounds(
            {bounds.min + Engine::Vec2(border.x, border.y), bounds.max - Engine::Vec2(border.z, border.w)});
    }
    return std::nullopt;
}

/// What a label may show, by the text's key; an empty key stands for the label's own text.
std::vector<std::string> TextsOf(const Label& label, const std::string& path, std::span<const TextFeed> feeds,
                                 const Engine::Content& content, const LangerLanguage& english) {
    const auto* langer = label.object().GetComponent<LangerText>();
    if (!langer) return {label.text()};
    const auto textOf = [&](const std::string& key) {
        const std::string* text = langer->source ? langer->source->Get(key, &english) : nullptr;
        // A key without a text stands for itself, so the label is still measured with something.
        return text ? *text : key;
    };
    // A fixed key wins over feeds. With neither a key nor a matching feed the list comes back
    // empty, and the caller tries no text on the label.
    if (!langer->key.empty()) return {textOf(langer->key)};

    std::vector<std::string> texts;
    for (const TextFeed& feed : feeds) {
        if (feed.label != path) continue;
        const Engine::FieldInfo* field = feed.config->FindField(feed.field);
        for (const Component* config : content.BuiltComponents()) {
            // A field name that the class does not have yields no texts. Configs of derived
            // classes count too.
            if (!field || !Engine::TypeOf(*config).Is(*feed.config)) continue;
            TextKeyAttribute::VisitKeys(*field, *config, [&](const std::string& key) { texts.push_back(textOf(key)); });
        }
    }
    return texts;
}

}  // namespace

std::vector<std::string> FindOverflowingTexts(Engine::Stage& stage, std::span<const TextFeed> feeds) {
    Engine::Content& content = stage.content();
    // Loading builds the config components that TextsOf later searches for fed texts.
    for (const std::string& file : content.List("config/")) content.Load(file);
    const auto& english = content.Load<LangerLanguage>("config/english");
    Engine::SceneObject& screen = stage.scene().Create("Screen", Engine::SceneObject::Space::Rect);
    screen.AddComponent<Engine::Canvas>();

    std::vector<std::string> faults;
    for (const std::string& file : content.List("templates/")) {
        const Engine::SceneObject& original = content.Load(file);
        if (!original.GetComponentInChildren<Label>(Engine::Inactive::Include)) continue;
        Engine::SceneObject& copy = Engine::Instantiate(original, &screen);
        // Has to run before sizes are read, since the copy's boxes depend on the layout.
        stage.GetSystem<Engine::LayoutSystem>().Layout();
        // Cuts the screen's path and the slash after it: with a path of "Screen" the prefix is 7,
        // and "Screen/Card/Title" becomes "Card/Title", the form that feeds use.
        const std::size_t prefix = screen.Path().size() + 1;
        for (Label* label : copy.GetComponentsInChildren<Label>(Engine::Inactive::Include)) {
            const std::string path = label->object().Path().substr(prefix);
            const Engine::Vec2 box = label->object().rect()->size();
            // A box that a layout or its page gives a size has none of its own.
            if (box.x <= 0 || box.y <= 0) continue;
            const bool fed = std::ranges::any_of(feeds, [&](const TextFeed& feed) { return feed.label == path; });
            const std::optional<Engine::Rect> room = fed ? RoomWithin(*label) : std::nullopt;
            for (const std::string& text : TextsOf(*label, path, feeds, content, english)) {
                // Changes the copy's label, so the loaded template keeps its own text.
                label->SetText(text);
                if (label->Overflows()) {
                    faults.push_back(fmt::format("{}: {}: \"{}\" leaves its box of {:.0f} x {:.0f}", file, path, text,
                                                 box.x, box.y));
                    // A text that leaves its box is listed once and not measured against the panel
                    // as well.
                    continue;
                }
                const Engine::Rect letters = label->object().transform().localToWorld().Bounds(label->LetterBounds());
                // Testing two opposite corners is enough, as both rectangles are upright.
                if (room && !(room->Contains(letters.min) && room->Contains(letters.max))) {
                    faults.push_back(fmt::format("{}: {}: \"{}\" reaches the rim of its panel", file, path, text));
                }
            }
        }
        // Removed before the next template, so that copies do not pile up on the screen.
        copy.Destroy();
    }
    screen.Destroy();
    return faults;
}
