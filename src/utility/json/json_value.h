#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/type.h"
#include "utility/date_time.h"

/// Keeps the order of its keys, which is part of the save format. The full library header is slow to compile, and the
/// conversions below spare most files from it.
using Json = nlohmann::ordered_json;

/// Text that is not JSON, or a value that does not fit what it is read into.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Decides what a bad member or item does to a reading: it throws or, given a list, is skipped and noted there.
class JsonReader {
public:
    /// The document read from is a reading's own and may be taken apart: `Take` then moves out of it.
    enum class Document { Shared, Own };

    JsonReader() = default;
    explicit JsonReader(std::vector<std::string>& skipped, Document document = Document::Shared)
        : skipped_(&skipped), document_(document) {}

    /// False when it was skipped.
    bool Attempt(std::string_view key, Engine::FunctionRef<void()> read);
    /// A token of the document, read once, as something to move from where the document allows it; a copy elsewhere.
    Json Take(const Json& token) const;

private:
    std::vector<std::string>* skipped_ = nullptr;
    Document document_ = Document::Shared;
    std::string path_;
};

/// A JSON object whose values are all of one type, in the order they were added. Each key is added once, as an object
/// read from JSON has each once.
template <class V>
class JsonMap {
public:
    using Entry = std::pair<std::string, V>;

    std::size_t size() const { return entries_.size(); }
    void Add(std::string key, V value) { entries_.emplace_back(std::move(key), std::move(value)); }

    const V* Find(std::string_view key) const {
        const auto found = std::ranges::find(entries_, key, &Entry::first);
        return found == entries_.end() ? nullptr : &found->second;
    }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

namespace JsonDetail {
bool IsNull(const Json& token);
void MakeArray(Json& token);
void MakeObject(Json& token);
Json& AddItem(Json& array);
Json& Member(Json& object, std::string_view key);
/// Makes an object of `count` members, which are then added as new keys without looking for them among the others.
void MakeObject(Json& token, std::size_t count);
Json& AddMember(Json& object, std::string_view key);
void ForEachItem(const Json& array, Engine::FunctionRef<void(std::string_view index, const Json&)> visit);
void ForEachMember(const Json& object, Engine::FunctionRef<void(std::string_view key, const Json&)> visit);
void WriteRecord(Json& token, const Engine::TypeInfo& type, Engine::Instance record);
void ReadRecord(const Json& token, const Engine::TypeInfo& type, Engine::Instance record, JsonReader& reader);
}  // namespace JsonDetail

// Each WriteJson fills a null token. Each ReadJson throws a JsonError for a token of another shape or range.

void WriteJson(Json& token, bool value);
void WriteJson(Json& token, int value);
void WriteJson(Json& token, std::int64_t value);
/// JSON has no infinity or NaN: the first is stored as the largest number, and the second as 0.
void WriteJson(Json& token, double value);
void WriteJson(Json& token, float value);
void WriteJson(Json& token, const std::string& value);
void WriteJson(Json& token, const char* value);
void WriteJson(Json& token, DateTime value);

void ReadJson(const Json& token, bool& value, JsonReader& reader);
void ReadJson(const Json& token, int& value, JsonReader& reader);
void ReadJson(const Json& token, std::int64_t& value, JsonReader& reader);
void ReadJson(const Json& token, double& value, JsonReader& reader);
void ReadJson(const Json& token, float& value, JsonReader& reader);
void ReadJson(const Json& token, std::string& value, JsonReader& reader);
void ReadJson(const Json& token, DateTime& value, JsonReader& reader);

/// As its number, which need not be one of the enumerators.
template <class E>
    requires std::is_enum_v<E>
void WriteJson(Json& token, E value) {
    WriteJson(token, static_cast<int>(value));
}

template <class E>
    requires std::is_enum_v<E>
void ReadJson(const Json& token, E& value, JsonReader& reader) {
    int number = 0;
    ReadJson(token, number, reader);
    value = static_cast<E>(number);
}

/// A record is its members marked with JsonDataAttribute. Null members are left out, and keep their values when read.
template <Engine::Record R>
void WriteJson(Json& token, const R& record) {
    JsonDetail::WriteRecord(token, Engine::TypeOf<R>(), record);
}

template <Engine::Record R>
void ReadJson(const Json& token, R& record, JsonReader& reader) {
    JsonDetail::ReadRecord(token, Engine::TypeOf<R>(), record, reader);
}

template <class V>
void WriteJson(Json& token, const std::vector<V>& values);
template <class V>
void WriteJson(Json& token, const JsonMap<V>& values);

template <class V>
void WriteJson(Json& token, const std::optional<V>& value) {
    if (value) WriteJson(token, *value);
}

template <class V>
void ReadJson(const Json& token, std::optional<V>& value, JsonReader& reader) {
    std::optional<V> read;
    if (!JsonDetail::IsNull(token)) ReadJson(token, read.emplace(), reader);
    value = std::move(read);
}

template <class V>
void WriteJson(Json& token, const std::vector<V>& values) {
    JsonDetail::MakeArray(token);
    for (const V& value : values) WriteJson(JsonDetail::AddItem(token), value);
}

template <class V>
void ReadJson(const Json& token, std::vector<V>& values, JsonReader& reader) {
    std::vector<V> read;
    JsonDetail::ForEachItem(token, [&](std::string_view index, const Json& item) {
        V value{};
        if (reader.Attempt(index, [&] { ReadJson(item, value, reader); })) read.push_back(std::move(value));
    });
    values = std::move(read);
}

template <class V>
void WriteJson(Json& token, const JsonMap<V>& values) {
    JsonDetail::MakeObject(token, values.size());
    for (const auto& [key, value] : values) WriteJson(JsonDetail::AddMember(token, key), value);
}

template <class V>
void ReadJson(const Json& token, JsonMap<V>& values, JsonReader& reader) {
    JsonMap<V> read;
    JsonDetail::ForEachMember(token, [&](std::string_view key, const Json& item) {
        V value{};
        if (reader.Attempt(key, [&] { ReadJson(item, value, reader); })) read.Add(std::string(key), std::move(value));
    });
    values = std::move(read);
}
