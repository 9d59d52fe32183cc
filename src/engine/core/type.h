#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "engine/core/type_info.h"
#include "engine/core/value_traits.h"

namespace Engine {

/// What a class's `static void Describe(Type<T>&)` writes its description with. Content, saves and binding all read
/// that one description. A class that adds no members needs no `Describe` of its own.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info_(info) {}

    /// Every described Object begins by naming its base class.
    template <class B>
        requires(std::is_base_of_v<B, T> && std::is_base_of_v<Object, B> && !std::is_same_v<B, T>)
    void Base() {
        info_.base = &TypeOf<B>();
    }

    template <class M>
    void Mark(M mark) {
        info_.marks.push_back(std::make_shared<M>(std::move(mark)));
    }

    /// A field that points to an Object needs that class's header where it is described.
    template <class V, class Owner, class... Marks>
        requires(!std::is_function_v<V>)
    void Field(std::string_view name, V Owner::* member, const Marks&... marks) {
        FieldInfo& field = AddField<std::remove_const_t<V>>(name, marks...);
        field.member_ = MemberPointer(member);
        field.address_ = [](const FieldInfo& self, Instance instance) -> void* {
            return const_cast<std::remove_const_t<V>*>(&(instance.As<T>().*self.member_.As<V Owner::*>()));
        };
    }

    /// A value behind a getter and a setter, either of which may be `nullptr`.
    template <class Getter, class Setter, class... Marks>
    void Property(std::string_view name, Getter getter, Setter setter, const Marks&... marks) {
        using V = decltype(PropertyValue(getter, setter));
        FieldInfo& field = AddField<V>(name, marks...);
        if constexpr (!std::is_null_pointer_v<Getter>) {
            field.member_ = MemberPointer(getter);
            field.get_ = [](const FieldInfo& self, Instance instance, FieldInfo::Visitor use) {
                const V& value = (instance.As<T>().*self.member_.As<Getter>())();
                use(const_cast<V*>(&value));
            };
        }
        if constexpr (!std::is_null_pointer_v<Setter>) {
            field.setter_ = MemberPointer(setter);
            field.set_ = [](const FieldInfo& self, Instance instance, FieldInfo::Visitor change) {
                V value{};
                change(&value);
                (instance.As<T>().*self.setter_.As<Setter>())(std::move(value));
            };
        }
    }

    template <class Result, class Owner, class... Marks>
    void Method(std::string_view name, Result (Owner::*member)(), const Marks&... marks) {
        AddMethod<void()>(name, member, marks...).call_ = [](const MethodInfo& self, Instance instance, const void*) {
            (instance.As<T>().*self.member_.As<Result (Owner::*)()>())();
        };
    }

    /// An operation whose argument a designer event supplies.
    template <class Result, class Owner, class Parameter, class... Marks>
    void Method(std::string_view name, Result (Owner::*member)(Parameter), const Marks&... marks) {
        using V = std::remove_cvref_t<Parameter>;
        MethodInfo& method = AddMethod<void(V)>(name, member, marks...);
        method.readArgument = [](const DataNode& node, ReadContext& context) -> std::shared_ptr<void> {
            auto argument = std::make_shared<V>();
            ReadValue(*argument, node, context);
            return argument;
        };
        method.call_ = [](const MethodInfo& self, Instance instance, const void* argument) {
            (instance.As<T>().*self.member_.As<Result (Owner::*)(Parameter)>())(*static_cast<const V*>(argument));
        };
    }

private:
    template <class Getter, class Setter>
        requires(!std::is_null_pointer_v<Getter>)
    static std::remove_cvref_t<std::invoke_result_t<Getter, T&>> PropertyValue(Getter, Setter);
    template <class Owner, class Parameter>
    static std::remove_cvref_t<Parameter> PropertyValue(std::nullptr_t, void (Owner::*)(Parameter));

    template <class V, class M>
    static void Attach(Marked& member, const M& mark) {
        if constexpr (requires { &M::template For<V>; }) {
            member.marks.push_back(std::make_shared<decltype(mark.template For<V>())>(mark.template For<V>()));
        } else {
            member.marks.push_back(std::make_shared<M>(mark));
        }
    }

    template <class V, class... Marks>
    FieldInfo& AddField(std::string_view name, const Marks&... marks) {
        FieldInfo& field = info_.ownFields.emplace_back();
        field.name = name;
        field.type = &kValueType<V>;
        // A type may ask for a mark on every field of its kind.
        if constexpr (requires { typename V::FieldMark; }) Attach<V>(field, typename V::FieldMark{});
        (Attach<V>(field, marks), ...);
        return field;
    }

    template <class Signature, class Pointer, class... Marks>
    MethodInfo& AddMethod(std::string_view name, Pointer member, const Marks&... marks) {
        MethodInfo& method = info_.ownMethods.emplace_back();
        method.name = name;
        method.member_ = MemberPointer(member);
        (Attach<Signature>(method, marks), ...);
        return method;
    }

    TypeInfo& info_;
};

namespace Detail {

/// The class whose `Describe` this is.
template <class T>
T* DescribedClass(void (*)(Type<T>&));

template <class T>
void DescribeClass(TypeInfo& info) {
    using Describer = std::remove_pointer_t<decltype(DescribedClass(&T::Describe))>;
    Type<T> type(info);
    if constexpr (std::is_same_v<Describer, T>) {
        T::Describe(type);
    } else {
        type.template Base<Describer>();
    }
    // Lets a base class add to the description of everything that derives from it.
    if constexpr (requires { T::DescribeDerived(type); }) T::DescribeDerived(type);

    if constexpr (std::is_base_of_v<Object, T> && !std::is_same_v<T, Object>) {
        if (!info.base) throw std::logic_error(info.name + "::Describe does not name its Base");
        if constexpr (std::is_default_constructible_v<T>) {
            info.create = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
        }
    }
}

}  // namespace Detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo& info = TypeInfo::Build(typeid(T), &Detail::DescribeClass<T>);
    return info;
}

/// Makes classes known to content by name, and to `TypeOf(object)`.
template <class... Types>
void Register() {
    (RegisterType(TypeOf<Types>()), ...);
}

}  // namespace Engine
