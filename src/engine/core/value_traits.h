#pragma once

#include <concepts>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/data_node.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/type_info.h"

namespace Engine {

class Curve;
class Gradient;

template <class T>
const TypeInfo& TypeOf();

/// What reading a value needs from the content around it.
class ReadContext {
public:
    virtual ~ReadContext() = default;

    /// The scene object or component that `node` names or spells out.
    virtual Object& Resolve(const DataNode& node, const TypeInfo& wanted) = 0;
    /// The same, where a name ending in "*" stands for many.
    virtual std::vector<Object*> ResolveAll(const DataNode& node, const TypeInfo& wanted) = 0;
    virtual Color ResolveColor(const DataNode& node) = 0;
};

/// Says which copy stands for which original while a template is copied.
class ObjectMap {
public:
    void Add(const Object& original, Object& copy) { copies_.emplace(&original, &copy); }

    /// What lies outside the template stands for itself.
    template <class T>
    T* Map(T* original) const {
        Object* copy = Find(original);
        return copy ? static_cast<T*>(copy) : original;
    }

private:
    Object* Find(const Object* original) const;

    std::unordered_map<const Object*, Object*> copies_;
};

/// Specialised for each type that content can write, with
/// `static void Read(V&, const DataNode&, ReadContext&)` and, where assignment will not do,
/// `static void Copy(V&, const V&, const ObjectMap&)`.
template <class V>
struct ValueTraits {};

template <class V>
concept Readable = requires { &ValueTraits<V>::Read; };

/// A plain struct with a description, written in content as a map of its fields.
template <class V>
concept Record = !std::is_base_of_v<Object, V> && requires(Type<V>& type) { V::Describe(type); };

/// A sprite, a sound or the like, which content names and `static const R* Resolve(const DataNode&)` finds.
template <class R>
concept Resource = requires(const DataNode& node) { R::Resolve(node); };

template <Readable V>
void ReadValue(V& value, const DataNode& node, ReadContext& context) {
    ValueTraits<V>::Read(value, node, context);
}

template <Readable V>
void CopyValue(V& to, const V& from, const ObjectMap& copies) {
    if constexpr (requires { &ValueTraits<V>::Copy; }) {
        ValueTraits<V>::Copy(to, from, copies);
    } else {
        to = from;
    }
}

/// The registered class of that name; a ContentError at `where` when there is none.
const TypeInfo& TypeNamed(std::string_view name, const DataNode& where);
/// The field that a map item names; a ContentError when the class has none that content can write.
const FieldInfo& WritableField(const TypeInfo& type, const DataNode& item);
void ReadField(const FieldInfo& field, Instance instance, const DataNode& node, ReadContext& context);
void ReadFields(const TypeInfo& type, Instance instance, const DataNode& map, ReadContext& context);
void CopyFields(const TypeInfo& type, Instance to, Instance from, const ObjectMap& copies);

namespace Detail {
double ReadWholeNumber(const DataNode& node, double lowest, double highest);
int ReadEnumerator(const DataNode& node, std::span<const std::string_view> names);
}  // namespace Detail

template <class V>
    requires std::is_arithmetic_v<V>
struct ValueTraits<V> {
    static void Read(V& value, const DataNode& node, ReadContext&) {
        using Limits = std::numeric_limits<V>;
        if constexpr (std::is_same_v<V, bool>) {
            value = node.AsBool();
        } else if constexpr (std::is_integral_v<V>) {
            value = static_cast<V>(
                Detail::ReadWholeNumber(node, static_cast<double>(Limits::min()), static_cast<double>(Limits::max())));
        } else {
            if (std::abs(node.AsNumber()) > Limits::max()) node.Fail("the number is too large");
            value = static_cast<V>(node.AsNumber());
        }
    }
};

template <class V>
    requires std::is_enum_v<V>
struct ValueTraits<V> {
    static void Read(V& value, const DataNode& node, ReadContext&) {
        value = static_cast<V>(Detail::ReadEnumerator(node, EnumNames<V>()));
    }
};

template <>
struct ValueTraits<std::string> {
    static void Read(std::string& value, const DataNode& node, ReadContext&) { value = node.AsText(); }
};

/// A list of numbers, or one number for all components. A position may leave out its z.
template <glm::length_t N, class V>
struct ValueTraits<glm::vec<N, V>> {
    static void Read(glm::vec<N, V>& value, const DataNode& node, ReadContext& context) {
        const auto given = node.isScalar() ? N : static_cast<glm::length_t>(node.AsList().size());
        if (given != N && !(N == 3 && given == 2)) node.Fail("expected " + std::to_string(N) + " numbers");
        value = {};
        for (glm::length_t i = 0; i < given; ++i) ReadValue(value[i], node.isScalar() ? node : node.items[i], context);
    }
};

/// "#rrggbb", "#rrggbbaa", a name from the palette, or `[colour, opacity]`.
template <>
struct ValueTraits<Color> {
    static void Read(Color& value, const DataNode& node, ReadContext& context);
};

/// A number, a list of `[time, value]` joined by straight lines, or `{smooth: [...]}` / `{linear: [...]}`
/// with an optional `wrap`.
template <>
struct ValueTraits<Curve> {
    static void Read(Curve& value, const DataNode& node, ReadContext& context);
};

/// A list of `[position, colour]`.
template <>
struct ValueTraits<Gradient> {
    static void Read(Gradient& value, const DataNode& node, ReadContext& context);
};

template <Record V>
struct ValueTraits<V> {
    static void Read(V& value, const DataNode& node, ReadContext& context) {
        ReadFields(TypeOf<V>(), value, node, context);
    }
    static void Copy(V& to, const V& from, const ObjectMap& copies) { CopyFields(TypeOf<V>(), to, from, copies); }
};

template <class R>
    requires Resource<R>
struct ValueTraits<const R*> {
    static void Read(const R*& value, const DataNode& node, ReadContext&) {
        value = node.isNull() ? nullptr : R::Resolve(node);
    }
};

template <class T>
concept Referable = !Resource<std::remove_const_t<T>> && std::is_base_of_v<Object, T>;

template <Referable T>
struct ValueTraits<T*> {
    static void Read(T*& value, const DataNode& node, ReadContext& context) {
        value = node.isNull() ? nullptr : static_cast<T*>(&context.Resolve(node, TypeOf<std::remove_const_t<T>>()));
    }
    static void Copy(T*& to, T* const& from, const ObjectMap& copies) { to = copies.Map(from); }
};

template <Referable T>
struct ValueTraits<Handle<T>> {
    static void Read(Handle<T>& value, const DataNode& node, ReadContext& context) {
        T* target = nullptr;
        ReadValue(target, node, context);
        value = target;
    }
    static void Copy(Handle<T>& to, const Handle<T>& from, const ObjectMap& copies) { to = copies.Map(from.get()); }
};

template <Readable V>
struct ValueTraits<std::optional<V>> {
    static void Read(std::optional<V>& value, const DataNode& node, ReadContext& context) {
        value.reset();
        if (!node.isNull()) ReadValue(value.emplace(), node, context);
    }
    static void Copy(std::optional<V>& to, const std::optional<V>& from, const ObjectMap& copies) {
        to.reset();
        if (from) CopyValue(to.emplace(), *from, copies);
    }
};

/// What an item of a list points at, if it is a pointer or a Handle.
template <class V>
struct ReferenceTarget {
    using Type = std::remove_cv_t<std::remove_pointer_t<V>>;
    static constexpr bool kIsReference = std::is_pointer_v<V>;
};

template <class T>
struct ReferenceTarget<Handle<T>> {
    using Type = std::remove_cv_t<T>;
    static constexpr bool kIsReference = true;
};

template <Readable V>
    requires(!std::is_same_v<V, bool>)
struct ValueTraits<std::vector<V>> {
    static void Read(std::vector<V>& values, const DataNode& node, ReadContext& context) {
        using Target = typename ReferenceTarget<V>::Type;
        values.clear();
        for (const DataNode& item : node.AsList()) {
            if constexpr (ReferenceTarget<V>::kIsReference && Referable<Target>) {
                for (Object* each : context.ResolveAll(item, TypeOf<Target>())) {
                    values.push_back(static_cast<Target*>(each));
                }
            } else {
                ReadValue(values.emplace_back(), item, context);
            }
        }
    }
    static void Copy(std::vector<V>& to, const std::vector<V>& from, const ObjectMap& copies) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) CopyValue(to[i], from[i], copies);
    }
};

template <class V>
inline constexpr ValueType kValueType = {typeid(V), nullptr, nullptr};

template <Readable V>
inline constexpr ValueType kValueType<V> = {
    typeid(V),
    [](void* value, const DataNode& node, ReadContext& context) { ReadValue(*static_cast<V*>(value), node, context); },
    [](void* to, const void* from, const ObjectMap& copies) {
        CopyValue(*static_cast<V*>(to), *static_cast<const V*>(from), copies);
    },
};

}  // namespace Engine
