#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "corvane/reactive/state.h"
#include "utility/json/json_value.h"

struct JsonDataAttribute;

/// One saved field or property of a class.
struct JsonDataMember {
    std::string_view GetName() const { return field->name; }
    const std::type_info& GetMemberType() const { return field->type->id; }
    const JsonDataAttribute& GetAttribute() const { return *attribute; }
    /// These two are the plain conversion, without the attribute's `serializer` and `deserializer`.
    Json GetValue(Engine::Instance target) const;
    void SetValue(Engine::Instance target, const Json& token, JsonReader& reader) const;

    const Engine::FieldInfo* field = nullptr;
    const JsonDataAttribute* attribute = nullptr;
    std::string key;
};

/// Marks a field or a property as saved, under `key` or else under its own name.
struct JsonDataAttribute : Engine::Mark {
    using Serializer = std::function<void(Json& token)>;
    using Deserializer = std::function<void(Engine::Instance target, const JsonDataMember& member, const Json& token)>;

    JsonDataAttribute() = default;
    explicit JsonDataAttribute(std::string_view storedKey) : key(storedKey) {}
    template <class V>
    JsonDataAttribute(V value, std::string_view storedKey)
        : key(storedKey), defaultValue([value](Json& token) { WriteJson(token, value); }) {}
    template <class V>
    JsonDataAttribute(std::string_view storedKey, V value, bool useDefault, Serializer onSave, Deserializer onLoad)
        : JsonDataAttribute(std::move(value), storedKey) {
        if (!useDefault) defaultValue = nullptr;
        serializer = std::move(onSave);
        deserializer = std::move(onLoad);
    }

    bool hasDefaultValue() const { return defaultValue != nullptr; }

    template <class V>
    JsonDataAttribute For() const {
        static_assert(!std::derived_from<V, Corvane::StateBase>, "A state is saved with JsonDataStateAttribute");
        JsonDataAttribute mark = *this;
        mark.write = [](Json& token, const void* value) { WriteJson(token, *static_cast<const V*>(value)); };
        mark.read = [](const Json& token, void* value, JsonReader& reader) {
            ReadJson(token, *static_cast<V*>(value), reader);
        };
        return mark;
    }

    std::string_view key;
    /// Makes what is loaded when the key is absent; without it the member then keeps its value.
    std::function<void(Json& token)> defaultValue;
    /// Changes the token before it is stored.
    Serializer serializer;
    /// Takes the place of the plain conversion on load.
    Deserializer deserializer;

    void (*write)(Json& token, const void* value) = nullptr;
    void (*read)(const Json& token, void* value, JsonReader& reader) = nullptr;
};

/// Marks a state as saved: its value is stored, and loading writes the state, which notifies.
struct JsonDataStateAttribute : Engine::Mark {
    explicit JsonDataStateAttribute(std::string_view storedKey = {}) : key(storedKey) {}

    template <class V>
    JsonDataAttribute For() const {
        static_assert(std::derived_from<V, Corvane::StateBase>, "Only a state is saved with JsonDataStateAttribute");
        JsonDataAttribute mark(key);
        mark.write = [](Json& token, const void* state) { WriteJson(token, static_cast<const V*>(state)->value()); };
        mark.read = [](const Json& token, void* state, JsonReader& reader) {
            typename V::Value value{};
            ReadJson(token, value, reader);
            static_cast<V*>(state)->SetValue(std::move(value));
        };
        return mark;
    }

    std::string_view key;
};

/// A JSON object that the marked members of other objects are saved into and loaded from. Copies share the object.
class JsonData {
public:
    using Member = JsonDataMember;

    JsonData();
    /// Null gives an empty object; anything else but an object throws a JsonError.
    explicit JsonData(const Json& json);
    explicit JsonData(Json&& json);
    /// Throws a JsonError unless the text is a JSON object.
    static JsonData Parse(std::string_view text);

    const Json& json() const { return *json_; }
    bool Has(std::string_view key) const { return Find(key) != nullptr; }

    template <class V>
    void Write(std::string_view key, const V& data) {
        WriteJson(JsonDetail::Member(*json_, key), data);
    }

    /// `defaultValue` when the key is absent.
    template <class V>
    V Read(std::string_view key, V defaultValue = {}) const {
        V value{};
        const Json* token = Find(key);
        JsonReader reader = Reader();
        const bool read = token && reader.Attempt(key, [&] { ReadJson(*token, value, reader); });
        return read ? std::move(value) : std::move(defaultValue);
    }

    JsonData& Save(const Engine::Object& target);
    static JsonData& Save(const Engine::Object& target, JsonData& data) { return data.Save(target); }
    static std::string SaveJson(const Engine::Object& target);
    /// A member that does not convert throws a JsonError, and those after it stay as they were.
    void Load(Engine::Object& target) const;
    static void Load(Engine::Object& target, std::string_view text) { Parse(text).Load(target); }
    static void Load(Engine::Object& target, const JsonData& data) { data.Load(target); }
    /// A template, so that a text is never taken for a JSON string.
    template <std::same_as<Json> J>
    static void Load(Engine::Object& target, const J& obj) {
        JsonData(obj).Load(target);
    }

    /// The same object, but its Load and Read skip what does not convert and note it in `skipped`.
    JsonData Skipping(std::vector<std::string>& skipped) const;

    /// The most derived class's members first; within a class, fields before properties.
    static std::vector<Member> GetPrivateMembersWithAttribute(const Engine::TypeInfo& type);
    /// The same list, built once for each class.
    static std::span<const Member> GetDataLoaderMembers(const Engine::TypeInfo& type);

private:
    const Json* Find(std::string_view key) const;
    JsonReader Reader() const { return skipped_ ? JsonReader(*skipped_) : JsonReader(); }

    std::shared_ptr<Json> json_;
    std::vector<std::string>* skipped_ = nullptr;
};

void WriteJson(Json& token, const JsonData& data);
void ReadJson(const Json& token, JsonData& data, JsonReader& reader);

enum class Formatting { None, Indented };

namespace JsonDetail {
std::string WriteText(Engine::FunctionRef<void(Json&)> write, Formatting formatting);
/// Logs what is wrong and answers false when the text cannot be read at all.
bool ReadText(std::string_view text, std::vector<std::string>& skipped,
              Engine::FunctionRef<void(const Json&, JsonReader&)> read);
}  // namespace JsonDetail

namespace Extensions {

template <class T>
std::string ToJson(const T& value, Formatting formatting = Formatting::None) {
    return JsonDetail::WriteText([&](Json& token) { WriteJson(token, value); }, formatting);
}

/// Members that do not convert are skipped, and noted in `skipped`. Nothing is answered, and the reason is logged and
/// noted, when the text cannot be read at all.
template <class T>
std::optional<T> TryFromJson(std::string_view text, std::vector<std::string>& skipped) {
    T value{};
    const auto read = [&](const Json& token, JsonReader& reader) { ReadJson(token, value, reader); };
    return JsonDetail::ReadText(text, skipped, read) ? std::optional(std::move(value)) : std::nullopt;
}

template <class T>
T FromJson(std::string_view text, T fallback = {}) {
    std::vector<std::string> skipped;
    return TryFromJson<T>(text, skipped).value_or(std::move(fallback));
}

template <class T>
T JsonCopy(const T& value) {
    return FromJson<T>(ToJson(value));
}

std::string Beautify(std::string_view text);

}  // namespace Extensions
