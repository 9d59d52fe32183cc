/*
 * Connects a component to the scene objects named after its fields and operations. The bind data
 * of a class is built once from its marks and cached. Bind then collects the descendants by name,
 * puts a fresh member into each field, registers the matching objects with it and hooks buttons to
 * the operations. FindMissing makes the same search without changing the target, to report names
 * that nothing answers to.
 */
#include "corvane/binding/member_binder.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "engine/ui/button.h"

namespace Corvane::inline MemberBinding {

namespace {

std::vector<std::string> BindNamesOf(const Engine::Marked& member, std::string_view memberName) {
    std::vector<std::string> names;
    for (const auto* mark : member.GetMarks<MemberAttribute>()) names.push_back(mark->GetName(memberName));
    return names;
}

MemberBindData BuildBindData(const Engine::TypeInfo& type) {
    MemberBindData data{&type};
    for (const Engine::MethodInfo* method : type.methods()) {
        auto names = BindNamesOf(*method, method->name);
        // An operation takes part only if it is marked, whereas a member field without a name mark
        // falls back to its own name below.
        if (names.empty()) continue;
        data.members.push_back({.memberName = method->name,
                                .bindNames = std::move(names),
                                .call = [method](Engine::Component& target) { method->Call(target); }});
    }
    for (const Engine::FieldInfo* field : type.fields()) {
        const auto* mark = field->GetMark<MemberField>();
        if (!mark) continue;
        auto names = BindNamesOf(*field, field->name);
        if (names.empty()) names.push_back(MemberBinder::GetLabelName(field->name));
        data.members.push_back({field->name, std::move(names), mark->create, [=](Engine::Component& target) -> Member& {
                                    return mark->renew(field->Address(target));
                                }});
    }
    if (const auto* custom = type.GetInheritedMark<CustomMemberBindingAttribute>()) custom->addEntries(data);
    return data;
}

auto ObjectsNamed(const MemberBinder::NameTable& table, std::string_view name) {
    // Equal keys of a multimap keep the order they were inserted in, so shallower objects stay
    // first and become what a member's getters read.
    const auto [first, last] = table.equal_range(name);
    std::vector<Engine::SceneObject*> objects;
    for (auto entry = first; entry != last; ++entry) objects.push_back(entry->second);
    return objects;
}

bool CanBind(const MemberBindInfo& info, Engine::SceneObject& object) {
    // Asks a throwaway member, so the target's own field stays untouched.
    if (!info.isMethod()) return info.createMember()->CanRegister(object);
    return object.GetComponent<Engine::Button>() || object.GetComponent<IMemberButton>();
}

}  // namespace

std::string BindName::GetName(std::string_view memberName) const {
    return customName() ? std::string(name()) : MemberBinder::GetLabelName(memberName);
}

void MemberBinder::Describe(Engine::Type<MemberBinder>& type) {
    type.Base<Component>();
    type.Field("bindOnAwake", &MemberBinder::bindOnAwake);
    type.Field("target", &MemberBinder::target);
    type.Field("unbound", &MemberBinder::unbound);
}

void MemberBinder::OnEditorReset() {
    for (Component& component : object().components()) {
        if (GetBindData(Engine::TypeOf(component)).members.empty()) continue;
        target = &component;
        return;
    }
}

void MemberBinder::OnHostCreate() {
    if (bindOnAwake) Bind();
}

void MemberBinder::Bind() {
    // Without a target the flag stays unset, so a later call can still bind once there is one.
    if (!target || std::exchange(hasBind_, true)) return;
    const NameTable table = GetAllChildren(object());
    for (const MemberBindInfo& info : GetBindData(Engine::TypeOf(*target)).members) {
        // The member is renewed once, before the loop over names, so objects found under several
        // names gather in the same one.
        Member* member = info.isMethod() ? nullptr : &info.setMember(*target);
        if (member) member->names = info.bindNames;
        for (const std::string& name : info.bindNames) {
            for (Engine::SceneObject* each : ObjectsNamed(table, name)) {
                member ? member->Register(*each) : HookButtons(info, *each);
            }
        }
    }
}

void MemberBinder::HookButtons(const MemberBindInfo& operation, Engine::SceneObject& object) {
    // The entry can be held by reference because it lives in the static cache of GetBindData. The
    // target is held by a handle and checked at each click, as it may be gone by then.
    const auto action = [&operation, owner = Engine::Handle(target)] {
        if (owner) operation.call(*owner);
    };
    if (auto* button = object.GetComponent<Engine::Button>()) clicks_.push_back(button->onClick.Subscribe(action));
    if (auto* button = object.GetComponent<IMemberButton>()) button->Register(action);
}

void MemberBinder::ForceBind() {
    // Bind would return at once if this were still set.
    hasBind_ = false;
    clicks_.clear();
    Bind();
}

void MemberBinder::Bind(Engine::SceneObject& object) {
    if (auto* binder = object.GetComponent<MemberBinder>()) binder->Bind();
}

void MemberBinder::ForceBind(Engine::SceneObject& object) {
    if (auto* binder = object.GetComponent<MemberBinder>()) binder->ForceBind();
}

std::vector<std::string> MemberBinder::FindMissing() const {
    std::vector<std::string> missing;
    if (!target) return missing;
    const NameTable table = GetAllChildren(object());
    for (const MemberBindInfo& info : GetBindData(Engine::TypeOf(*target)).members) {
        for (const std::string& name : info.bindNames) {
            const bool binds =
                std::ranges::any_of(ObjectsNamed(table, name), [&](auto* each) { return CanBind(info, *each); });
            // Judged name by name: a member with two names is reported for the one that finds
            // nothing, even if the other binds. An object of the right name but without a fitting
            // component does not count.
            if (!binds && std::ranges::find(unbound, name) == unbound.end()) missing.push_back(name);
        }
    }
    return missing;
}

const MemberBindData& MemberBinder::GetBindData(const Engine::TypeInfo& type) {
    static std::unordered_map<const Engine::TypeInfo*, MemberBindData> bindData;
    const auto cached = bindData.find(&type);
    // References into an unordered_map survive later insertions, so callers may keep the result.
    return cached != bindData.end() ? cached->second : bindData.emplace(&type, BuildBindData(type)).first->second;
}

MemberBinder::NameTable MemberBinder::GetAllChildren(const Engine::SceneObject& top) {
    NameTable table;
    // The search starts below the top object, which is not tested for a context itself; otherwise
    // a binder, being a context, would find nothing.
    std::vector<const Engine::SceneObject*> queue{&top};
    // Goes by index because the loop appends to the queue, which may move its storage.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (Engine::SceneObject& child : queue[i]->children()) {
            if (!child.GetComponent<IMemberBinderContext>()) queue.push_back(&child);
            // A child that carries a context is still listed; only its descendants are left out.
            // The keys point into the objects' names, so the table must not be used after an
            // object is renamed or destroyed.
            table.emplace(GetObjectName(child), &child);
        }
    }
    return table;
}

std::string MemberBinder::GetLabelName(std::string_view memberName) {
    std::string label(memberName);
    // "_max_hp" becomes "Maxhp", but "max_hp" becomes "Max_hp". A lone "_" leaves nothing, hence
    // the test for empty below.
    if (label.starts_with('_')) std::erase(label, '_');
    if (!label.empty()) label[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(label[0])));
    return label;
}

std::string_view MemberBinder::GetObjectName(const Engine::SceneObject& object) {
    // "Coins#2" gives "Coins". Without a '#', find answers npos and the whole name is kept.
    return std::string_view(object.name).substr(0, object.name.find('#'));
}

}  // namespace Corvane::inline MemberBinding
