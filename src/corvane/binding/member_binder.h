#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "corvane/binding/member.h"
#include "engine/core/event.h"

namespace Corvane::inline MemberBinding {

/// One bindable field or operation of a class.
struct MemberBindInfo {
    std::string_view memberName;
    std::vector<std::string> bindNames;
    /// Of a field: makes a member of its class that belongs to nothing.
    std::unique_ptr<Member> (*createMember)() = nullptr;
    /// Of a field: puts a fresh member into the target, and answers it.
    std::function<Member&(Engine::Component& target)> setMember;
    /// Of an operation.
    std::function<void(Engine::Component& target)> call;

    bool isMethod() const { return call != nullptr; }
};

/// What there is to bind in a class: its operations, its fields, then whatever its custom binding adds.
struct MemberBindData {
    const Engine::TypeInfo* type = nullptr;
    std::vector<MemberBindInfo> members;
};

/// On a class or one of its bases: adds further entries to its bind data.
struct CustomMemberBindingAttribute : Engine::Mark {
    explicit CustomMemberBindingAttribute(void (*hook)(MemberBindData&)) : addEntries(hook) {}
    void (*addEntries)(MemberBindData&);
};

/// A binder further up does not look below an object that carries one of these.
class IMemberBinderContext {
public:
    virtual ~IMemberBinderContext() = default;
};

class MemberBinderContext final : public Engine::Component, public IMemberBinderContext {};

/// Fills the members of `target` with the descendants named after them, and hooks buttons to its marked operations.
class MemberBinder final : public Engine::Component, public IMemberBinderContext {
public:
    using NameTable = std::multimap<std::string_view, Engine::SceneObject*>;

    static void Describe(Engine::Type<MemberBinder>& type);

    bool bindOnAwake = true;
    /// Defaults to the first component of the object that has something to bind.
    Engine::Component* target = nullptr;
    /// The names that this template leaves without an object on purpose.
    std::vector<std::string> unbound;

    /// Only the first call binds.
    void Bind();
    /// Binds anew; buttons then have their action twice.
    void ForceBind();
    /// These do nothing on an object without a binder.
    static void Bind(Engine::SceneObject& object);
    static void ForceBind(Engine::SceneObject& object);
    static void Bind(const Engine::Component& behaviour) { Bind(behaviour.object()); }
    static void ForceBind(const Engine::Component& behaviour) { ForceBind(behaviour.object()); }

    /// The bind names that would find nothing, but for those in `unbound`. Works on a template too.
    std::vector<std::string> FindMissing() const;

    static const MemberBindData& GetBindData(const Engine::TypeInfo& type);
    /// Shallower objects come first under each name.
    static NameTable GetAllChildren(const Engine::SceneObject& top);
    /// "coins" gives "Coins"; with a leading underscore, every underscore is dropped first.
    static std::string GetLabelName(std::string_view memberName);
    /// Up to the first '#'.
    static std::string_view GetObjectName(const Engine::SceneObject& object);

    void OnHostCreate() override;
    void OnEditorReset() override;

private:
    void HookButtons(const MemberBindInfo& operation, Engine::SceneObject& object);

    bool hasBind_ = false;
    std::vector<Engine::Subscription> clicks_;  ///< Of the buttons bound, so that binding again hooks each once.
};

}  // namespace Corvane::inline MemberBinding
