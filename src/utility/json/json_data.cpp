#include "utility/json/json_data.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace {

/// Copying and printing recurse, so deeper text could overflow the stack.
constexpr std::size_t kDeepestNesting = 64;
constexpr int kIndent = 2;

/// Builds the document from the parser's events, counting how deeply it nests. An object's members are gathered in a
/// list and moved into it once it closes: the library's own builder looks each key up in the members so far, which
/// costs the square of their number, and growing an ordered object copies its values, trees and all.
class DocumentBuilder {
public:
    explicit DocumentBuilder(Json& root) : root_(root) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Json::number_integer_t value) { return Put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Put(value); }
    bool string(Json::string_t& value) { return Put(std::move(value)); }
    bool binary(Json::binary_t& value) { return Put(Json::binary(std::move(value))); }

    bool start_object(std::size_t) { return Enter(true); }
    bool key(Json::string_t& key) {
        open_.back().key = std::move(key);
        return true;
    }
    bool end_object() { return Put(CloseObject()); }

    bool start_array(std::size_t) { return Enter(false); }
    bool end_array() {
        Json array = std::move(open_.back().array);
        open_.pop_back();
        return Put(std::move(array));
    }

    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        throw error;
    }

private:
    struct Open {
        bool object = false;
        Json array;
        std::vector<std::pair<std::string, Json>> members;
        std::string key;
    };

    bool Enter(bool object) {
        if (open_.size() >= kDeepestNesting) throw JsonError("the JSON is nested too deeply");
        Open& open = open_.emplace_back();
        open.object = object;
        if (!object) open.array = Json::array();
        return true;
    }

    bool Put(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
        } else if (Open& parent = open_.back(); parent.object) {
            parent.members.emplace_back(std::move(parent.key), std::move(value));
        } else {
            parent.array.get_ref<Json::array_t&>().push_back(std::move(value));
        }
        return true;
    }

    /// A key given more than once keeps its first place and takes its last value.
    Json CloseObject() {
        auto members = std::move(open_.back().members);
        open_.pop_back();
        order_.resize(members.size());
        std::iota(order_.begin(), order_.end(), std::size_t{0});
        std::ranges::stable_sort(order_, {}, [&](std::size_t i) { return std::string_view(members[i].first); });
        std::vector<bool> dropped(members.size());
        for (std::size_t first = 0, last = 0; first < order_.size(); first = last) {
            for (last = first + 1; last < order_.size() && members[order_[last]].first == members[order_[first]].first;
                 ++last) {
                dropped[order_[last]] = true;
            }
            if (last - first > 1) members[order_[first]].second = std::move(members[order_[last - 1]].second);
        }

        Json object = Json::object();
        auto& kept = object.get_ref<Json::object_t&>();
        kept.reserve(members.size() - static_cast<std::size_t>(std::ranges::count(dropped, true)));
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (!dropped[i]) kept.emplace_back(std::move(members[i].first), std::move(members[i].second));
        }
        return object;
    }

    Json& root_;
    std::vector<Open> open_;
    std::vector<std::size_t> order_;
};

Json ParseText(std::string_view text) {
    Json json;
    DocumentBuilder builder(json);
    try {
        Json::sax_parse(text, &builder);
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
    return json;
}

std::string Print(const Json& json, Formatting formatting) {
    return json.dump(formatting == Formatting::Indented ? kIndent : -1, ' ', false, Json::error_handler_t::replace);
}

Json Serialize(const JsonData::Member& member, Engine::Instance source) {
    Json token = member.GetValue(source);
    if (member.attribute->serializer) member.attribute->serializer(token);
    return token;
}

void Deserialize(const JsonData::Member& member, Engine::Instance target, const Json* token, JsonReader& reader) {
    const JsonDataAttribute& attribute = member.GetAttribute();
    reader.Attempt(member.key, [&] {
        if (token && attribute.deserializer) return attribute.deserializer(target, member, *token);
        if (token) return member.SetValue(target, *token, reader);
        if (!attribute.hasDefaultValue()) return;
        Json fallback;
        attribute.defaultValue(fallback);
        member.SetValue(target, fallback, reader);
    });
}

void ExpectObject(const Json& token) {
    if (!token.is_object()) throw JsonError(std::string("expected an object, not ") + token.type_name());
}

}  // namespace

Json JsonDataMember::GetValue(Engine::Instance target) const {
    Json token;
    field->Read(target, [&](void* value) { attribute->write(token, value); });
    return token;
}

void JsonDataMember::SetValue(Engine::Instance target, const Json& token, JsonReader& reader) const {
    field->Write(target, [&](void* value) { attribute->read(token, value, reader); });
}

JsonData::JsonData() : json_(std::make_shared<Json>(Json::object())) {}

JsonData::JsonData(const Json& json) : json_(std::make_shared<Json>(json.is_null() ? Json::object() : json)) {
    ExpectObject(*json_);
}

JsonData JsonData::Parse(std::string_view text) {
    JsonData data;
    *data.json_ = ParseText(text);
    ExpectObject(*data.json_);
    return data;
}

const Json* JsonData::Find(std::string_view key) const {
    const auto found = json_->find(std::string(key));
    return found == json_->end() ? nullptr : &*found;
}

JsonData& JsonData::Save(const Engine::Object& target) {
    for (const Member& member : GetDataLoaderMembers(Engine::TypeOf(target))) {
        (*json_)[member.key] = Serialize(member, target);
    }
    return *this;
}

std::string JsonData::SaveJson(const Engine::Object& target) {
    return Print(JsonData().Save(target).json(), Formatting::None);
}

void JsonData::Load(Engine::Object& target) const {
    JsonReader reader = Reader();
    for (const Member& member : GetDataLoaderMembers(Engine::TypeOf(target))) {
        Deserialize(member, target, Find(member.key), reader);
    }
}

JsonData JsonData::Skipping(std::vector<std::string>& skipped) const {
    JsonData lenient = *this;
    lenient.skipped_ = &skipped;
    return lenient;
}

std::vector<JsonData::Member> JsonData::GetPrivateMembersWithAttribute(const Engine::TypeInfo& type) {
    std::vector<Member> members;
    for (const Engine::TypeInfo* level = &type; level; level = level->base) {
        for (const bool properties : {false, true}) {
            for (const Engine::FieldInfo& field : level->ownFields) {
                const auto* attribute = field.GetMark<JsonDataAttribute>();
                if (!attribute || field.isProperty() != properties) continue;
                const std::string_view key = attribute->key.empty() ? field.name : attribute->key;
                members.push_back({&field, attribute, std::string(key)});
            }
        }
    }
    return members;
}

std::span<const JsonData::Member> JsonData::GetDataLoaderMembers(const Engine::TypeInfo& type) {
    static std::unordered_map<const Engine::TypeInfo*, std::vector<Member>> dataLoaderMembers;
    const auto [entry, added] = dataLoaderMembers.try_emplace(&type);
    if (added) entry->second = GetPrivateMembersWithAttribute(type);
    return entry->second;
}

void WriteJson(Json& token, const JsonData& data) {
    token = data.json();
}

void ReadJson(const Json& token, JsonData& data, JsonReader&) {
    data = JsonData(token);
}

void JsonDetail::WriteRecord(Json& token, const Engine::TypeInfo& type, Engine::Instance record) {
    const auto members = JsonData::GetDataLoaderMembers(type);
    token = Json::object();
    // Growing an ordered object copies its values, trees and all.
    auto& object = token.get_ref<Json::object_t&>();
    object.reserve(members.size());
    for (const JsonData::Member& member : members) {
        Json value = Serialize(member, record);
        if (!value.is_null()) object.emplace_back(member.key, std::move(value));
    }
}

void JsonDetail::ReadRecord(const Json& token, const Engine::TypeInfo& type, Engine::Instance record,
                            JsonReader& reader) {
    ExpectObject(token);
    for (const JsonData::Member& member : JsonData::GetDataLoaderMembers(type)) {
        const auto found = token.find(member.key);
        Deserialize(member, record, found == token.end() || found->is_null() ? nullptr : &*found, reader);
    }
}

std::string JsonDetail::WriteText(Engine::FunctionRef<void(Json&)> write, Formatting formatting) {
    Json json;
    write(json);
    return Print(json, formatting);
}

bool JsonDetail::ReadText(std::string_view text, std::vector<std::string>& skipped,
                          Engine::FunctionRef<void(const Json&, JsonReader&)> read) {
    try {
        JsonReader reader(skipped);
        read(ParseText(text), reader);
        return true;
    } catch (const JsonError& error) {
        Platform::Log::Info("{}", error.what());
        skipped.emplace_back(error.what());
        return false;
    }
}

std::string Extensions::Beautify(std::string_view text) {
    return Print(ParseText(text), Formatting::Indented);
}
