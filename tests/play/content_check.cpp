#include "tests/play/content_check.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "corvane/langer/langer_text.h"
#include "corvane/reactive/view.h"

namespace {

using namespace Corvane;
using Engine::Component;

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
    if (!MemberBinder::GetBindData(type).members.empty() && !HasBinder(component)) {
        faults.push_back(type.name + " has no MemberBinder");
    }

    const auto requireText = [&](const LangerSource* source, const std::string& key) {
        if (key.empty() || (source && source->Get(key, &english))) return;
        faults.push_back(fmt::format("the key '{}' has no text", key));
    };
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

    std::set<std::string> faults;
    std::set<const Engine::TypeInfo*> used;
    for (const Component* component : content.BuiltComponents()) {
        used.insert(&Engine::TypeOf(*component));
        // A binder mostly comes from a shared widget; the file to mend is the one that names its target.
        const auto* binder = dynamic_cast<const MemberBinder*>(component);
        const std::string origin = content.OriginOf(binder && binder->target ? *binder->target : *component);
        for (const std::string& fault : FaultsOf(*component, texts, english)) {
            faults.insert(fmt::format("{}: {}: {}", origin, component->object().Path(), fault));
        }
    }
    for (const Engine::TypeInfo* type : types) {
        if (type->create && type->Is(Engine::TypeOf<View>()) && !used.contains(type)) {
            faults.insert(type->name + " has no template");
        }
    }
    return {faults.begin(), faults.end()};
}
