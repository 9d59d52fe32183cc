#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/function_ref.h"
#include "engine/core/object.h"

namespace Engine {

struct DataNode;
class ObjectMap;
class ReadContext;

/// The base of what a description attaches to a class or a member. The engine keeps marks without knowing their types.
///
/// A mark that needs the member's type declares `template <class V> auto For() const`, and what that returns is kept
/// in its place. `V` is the field's type, or `void()` / `void(Argument)` for an operation; a `static_assert` in there
/// turns a misplaced mark into a compile error.
struct Mark {
    Mark() = default;
    Mark(const Mark&) = default;
    Mark& operator=(const Mark&) = default;
    virtual ~Mark() = default;
};

/// Something that carries marks.
class Marked {
public:
    template <class M>
    const M* GetMark() const {
        for (const auto& mark : marks) {
            if (const auto* typed = dynamic_cast<const M*>(mark.get())) return typed;
        }
        return nullptr;
    }

    template <class M>
    std::vector<const M*> GetMarks() const {
        std::vector<const M*> found;
        for (const auto& mark : marks) {
            if (const auto* typed = dynamic_cast<const M*>(mark.get())) found.push_back(typed);
        }
        return found;
    }

    std::vector<std::shared_ptr<const Mark>> marks;
};

/// An object or a record of a described class, with its type forgotten.
class Instance {
public:
    template <class T>
        requires(!std::is_same_v<std::remove_const_t<T>, Instance> && std::is_class_v<T>)
    Instance(T& value) {
        using Stored = std::conditional_t<std::is_base_of_v<Object, T>, Object, std::remove_const_t<T>>;
        address_ = const_cast<Stored*>(static_cast<const Stored*>(&value));
    }

    template <class T>
    T& As() const {
        using Stored = std::conditional_t<std::is_base_of_v<Object, T>, Object, T>;
        return *static_cast<T*>(static_cast<Stored*>(address_));
    }

private:
    void* address_;
};

/// What the engine can do with the values of one C++ type. Both operations are null unless content can write the type.
struct ValueType {
    const std::type_info& id;
    void (*read)(void* value, const DataNode& node, ReadContext& context);
    void (*copy)(void* to, const void* from, const ObjectMap& copies);
};

/// A pointer to a field or an operation, with its type forgotten.
class MemberPointer {
public:
    MemberPointer() = default;
    template <class P>
        requires std::is_member_pointer_v<P>
    explicit MemberPointer(P pointer) {
        static_assert(sizeof pointer <= sizeof bytes_);
        std::memcpy(bytes_, &pointer, sizeof pointer);
    }

    template <class P>
    P As() const {
        P pointer;
        std::memcpy(&pointer, bytes_, sizeof pointer);
        return pointer;
    }

private:
    std::byte bytes_[2 * sizeof(void*)] = {};
};

/// A described field, or a property (a getter, a setter or both).
class FieldInfo : public Marked {
public:
    using Visitor = FunctionRef<void(void* value)>;

    std::string_view name;
    const ValueType* type = nullptr;

    bool isProperty() const { return address_ == nullptr; }
    bool canRead() const { return address_ || get_; }
    bool canWrite() const { return address_ || set_; }
    bool contentCanWrite() const { return type->read && canWrite(); }

    /// Of a plain field only.
    void* Address(Instance instance) const { return address_(*this, instance); }
    /// Shows the current value to `use`.
    void Read(Instance instance, Visitor use) const;
    /// Lets `change` write the value.
    void Write(Instance instance, Visitor change) const;

private:
    template <class>
    friend class Type;

    MemberPointer member_;
    MemberPointer setter_;
    void* (*address_)(const FieldInfo&, Instance) = nullptr;
    void (*get_)(const FieldInfo&, Instance, Visitor) = nullptr;
    void (*set_)(const FieldInfo&, Instance, Visitor) = nullptr;
};

/// A described operation, which takes no argument or one that content can write.
class MethodInfo : public Marked {
public:
    std::string_view name;
    /// Null for an operation without an argument.
    std::shared_ptr<void> (*readArgument)(const DataNode& node, ReadContext& context) = nullptr;

    void Call(Instance instance, const void* argument = nullptr) const { call_(*this, instance, argument); }

private:
    template <class>
    friend class Type;

    MemberPointer member_;
    void (*call_)(const MethodInfo&, Instance, const void*) = nullptr;
};

/// The description of a class; there is one per class, and it lasts as long as the process.
class TypeInfo : public Marked {
public:
    explicit TypeInfo(const std::type_info& classId);

    const std::type_info& id;
    std::string name;                ///< Without namespaces.
    const TypeInfo* base = nullptr;  ///< The one whose members it inherits.
    std::vector<FieldInfo> ownFields;
    std::vector<MethodInfo> ownMethods;
    /// Null for a record, an abstract class, or one without a parameterless constructor.
    std::unique_ptr<Object> (*create)() = nullptr;

    /// Inherited members first.
    std::span<const FieldInfo* const> fields() const { return fields_; }
    std::span<const MethodInfo* const> methods() const { return methods_; }

    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
    /// Whether this is `other` or derives from it.
    bool Is(const TypeInfo& other) const;

    /// The mark of this class or, failing that, of its nearest base that has one.
    template <class M>
    const M* GetInheritedMark() const {
        const M* mark = GetMark<M>();
        return mark || !base ? mark : base->GetInheritedMark<M>();
    }

    /// Runs `describe` on a new description and files it under the class.
    static const TypeInfo& Build(const std::type_info& classId, void (*describe)(TypeInfo&));

private:
    std::vector<const FieldInfo*> fields_;
    std::vector<const MethodInfo*> methods_;
};

/// The name of a class without its namespaces.
std::string ClassName(const std::type_info& id);

/// The description of an object's own class. Throws unless that class was registered or described.
const TypeInfo& TypeOf(const Object& object);

/// Makes a class known to content by its name. Registering it again does nothing.
void RegisterType(const TypeInfo& type);
const TypeInfo* FindType(std::string_view name);
/// In the order of registration.
std::span<const TypeInfo* const> RegisteredTypes();

}  // namespace Engine
