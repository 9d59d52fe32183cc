/*
 * Makes damaged variants of a text from a random generator, so equal seeds give equal results.
 * MutateJson parses the text, changes values inside the tree and writes it out again, and falls
 * back to MutateBytes when the parse fails.
 */
#include "tests/stress/mutation.h"

#include <array>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// Limits both the parser and Gather, which calls itself once for each level.
constexpr int kDeepestJson = 32;

constexpr std::array kFragments{"{0}", "{9}",      "{",    "}",    "{0:00}", "{0,-999}", "<color=#ff0000>",
                                "\\n", "</color>", "\n",   "=",    "\r\n",   "\xff",     "\xf0\x9f\x8d",
                                "\"",  "[",        "9999", "1e99", "-",      "+14:00",   "<color="};

constexpr std::string_view kAwkwardValues = R"([
    null, true, false, 0, 1, -1, 2, 7, 0.5, 5000, 1000000, 2147483647, -2147483648, 4294967296, 9223372036854775807,
    -9223372036854775808, 3155378975999999999, 1e308, -1e308, 1e-320, "", "NaN", "Infinity", "tea",
    "0001-01-01T00:00:00Z", "9999-12-31T23:59:59.9999999Z", [], {}, [null], [{}]])";

int AnyIndex(std::size_t size, Engine::Random& random) {
    return random.Range(0, static_cast<int>(size));
}

// Lists the value and all below it, down to the limit. The pointers go stale as soon as the
// document changes, so each mutation gathers anew.
void Gather(Json& value, int depth, std::vector<Json*>& values) {
    values.push_back(&value);
    if (!value.is_structured() || depth == kDeepestJson) return;
    for (Json& each : value) Gather(each, depth + 1, values);
}

void MutateValue(Json& document, Engine::Random& random) {
    static const Json awkward = Json::parse(kAwkwardValues);
    std::vector<Json*> values;
    Gather(document, 0, values);
    // The list is never empty, as it holds at least the document itself.
    Json& value = *values[AnyIndex(values.size(), random)];

    // Three times in four, a container that is not empty loses or repeats an item. Otherwise it is
    // replaced as a whole.
    if (value.is_structured() && !value.empty() && random.Range(0, 4) > 0) {
        const auto item = std::next(value.begin(), AnyIndex(value.size(), random));
        // Copied first, since the array may move its items as it grows.
        if (value.is_array() && random.Range(0, 2) == 0) return value.push_back(Json(*item));
        value.erase(item);
    } else if (random.Range(0, 3) == 0) {
        // Another value of its type makes repeated ids, and keys of the wrong kind.
        std::erase_if(values, [&](const Json* other) { return other->type() != value.type(); });
        // The copy is needed because the source may lie inside the value that is overwritten.
        value = Json(*values[AnyIndex(values.size(), random)]);
    } else {
        value = awkward[AnyIndex(awkward.size(), random)];
    }
}

}  // namespace

std::string MutateBytes(std::string_view input, Engine::Random& random) {
    std::string text(input);
    for (int changes = random.Range(1, 5); changes > 0; --changes) {
        // May equal the length, which means the end, so an empty text works too. The string calls
        // below accept that position and cut off lengths that reach past the end.
        const int at = AnyIndex(text.size() + 1, random);
        const int length = random.Range(1, 16);
        switch (random.Range(0, 4)) {
            case 0:
                text.replace(at, 1, 1, static_cast<char>(random.Range(0, 256)));
                break;
            case 1:
                text.erase(at, length);
                break;
            case 2:
                text.insert(at, text.substr(at, length));
                break;
            default:
                text.insert(at, kFragments[AnyIndex(kFragments.size(), random)]);
        }
    }
    return text;
}

std::string MutateJson(std::string_view input, Engine::Random& random) {
    const auto shallowOnly = [](int depth, Json::parse_event_t, Json&) { return depth <= kDeepestJson; };
    // The last argument turns off exceptions: bad syntax gives a discarded value, tested next. The
    // callback drops whatever lies deeper than the limit.
    Json document = Json::parse(input, shallowOnly, false);
    if (document.is_discarded()) return MutateBytes(input, random);
    for (int changes = random.Range(1, 9); changes > 0; --changes) MutateValue(document, random);
    return document.dump();
}
