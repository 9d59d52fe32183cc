/*
 * Converts between JSON tokens and C++ values, and settles what a failed conversion does. The
 * scalar readers check a token's kind and range before they assign, so a throw leaves the target
 * as it was. Containers run each entry inside Attempt, which either passes the error on with the
 * key in front or notes it and lets the loop continue. The JsonDetail helpers give the header's
 * templates the operations that need the full library.
 */
#include "utility/json/json_value.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

// A number is shown by its value and other tokens by their kind, as in "expected a whole number in
// range, not 2.5".
void Expect(bool fits, std::string_view wanted, const Json& token) {
    if (fits) return;
    throw JsonError(fmt::format("expected {}, not {}", wanted, token.is_number() ? token.dump() : token.type_name()));
}

template <class Whole>
Whole ReadWhole(const Json& token) {
    Expect(token.is_number(), "a whole number", token);
    if (token.is_number_float()) {
        const auto number = token.get<double>();
        const auto lowest = static_cast<double>(std::numeric_limits<Whole>::min());
        // The upper bound is exclusive and taken from the minimum, a power of two that a double
        // holds exactly; the largest std::int64_t would round up to 2^63 and let that through. 3.0
        // reads as 3, while 2.5 throws.
        Expect(number == std::trunc(number) && number >= lowest && number < -lowest, "a whole number in range", token);
        return static_cast<Whole>(number);
    }
    // Each number is fetched in its stored signedness, so 2^63 is compared as it is and not first
    // wrapped to a negative.
    const bool fits = token.is_number_unsigned() ? std::in_range<Whole>(token.get<std::uint64_t>())
                                                 : std::in_range<Whole>(token.get<std::int64_t>());
    Expect(fits, "a whole number in range", token);
    return token.get<Whole>();
}

template <class Real>
double Finite(Real value) {
    using Limits = std::numeric_limits<Real>;
    // NaN is handled first because a clamp does not remove it. A float is held to its own limits,
    // so the stored number passes the range check when read back.
    return std::isnan(value) ? 0 : std::clamp(value, Limits::lowest(), Limits::max());
}

}  // namespace

bool JsonReader::Attempt(std::string_view key, Engine::FunctionRef<void()> read) {
    // Nested attempts extend the same path, and each cuts it back to this length. Item 2 of
    // "items" is noted under "/items/2".
    const std::size_t outer = path_.size();
    (path_ += '/') += key;
    bool succeeded = true;
    try {
        read();
    } catch (const JsonError& error) {
        // Without a list, each enclosing attempt adds its key on the way out, giving "items: 2:
        // expected a text, not null".
        if (!skipped_) throw JsonError(fmt::format("{}: {}", key, error.what()));
        skipped_->push_back(fmt::format("{}: {}", path_, error.what()));
        succeeded = false;
    }
    path_.resize(outer);
    return succeeded;
}

Json JsonReader::Take(const Json& token) const {
    // Only a document that is not const is read as its own. Two returns, since a conditional of a moved token and a
    // const one is a const value, copied from either.
    if (document_ == Document::Own) return std::move(const_cast<Json&>(token));
    return token;
}

bool JsonDetail::IsNull(const Json& token) {
    return token.is_null();
}

void JsonDetail::MakeArray(Json& token) {
    token = Json::array();
}

void JsonDetail::MakeObject(Json& token) {
    token = Json::object();
}

void JsonDetail::MakeObject(Json& token, std::size_t count) {
    token = Json::object();
    // Growing an ordered object copies its values, trees and all.
    token.get_ref<Json::object_t&>().reserve(count);
}

// The key must be new, since nothing looks for a duplicate. The reference holds only until the
// object grows.
Json& JsonDetail::AddMember(Json& object, std::string_view key) {
    return object.get_ref<Json::object_t&>().emplace_back(std::string(key), nullptr).second;
}

Json& JsonDetail::AddItem(Json& array) {
    return array.emplace_back();
}

Json& JsonDetail::Member(Json& object, std::string_view key) {
    // An existing key keeps its place but loses its old value, which would otherwise survive a
    // writer that writes nothing, such as one given an empty optional.
    return object[std::string(key)] = nullptr;
}

void JsonDetail::ForEachItem(const Json& array, Engine::FunctionRef<void(std::string_view, const Json&)> visit) {
    Expect(array.is_array(), "an array", array);
    for (std::size_t i = 0; i < array.size(); ++i) visit(std::to_string(i), array[i]);
}

void JsonDetail::ForEachMember(const Json& object, Engine::FunctionRef<void(std::string_view, const Json&)> visit) {
    Expect(object.is_object(), "an object", object);
    for (auto member = object.begin(); member != object.end(); ++member) visit(member.key(), *member);
}

void WriteJson(Json& token, bool value) {
    token = value;
}

void WriteJson(Json& token, int value) {
    token = value;
}

void WriteJson(Json& token, std::int64_t value) {
    token = value;
}

void WriteJson(Json& token, double value) {
    token = Finite(value);
}

void WriteJson(Json& token, float value) {
    token = Finite(value);
}

void WriteJson(Json& token, const std::string& value) {
    token = value;
}

void WriteJson(Json& token, const char* value) {
    if (value) token = value;
}

void WriteJson(Json& token, DateTime value) {
    token = ToIso8601(value);
}

void ReadJson(const Json& token, bool& value, JsonReader&) {
    Expect(token.is_boolean(), "true or false", token);
    value = token.get<bool>();
}

void ReadJson(const Json& token, int& value, JsonReader&) {
    value = ReadWhole<int>(token);
}

void ReadJson(const Json& token, std::int64_t& value, JsonReader&) {
    value = ReadWhole<std::int64_t>(token);
}

void ReadJson(const Json& token, double& value, JsonReader&) {
    Expect(token.is_number(), "a number", token);
    value = token.get<double>();
}

void ReadJson(const Json& token, float& value, JsonReader&) {
    // The kind is tested first, as the library's own exception for a string is not a JsonError and
    // Attempt would not catch it. The range is compared as a double, before narrowing: 1e39
    // throws.
    const bool fits = token.is_number() && std::abs(token.get<double>()) <= std::numeric_limits<float>::max();
    Expect(fits, "a number in range", token);
    value = token.get<float>();
}

void ReadJson(const Json& token, std::string& value, JsonReader& reader) {
    Expect(token.is_string(), "a text", token);
    value = std::move(reader.Take(token).get_ref<std::string&>());
}

void ReadJson(const Json& token, DateTime& value, JsonReader&) {
    const auto time = token.is_string() ? ParseIso8601(token.get<std::string>()) : std::nullopt;
    if (!time) throw JsonError("expected a date and time");
    value = *time;
}
