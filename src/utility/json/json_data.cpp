#include "utility/json/json_data.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace {

/// Copying and printing recurse, so deeper text could overflow the stack.
constexpr std::size_t kDeepestNesting = 64;
constexpr int kIndent = 2;

/// Builds the document from the parser's events, counting how deeply it nests. The members of the open objects are
/// gathered in one list, and each object takes its own once it closes: the library's own builder looks each key up in
/// the members so far, which costs the square of their number, and growing an ordered object copies its values, trees
/// and all.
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
        open_.back().pending = members_.size();
        members_.emplace_back(std::move(key), nullptr);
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
    using Members = std::vector<std::pair<std::string, Json>>;

    struct Open {
        bool object = false;
        Json array;
        std::size_t firstMember = 0;  ///< Of an object, in `members_`.
        std::size_t pending = 0;      ///< The member whose key came last.
    };

    bool Enter(bool object) {
        if (open_.size() >= kDeepestNesting) throw JsonError("the JSON is nested too deeply");
        Open& open = open_.emplace_back();
        open.object = object;
        open.firstMember = members_.size();
        if (!object) open.array = Json::array();
        return true;
    }

    bool Put(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
        } else if (Open& parent = open_.back(); parent.object) {
            members_[parent.pending].second = std::move(value);
        } else {
            parent.array.get_ref<Json::array_t&>().push_back(std::move(value));
        }
        return true;
    }

    /// A key given more than once keeps its first place and takes its last value.
    Json CloseObject() {
        const auto first = members_.begin() + static_cast<std::ptrdiff_t>(open_.back().firstMember);
        open_.pop_back();
        const std::span members(first, members_.end());
        const std::size_t kept = DropRepeatedKeys(members);

        Json object = Json::object();
        auto& map = object.get_ref<Json::object_t&>();
        map.reserve(kept);
        for (auto& [key, value] : members) {
            if (!value.is_discarded()) map.emplace_back(std::move(key), std::move(value));
        }
        members_.erase(first, members_.end());
        return object;
    }

    /// Moves the last value of each repeated key to its first place, and marks the others discarded, which a parsed
    /// value never is. Answers how many are left. A few keys are compared with each other; more are found in a table
    /// of their hashes.
    std::size_t DropRepeatedKeys(std::span<Members::value_type> members) {
        constexpr std::size_t kFewKeys = 8;
        std::size_t dropped = 0;
        const auto repeat = [&](std::size_t first, std::size_t later) {
            members[first].second = std::move(members[later].second);
            members[later].second = Json(Json::value_t::discarded);
            ++dropped;
        };
        if (members.size() <= kFewKeys) {
            for (std::size_t later = 1; later < members.size(); ++later) {
                for (std::size_t first = 0; first < later; ++first) {
                    if (members[first].first != members[later].first || members[first].second.is_discarded()) continue;
                    repeat(first, later);
                    break;
                }
            }
            return members.size() - dropped;
        }

        // Each slot holds the place of a key and a few bits of its hash, which settle most comparisons by themselves.
        const std::size_t mask = std::bit_ceil(members.size() * 2) - 1;
        constexpr std::uint64_t kEmpty = std::numeric_limits<std::uint64_t>::max();
        table_.assign(mask + 1, kEmpty);
        for (std::size_t later = 0; later < members.size(); ++later) {
            const std::string& key = members[later].first;
            const std::size_t hash = std::hash<std::string_view>{}(key);
            const std::uint64_t entry = (static_cast<std::uint64_t>(hash >> 32) << 32) | later;
            for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
                if (table_[slot] == kEmpty) {
                    table_[slot] = entry;
                    break;
                }
                const std::size_t first = table_[slot] & 0xffff'ffff;
                if ((table_[slot] >> 32) == (entry >> 32) && members[first].first == key) {
                    repeat(first, later);
                    break;
                }
            }
        }
        return members.size() - dropped;
    }

    Json& root_;
    std::vector<Open> open_;
    Members members_;
    std::vector<std::uint64_t> table_;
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

JsonData::JsonData(Json&& json) : json_(std::make_shared<Json>(json.is_null() ? Json::object() : std::move(json))) {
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

void ReadJson(const Json& token, JsonData& data, JsonReader& reader) {
    if (!token.is_null()) ExpectObject(token);
    data = JsonData(reader.Take(token));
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
        JsonReader reader(skipped, JsonReader::Document::Own);
        Json document = ParseText(text);
        read(document, reader);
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
