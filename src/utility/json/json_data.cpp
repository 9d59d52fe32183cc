#include "utility/json/json_data.h"

#include <array>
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
/// gathered in one list, with the letters of their keys in one text, and each object takes its own members once it
/// closes: the library's own builder looks each key up in the members so far, which costs the square of their number,
/// and growing an ordered object copies its values, trees and all.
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
        open_.back().keyAt = keyLetters_.size();
        keyLetters_ += key;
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
    /// A member of an open object, whose key runs in `keyLetters_` from here to where the next member's starts.
    struct Member {
        template <class Value>
        Member(std::size_t at, Value&& made) : keyAt(at), value(std::forward<Value>(made)) {}

        std::size_t keyAt;
        Json value;
    };

    struct Open {
        bool object = false;
        Json array;
        std::size_t firstMember = 0;  ///< Of an object, in `members_`.
        std::size_t keyAt = 0;        ///< Of the key that came last, in `keyLetters_`.
    };

    bool Enter(bool object) {
        if (open_.size() >= kDeepestNesting) throw JsonError("the JSON is nested too deeply");
        Open& open = open_.emplace_back();
        open.object = object;
        open.firstMember = members_.size();
        if (!object) open.array = Json::array();
        return true;
    }

    /// Makes the value where it goes, which in an object is a member under the key that came last: the letters of
    /// the keys of any object opened since have gone with it.
    template <class Value>
    bool Put(Value&& value) {
        if (open_.empty()) {
            root_ = Json(std::forward<Value>(value));
        } else if (Open& parent = open_.back(); parent.object) {
            members_.emplace_back(parent.keyAt, std::forward<Value>(value));
        } else {
            parent.array.get_ref<Json::array_t&>().emplace_back(std::forward<Value>(value));
        }
        return true;
    }

    std::string_view Key(std::size_t member) const {
        const std::size_t end = member + 1 < members_.size() ? members_[member + 1].keyAt : keyLetters_.size();
        return std::string_view(keyLetters_).substr(members_[member].keyAt, end - members_[member].keyAt);
    }

    /// A key given more than once keeps its first place and takes its last value.
    Json CloseObject() {
        const std::size_t first = open_.back().firstMember;
        open_.pop_back();
        const std::size_t kept = DropRepeatedKeys(first);

        Json object = Json::object();
        auto& map = object.get_ref<Json::object_t&>();
        map.reserve(kept);
        for (std::size_t member = first; member < members_.size(); ++member) {
            Json& value = members_[member].value;
            if (!value.is_discarded()) map.emplace_back(Key(member), std::move(value));
        }
        if (first < members_.size()) keyLetters_.resize(members_[first].keyAt);
        members_.erase(members_.begin() + static_cast<std::ptrdiff_t>(first), members_.end());
        return object;
    }

    /// Moves the last value of each repeated key among the members from `first` on to its first place, and marks the
    /// others discarded, which a parsed value never is. Answers how many are left. A few keys are compared with each
    /// other; more are found in a table of their hashes.
    std::size_t DropRepeatedKeys(std::size_t first) {
        constexpr std::size_t kFewKeys = 8;
        const std::size_t count = members_.size() - first;
        std::size_t dropped = 0;
        const auto repeat = [&](std::size_t earlier, std::size_t later) {
            members_[earlier].value = std::move(members_[later].value);
            members_[later].value = Json(Json::value_t::discarded);
            ++dropped;
        };
        if (count <= kFewKeys) {
            for (std::size_t later = first + 1; later < members_.size(); ++later) {
                for (std::size_t earlier = first; earlier < later; ++earlier) {
                    if (members_[earlier].value.is_discarded() || Key(earlier) != Key(later)) continue;
                    repeat(earlier, later);
                    break;
                }
            }
            return count - dropped;
        }

        // Each slot holds the place of a key and a few bits of its hash, which settle most comparisons by themselves.
        // The table outgrows the caches when there are many keys, so each key's slot is asked for a few keys before
        // it is needed.
        const std::size_t mask = std::bit_ceil(count * 2) - 1;
        constexpr std::uint64_t kEmpty = std::numeric_limits<std::uint64_t>::max();
        table_.assign(mask + 1, kEmpty);
        constexpr std::size_t kAhead = 8;
        std::array<std::uint64_t, kAhead> hashes{};
        const auto lookAhead = [&](std::size_t later) {
            if (later >= count) return;
            hashes[later % kAhead] = std::hash<std::string_view>{}(Key(first + later));
            __builtin_prefetch(&table_[hashes[later % kAhead] & mask]);
        };
        for (std::size_t later = 0; later < kAhead; ++later) lookAhead(later);
        for (std::size_t later = 0; later < count; ++later) {
            const std::string_view key = Key(first + later);
            const std::uint64_t hash = hashes[later % kAhead];
            lookAhead(later + kAhead);
            const std::uint64_t entry = (static_cast<std::uint64_t>(hash >> 32) << 32) | later;
            for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
                if (table_[slot] == kEmpty) {
                    table_[slot] = entry;
                    break;
                }
                const std::size_t earlier = table_[slot] & 0xffff'ffff;
                if ((table_[slot] >> 32) == (entry >> 32) && Key(first + earlier) == key) {
                    repeat(first + earlier, first + later);
                    break;
                }
            }
        }
        return count - dropped;
    }

    Json& root_;
    std::vector<Open> open_;
    std::vector<Member> members_;
    std::string keyLetters_;
    std::vector<std::uint64_t> table_;
};

/// Frees what the containers of a tree hold, deepest first. The library's own destructor moves every value of a
/// container onto a stack of its own before freeing it, which costs about as much again as the values do; a tree
/// deeper than parsed text may nest is left to it below that depth.
void Release(Json& json, std::size_t depth = 0) {
    if (depth == kDeepestNesting) return;
    if (auto* object = json.get_ptr<Json::object_t*>()) {
        for (auto& member : *object) {
            if (member.second.is_structured()) Release(member.second, depth + 1);
        }
        object->clear();
    } else if (auto* array = json.get_ptr<Json::array_t*>()) {
        for (Json& item : *array) {
            if (item.is_structured()) Release(item, depth + 1);
        }
        array->clear();
    }
}

/// A document of our own, freed with Release.
struct OwnDocument {
    explicit OwnDocument(Json value) : json(std::move(value)) {}
    OwnDocument(const OwnDocument&) = delete;
    OwnDocument& operator=(const OwnDocument&) = delete;
    ~OwnDocument() { Release(json); }

    Json json;
};

std::shared_ptr<Json> Share(Json json) {
    auto document = std::make_shared<OwnDocument>(std::move(json));
    return {document, &document->json};
}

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

JsonData::JsonData() : json_(Share(Json::object())) {}

JsonData::JsonData(const Json& json) : json_(Share(json.is_null() ? Json::object() : json)) {
    ExpectObject(*json_);
}

JsonData::JsonData(Json&& json) : json_(Share(json.is_null() ? Json::object() : std::move(json))) {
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
    OwnDocument document(nullptr);
    write(document.json);
    return Print(document.json, formatting);
}

bool JsonDetail::ReadText(std::string_view text, std::vector<std::string>& skipped,
                          Engine::FunctionRef<void(const Json&, JsonReader&)> read) {
    try {
        JsonReader reader(skipped, JsonReader::Document::Own);
        OwnDocument document(ParseText(text));
        read(document.json, reader);
        return true;
    } catch (const JsonError& error) {
        Platform::Log::Info("{}", error.what());
        skipped.emplace_back(error.what());
        return false;
    }
}

std::string Extensions::Beautify(std::string_view text) {
    const OwnDocument document(ParseText(text));
    return Print(document.json, Formatting::Indented);
}
