#pragma once

#include <memory>
#include <string>
#include <vector>

#include "corvane/binding/member_binder.h"
#include "corvane/reactive/state.h"

namespace Corvane::inline Reactive {

class Viewable;

/// A member that can show the value of a field of type `V`.
template <class M, class V>
concept ICrewRenderer = requires(M& member, const V& field) { member.CrewRender(CurrentValue(field)); };

/// A member that writes the player's edits back into a state of type `V`.
template <class M, class V>
concept ICrewView = requires(M& member, V& state) {
    member.CrewOpen(state);
    member.CrewClose();
};

/// What a CrewAttribute leaves on its field: the member's operations, made for that field's type.
struct CrewField : BindName {
    explicit CrewField(const BindName& mark) : BindName(mark) {}

    std::unique_ptr<Member> (*create)() = nullptr;
    void (*render)(Member& member, const void* field) = nullptr;
    void (*open)(Member& member, void* field) = nullptr;  ///< Null, like `close`, unless the member is two-way.
    void (*close)(Member& member) = nullptr;
};

/// On a field of a view model: every view of that class shows the field through a member of class `M`, bound to the
/// objects named after the field.
template <std::derived_from<Member> M>
struct CrewAttribute : BindName {
    using BindName::BindName;

    template <class V>
    CrewField For() const {
        static_assert(ICrewRenderer<M, V>, "This crew mark cannot show a field of this type");
        CrewField crew(*this);
        crew.create = []() -> std::unique_ptr<Member> { return std::make_unique<M>(); };
        crew.render = [](Member& member, const void* field) {
            static_cast<M&>(member).CrewRender(CurrentValue(*static_cast<const V*>(field)));
        };
        if constexpr (ICrewView<M, V>) {
            crew.open = [](Member& member, void* field) { static_cast<M&>(member).CrewOpen(*static_cast<V*>(field)); };
            crew.close = [](Member& member) { static_cast<M&>(member).CrewClose(); };
        }
        return crew;
    }
};

/// On an operation of a view model: the buttons named after it call it, on whichever view model is open at the time.
struct CrewMethodAttribute : BindName {
    using BindName::BindName;

    template <class Signature>
    CrewMethodAttribute For() const {
        static_assert(std::is_same_v<Signature, void()>, "A button can only call an operation without parameters");
        return *this;
    }
};

/// One marked field, as one view shows it.
struct CrewMember {
    /// These two do nothing unless the member is two-way.
    void Open(Viewable& viewable) const;
    void Close() const;
    void Render(Viewable& viewable) const;

    const Engine::FieldInfo* field = nullptr;
    const CrewField* crew = nullptr;
    std::unique_ptr<Member> member;
};

/// The members that a view has on behalf of its view-model class.
class CrewContainer {
public:
    /// Appends the marked fields and operations of a view-model class to the bind data of a view class.
    static void CustomMemberBinding(MemberBindData& bindData, const Engine::TypeInfo& viewableType);

    void Open(Viewable& viewable) const;
    void Close() const;
    void Render(Viewable& viewable) const;

private:
    Member& Renew(const Engine::FieldInfo& field, const CrewField& crew);

    std::vector<CrewMember> crewMembers_;
};

}  // namespace Corvane::inline Reactive
