/*
 * Checks how objects are saved to JSON and loaded from it, and how the parser treats odd text.
 * Describe tells which members take part, and the attribute on a field gives its name and default.
 * Loading into an object is strict and throws, while FromJson and TryFromJson skip what does not
 * fit. The rest looks at depth, repeated keys and the moving of values.
 */
#include "utility/json/json_data.h"

#include <nlohmann/json.hpp>

#include "tests/support/stage_fixture.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

class Pot : public Engine::Object {
public:
    static void Describe(Engine::Type<Pot>& type) {
        type.Base<Object>();
        type.Field("age", &Pot::age, JsonDataAttribute{});
    }

    std::int64_t age = 1;
};

class Teapot final : public Pot {
public:
    static void Describe(Engine::Type<Teapot>& type) {
        type.Base<Pot>();
        // The value inside the State is saved, and loading sets it so that listeners hear of it.
        type.Field("cups", &Teapot::cups, JsonDataStateAttribute{});
        // Saved under the name "degrees"; a text without it sets the heat to 20.
        type.Field("heat", &Teapot::heat, JsonDataAttribute(20.0f, "degrees"));
        // Without an attribute the field is neither saved nor loaded.
        type.Field("unsaved", &Teapot::unsaved);
    }

    Corvane::State<int> cups{2};
    float heat = 90;
    int unsaved = 0;
};

struct Order {
    static void Describe(Engine::Type<Order>& type) {
        type.Field("guest", &Order::guest, JsonDataAttribute{});
        type.Field("table", &Order::table, JsonDataAttribute{});
        type.Field("cups", &Order::cups, JsonDataAttribute{});
    }

    // Left out of the saved text while it is empty.
    std::optional<std::string> guest;
    int table = 7;
    std::vector<int> cups;
};

class JsonTest : public testing::Test {
protected:
    JsonTest() { Engine::Register<Teapot>(); }

    LogRecorder log;
    Teapot pot;
};

TEST_F(JsonTest, MarkedMembersAreSavedDerivedFirstAndAbsentOnesKeepOrDefault) {
    EXPECT_EQ(JsonData::SaveJson(pot), R"({"cups":2,"degrees":90.0,"age":1})");

    int notified = 0;
    pot.cups.onChanged.AddListener([&] { ++notified; });
    // 5.0 is whole and so fits an int. The missing "degrees" falls back to its default of 20, not
    // to the 90 it held, while "age" has no default and keeps its 1.
    JsonData::Load(pot, R"({"cups":5.0,"unsaved":3})");
    EXPECT_EQ(JsonData::SaveJson(pot), R"({"cups":5,"degrees":20.0,"age":1})");
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(pot.unsaved, 0);
}

TEST_F(JsonTest, WhatDoesNotFitIsAnErrorAndLaterMembersStay) {
    constexpr int kDepth = 200'000;
    // The numbers lie just outside their types: 2147483648 is one past the largest int,
    // 9223372036854775808 one past the largest 64-bit integer, and 1e39 is beyond a float. In the
    // fourth text, cups fails before age is reached, so the 9 is not stored. The last one nests so
    // deeply that reading it by plain recursion could exhaust the stack.
    const std::string texts[] = {
        "",
        "[]",
        R"({"cups":)",
        R"({"cups":"3","age":9})",
        R"({"cups":null})",
        R"({"cups":1.5})",
        R"({"cups":2147483648})",
        R"({"cups":-2147483649})",
        R"({"cups":1e300})",
        R"({"cups":1e999})",
        R"({"degrees":1e39})",
        R"({"age":9223372036854775808})",
        R"({"age":9.223372036854775808e18})",
        R"({"deep":)" + std::string(kDepth, '[') + std::string(kDepth, ']') + "}",
    };
    // Only the start of a text is shown on failure, as the last one is 400,000 brackets long.
    for (const std::string& text : texts) EXPECT_THROW(JsonData::Load(pot, text), JsonError) << text.substr(0, 40);
    EXPECT_EQ(pot.cups.value(), 2);
    EXPECT_EQ(pot.age, 1);
}

// How long such texts take is measured by the bench, beside a text of the same length in one value.
TEST_F(JsonTest, WideTextIsReadWholeAndOnlyToALimitedDepth) {
    std::string wide = R"({"cups":[)";
    for (int i = 0; i < 200'000; ++i) wide += "{},";
    // Takes the place of the last comma.
    wide.back() = ']';
    wide += '}';
    std::string keyed = "{";
    for (int i = 0; i < 200'000; ++i) keyed += fmt::format(R"("k{}":{},)", i, i);
    keyed += R"("cups":1})";
    EXPECT_EQ(JsonData::Parse(wide).json().at("cups").size(), 200'000);
    const JsonData keys = JsonData::Parse(keyed);
    // The 200,000 numbered keys and "cups".
    EXPECT_EQ(keys.json().size(), 200'001);
    EXPECT_EQ(keys.Read<int>("k199999"), 199'999);
    EXPECT_EQ(keys.Read<int>("cups"), 1);

    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // 64 levels are the most that is read; one more is an error.
    EXPECT_NO_THROW(Extensions::Beautify(nested(64)));
    EXPECT_THROW(Extensions::Beautify(nested(65)), JsonError);
}

TEST_F(JsonTest, KeysKeepTheirOrderAndARepeatedOneTakesItsLastValueInItsFirstPlace) {
    std::string many = "{";
    std::string manyKept = "{";
    for (int i = 40; i > 0; --i) {
        many += fmt::format(R"("k{}":{},)", i, i);
        // Every seventh key is repeated further on with a negative value. The expected text has
        // that value where the key first stood: k35 is -35 between k36 and k34.
        manyKept += fmt::format(R"("k{}":{},)", i, i % 7 == 0 ? -i : i);
    }
    for (int i = 7; i <= 40; i += 7) many += fmt::format(R"("k{}":{},)", i, -i);
    many.back() = manyKept.back() = '}';
    // A repeated key replaces the whole value and merges nothing: the first "a" of the third text
    // leaves no trace of its "x". The rule holds inside nested objects and for the empty key too.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"b":1,"a":2})", R"({"b":1,"a":2})"},
        {R"({"b":1,"a":2,"b":3})", R"({"b":3,"a":2})"},
        {R"({"a":{"x":1,"x":[2]},"c":[{"z":0,"y":1,"z":2}],"a":{"w":3}})", R"({"a":{"w":3},"c":[{"z":2,"y":1}]})"},
        {R"({"":1,"":2,"":3})", R"({"":3})"},
        {R"({"a":{},"bb":{"c":1,"dd":{}},"a":[{}],"bb":{"\u00e9":2}})", R"({"a":[{}],"bb":{"é":2}})"},
        {many, manyKept},
    };
    for (const auto& [text, kept] : cases) EXPECT_EQ(Extensions::ToJson(JsonData::Parse(text)), kept) << text;
}

TEST_F(JsonTest, AReadingOfItsOwnDocumentMovesWhatItKeepsAndAnotherCopiesIt) {
    const Json note = {{"text", std::string(100, 'k')}, {"cups", {1, 2}}};
    Json document = {{"note", note}};
    std::vector<std::string> skipped;
    const JsonReader shared(skipped);
    // By default the document is shared, so the reader copies and the note stays in place.
    EXPECT_EQ(shared.Take(document["note"]), note);
    EXPECT_EQ(document["note"], note);
    const JsonReader own(skipped, JsonReader::Document::Own);
    // This reader owns the document, so the value is moved out and null is left behind.
    EXPECT_EQ(own.Take(document["note"]), note);
    EXPECT_TRUE(document["note"].is_null());
}

TEST_F(JsonTest, NumbersThatJsonLacksAreSavedSoThatTheyLoad) {
    // JSON can write neither infinity nor NaN. Infinity comes back as the largest float and NaN as
    // 0.
    for (const auto& [saved, loaded] : {std::pair(HUGE_VALF, std::numeric_limits<float>::max()), {NAN, 0}}) {
        pot.heat = saved;
        JsonData::Load(pot, JsonData::SaveJson(pot));
        EXPECT_EQ(pot.heat, loaded);
    }
}

TEST_F(JsonTest, FromJsonSkipsBadMembersAndFallsBackForBadText) {
    std::vector<std::string> skipped;
    // The number is no guest's name and "two" is no count, so both are skipped and reported with
    // their paths, the index being that in the text. The null leaves the table at 7 without a
    // report.
    const auto order = Extensions::TryFromJson<Order>(R"({"guest":4,"table":null,"cups":[1,"two",3]})", skipped);
    EXPECT_EQ(Extensions::ToJson(order), R"({"table":7,"cups":[1,3]})");
    EXPECT_THAT(skipped, ElementsAre(StartsWith("/guest: "), StartsWith("/cups/1: ")));

    // The text cannot be parsed, so the given fallback is returned, and this is logged as
    // information, not as an error.
    EXPECT_EQ(Extensions::FromJson<Order>("{", {.table = 9}).table, 9);
    EXPECT_EQ(log.infos.size(), 1);
}

}  // namespace
