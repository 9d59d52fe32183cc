#pragma once

#include <ranges>
#include <string>

#include "engine/core/type.h"

namespace Corvane::inline Langer {

/// On a field of a designer asset: it holds a text key, so that a missing text can be found. The field may also be a
/// list of keys, or hold records with marked fields of their own.
class TextKeyAttribute : public Engine::Mark {
public:
    using KeyVisitor = Engine::FunctionRef<void(const std::string& key)>;

    /// Visits the keys in the marked fields of an object or a record.
    static void VisitKeys(const Engine::TypeInfo& type, Engine::Instance instance, KeyVisitor visit) {
        for (const Engine::FieldInfo* field : type.fields()) VisitKeys(*field, instance, visit);
    }

    /// Of one field; none when it is not marked.
    static void VisitKeys(const Engine::FieldInfo& field, Engine::Instance instance, KeyVisitor visit) {
        const auto* mark = field.GetMark<TextKeyAttribute>();
        if (mark) field.Read(instance, [&](void* value) { mark->visitField_(value, visit); });
    }

    template <class V>
    TextKeyAttribute For() const {
        TextKeyAttribute mark;
        mark.visitField_ = [](const void* field, KeyVisitor visit) {
            VisitValue(*static_cast<const V*>(field), visit);
        };
        return mark;
    }

private:
    template <class V>
    static void VisitValue(const V& value, KeyVisitor visit) {
        if constexpr (std::same_as<V, std::string>) {
            visit(value);
        } else if constexpr (std::ranges::range<V>) {
            for (const auto& item : value) VisitValue(item, visit);
        } else if constexpr (requires { value.has_value(); }) {
            if (value) VisitValue(*value, visit);
        } else {
            static_assert(Engine::Record<V>, "A field of this type cannot hold text keys");
            VisitKeys(Engine::TypeOf<V>(), value, visit);
        }
    }

    void (*visitField_)(const void* field, KeyVisitor visit) = nullptr;
};

}  // namespace Corvane::inline Langer
