#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Corvane::inline MemberBinding {

class Member;

/// Put on every described field that is a member, so that the binder finds it.
struct MemberField : Engine::Mark {
    template <class V>
    MemberField For() const {
        MemberField mark;
        mark.create = []() -> std::unique_ptr<Member> { return std::make_unique<V>(); };
        mark.renew = [](void* field) -> Member& { return *static_cast<V*>(field) = V(); };
        return mark;
    }

    std::unique_ptr<Member> (*create)() = nullptr;
    /// Puts a fresh member into the field.
    Member& (*renew)(void* field) = nullptr;
};

/// A handle on the descendant objects that bear a certain name.
class Member {
public:
    using FieldMark = MemberField;

    Member() = default;
    Member(Member&&) = default;
    Member& operator=(Member&&) = default;
    virtual ~Member() = default;

    virtual void Register(Engine::SceneObject& /*object*/) {}
    virtual bool CanRegister(Engine::SceneObject& /*object*/) const { return false; }

    std::vector<std::string> names;
};

/// A member over the `T` components of those objects. Getters read the first and setters write all; with nothing bound,
/// getters answer a default.
template <class T>
class MemberOf : public Member {
public:
    std::vector<T*> comps;

    void Register(Engine::SceneObject& object) override {
        if (T* component = Cast(object)) comps.push_back(component);
    }
    bool CanRegister(Engine::SceneObject& object) const override { return Cast(object) != nullptr; }

    virtual T* Cast(Engine::SceneObject& object) const {
        if constexpr (std::is_same_v<T, Engine::SceneObject>) {
            return &object;
        } else {
            return object.GetComponent<T>();
        }
    }

    T* first() const { return comps.empty() ? nullptr : comps.front(); }

    void For(auto&& action) const {
        for (T* component : comps) action(*component);
    }
};

/// The name that a field or an operation binds under, unless its mark gives another.
class BindName : public Engine::Mark {
public:
    BindName() = default;
    explicit BindName(std::string_view custom) : name_(custom) {}

    bool customName() const { return name_.has_value(); }
    /// Empty unless `customName`.
    std::string_view name() const { return name_.value_or(std::string_view()); }
    std::string GetName(std::string_view memberName) const;

private:
    std::optional<std::string_view> name_;
};

/// On an operation of a component: the buttons of that name call it. On a member field: a further name for it.
struct MemberAttribute : BindName {
    using BindName::BindName;

    template <class V>
    MemberAttribute For() const {
        static_assert(std::is_same_v<V, void()> || std::is_base_of_v<Member, V>,
                      "Only a member field or an operation without parameters can be bound");
        return *this;
    }
};

/// A clickable component other than the engine's button.
class IMemberButton {
public:
    virtual ~IMemberButton() = default;
    virtual void Register(std::function<void()> action) = 0;
};

}  // namespace Corvane::inline MemberBinding
