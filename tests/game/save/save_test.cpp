/*
 * Checks what the game writes to its save and how it repairs, limits or gives up what it reads
 * back. The fixture builds a small garden and keeps its saved document; the tests copy that, spoil
 * one part, start from it, and look at the world, the warnings and the untouched copy kept under
 * "maingame.damaged1". Many then restart once more, because a repaired game must write a document
 * that needs no repair. The last group works on a real database file that a second program changes
 * or holds.
 */
#include <nlohmann/json.hpp>

#include "game/gnome/gnome_manager.h"
#include "game/lab/lab.h"
#include "game/missions/daily_missions.h"
#include "game/plant/plant.h"
#include "game/roadmap/roadmap.h"
#include "game/tea/tea.h"
#include "game/tea/tea_machine.h"
#include "game/turbine/turbine.h"
#include "tests/game/game_fixture.h"
#include "tests/support/other_program.h"
#include "tests/support/scratch_folder.h"

namespace VSK {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Keeps the order in which the object lists its members, which the test of the document's layout
// relies on.
std::vector<std::string> KeysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& member : object.items()) keys.push_back(member.key());
    return keys;
}

class SaveTest : public GameTest {
protected:
    /// A garden with a plant, a turbine and a cup, saved.
    SaveTest() {
        Start();
        Build<Plant>("mint").level().LevelUp();
        Build("mushroom");
        Tick(100);
        world().coins.SetValue(1234);
        // The restart puts the garden through a save and a load before the text is read. The
        // constructor runs for each test, so a test body begins with this garden already running.
        Restart();
        good = Json::parse(StoredText());
    }

    /// The pointer of the first stored entity of that kind.
    std::string EntityAt(const std::string& key) const {
        // Turns a position in the list into a JSON pointer, so the result fits good and unshifted
        // copies of it. The kind has to be in good, because a failed search gives the index past
        // the last entity.
        const Json& entities = good["worlds"]["garden"]["entities"];
        const auto found = std::ranges::find_if(entities, [&](const Json& each) { return each["key"] == key; });
        return "/worlds/garden/entities/" + std::to_string(found - entities.begin());
    }

    /// An empty slot of an unlocked area in a stored garden.
    static Json& EmptySlot(Json& garden) {
        // An id of -1 marks a free slot. The result refers into the garden passed in, so assigning
        // its id places an entity there.
        for (auto& [key, area] : garden["areas"].items()) {
            if (!area["unlocked"].get<bool>()) continue;
            for (auto& [name, slot] : area["slots"].items()) {
                if (slot["id"] == -1) return slot;
            }
        }
        throw std::logic_error("no empty slot");
    }

    void StartFrom(const std::string& text) {
        // A kept copy is not overwritten by a later one, so the copy of an earlier round has to go
        // first. Otherwise the next damaged text would land under another key.
        headless.prefs.DeleteKey("maingame.damaged1");
        headless.prefs.SetString("maingame", text);
        log.warnings.clear();
        Start();
    }

    /// No repair may be left to do in what the game writes next.
    void ExpectSoundAfterARestart() {
        // Lets the repaired game run on before the restart makes it write and read its own save.
        // Warnings of the first load are cleared, so any that remain come from what the game wrote
        // itself.
        Tick(200);
        log.warnings.clear();
        Restart();
        EXPECT_THAT(log.warnings, testing::IsEmpty());
        EXPECT_TRUE(world().IsPlaced(*world().GetEntity<TeaMachine>()));
    }

    // The sound document. Tests change a copy of it, or replace it when they need a richer garden.
    Json good;
};

TEST_F(SaveTest, TheDocumentHasItsKeysInOrder) {
    const Json& garden = good["worlds"]["garden"];

    EXPECT_THAT(KeysOf(good), ElementsAre("time", "gems", "settings", "noAd", "ratingUs", "worlds"));
    EXPECT_THAT(KeysOf(garden),
                ElementsAre("coins", "energy", "fusion", "level", "comebackTime", "lastId", "areas", "roadmap",
                            "teaBook", "dailyMissions", "boost", "shop", "tutorialManager", "entities", "teas"));
    EXPECT_THAT(KeysOf(garden["areas"]["home_glade"]), ElementsAre("unlocked", "slots"));
    EXPECT_THAT(KeysOf(garden["teas"][0]), ElementsAre("key", "price"));
    EXPECT_THAT(KeysOf(garden["entities"][0]), ElementsAre("key", "id", "data"));
    EXPECT_THAT(KeysOf(good[Json::json_pointer(EntityAt("mushroom") + "/data")]),
                ElementsAre("energy", "timer", "accelerated", "activateLeftTime", "level"));
    EXPECT_EQ(good["time"], 640'411'812'000'166'667);
    EXPECT_FALSE(headless.prefs.HasKey("maingame.damaged1"));
}

TEST_F(SaveTest, APurchaseIsStoredTogetherWithItsPrice) {
    const double cost = world().roadmap->GetCurrentItem()->config().cost;
    const int id = world().roadmap->PurchaseCurrent()->id();
    // One tick has to be enough to store the purchase. The Start() below follows without a quit,
    // so it finds only what was written by then, and neither the price nor the building may be
    // there without the other.
    Tick();

    Start();

    EXPECT_EQ(world().coins, 1234 - cost);
    EXPECT_EQ(world().roadmap->progress, 1);
    EXPECT_TRUE(world().IsPlaced(dynamic_cast<Buildee&>(*world().GetEntity(id))));
}

TEST_F(SaveTest, InfinityAndNaNNeverReachTheDocumentOrAnalytics) {
    world().coins.SetValue(std::numeric_limits<double>::infinity());
    world().energy.SetValue(std::numeric_limits<double>::quiet_NaN());
    world().GiveReward({RewardType::Coin, 0}, "nothing", false);

    Restart();

    EXPECT_EQ(world().coins, std::numeric_limits<double>::max());
    EXPECT_EQ(world().energy, 0);
    EXPECT_THAT(AnalyticsEvents(), testing::Contains("Source coin 0 reward nothing"));
}

TEST_F(SaveTest, AnUnreadableDocumentStartsANewGameAndIsKept) {
    // Covers empty text, JSON that is not an object, bytes that are not UTF-8, a document cut off
    // after 200 characters, and nesting 100,000 levels deep.
    const std::string texts[] = {"", "null", "[1]", "\xff\xfe", good.dump().substr(0, 200), std::string(100'000, '[')};
    for (const std::string& text : texts) {
        StartFrom(text);

        EXPECT_EQ(world().coins, 300);
        // The fallback "missing" tells a copy that holds an empty text from no copy at all.
        EXPECT_EQ(headless.prefs.GetString("maingame.damaged1", "missing"), text);
        ExpectSoundAfterARestart();
    }
}

TEST_F(SaveTest, ADamagedDocumentKeepsWhatCanBeKept) {
    const std::string garden = "/worlds/garden";
    const std::string mint = EntityAt("mint");
    const std::string mushroom = EntityAt("mushroom");
    const Json mintId = good[Json::json_pointer(mint + "/id")];
    // Each entry replaces or adds one value in a fresh copy, so the faults are tried one by one.
    // Some are wrong in type or range, others only contradict the rest: a lastId of 1 is below ids
    // in use, the largest int leaves no next id, slot_8 names the mint that another slot already
    // holds, and the mushroom shares the mint's id.
    const std::pair<std::string, Json> damage[] = {
        {"/time", std::numeric_limits<std::int64_t>::min()},
        {"/gems", "many"},
        {"/settings", nullptr},
        {garden + "/energy", -5},
        {garden + "/lastId", 1},
        {garden + "/lastId", std::numeric_limits<int>::max()},
        {garden + "/roadmap", nullptr},
        {garden + "/roadmap/progress", -1},
        {garden + "/roadmap/progress", 1e30},
        {garden + "/teas/0/key", "coffee"},
        {garden + "/areas/home_glade/unlocked", false},
        {garden + "/areas/home_glade/slots/slot_1/id", -1},
        {garden + "/areas/home_glade/slots/slot_8/id", mintId},
        {garden + "/areas/duck_pond/slots/slot_1/id", 999},
        {garden + "/areas/atlantis", Json::object()},
        {mint + "/data/level/level", -3},
        {mint + "/data/activateLeftTime", "soon"},
        {mushroom, 7},
        {mushroom + "/key", "reactor"},
        {mushroom + "/id", mintId},
        {mushroom + "/data/timer", std::numeric_limits<int>::max()},
    };
    for (const auto& [pointer, value] : damage) {
        SCOPED_TRACE(pointer + " = " + value.dump());
        Json damaged = good;
        damaged[Json::json_pointer(pointer)] = value;

        StartFrom(damaged.dump());

        // Whatever the fault, the coins and the plant's place have to survive, and the text is
        // kept exactly as it was read.
        EXPECT_EQ(world().coins, 1234);
        EXPECT_TRUE(world().IsPlaced(*world().GetEntity<Plant>()));
        EXPECT_EQ(headless.prefs.GetString("maingame.damaged1"), damaged.dump());
        EXPECT_THAT(log.warnings, testing::Contains(testing::StartsWith("The save was damaged: ")));
        ExpectSoundAfterARestart();
    }
}

TEST_F(SaveTest, ASecondOfAKindTheGardenHoldsOnceIsLeftOutStoredOrOnASlot) {
    Start();
    for (const char* key : {"lab", "honey", "chest"}) Build(key);
    Restart();
    // The lab, the honey and the chest are not in the fixture's garden, so the sound document is
    // taken anew with them in it.
    good = Json::parse(StoredText());
    const std::string gnomeManager = world().GetEntity<GnomeManager>()->config().key();
    const std::pair<std::string, bool> cases[] = {
        {"tea_machine", false}, {"tea_machine", true}, {"lab", false}, {"lab", true},         {"honey", false},
        {"honey", true},        {"chest", true},       {"mint", true}, {gnomeManager, false},
    };
    for (const auto& [key, onASlot] : cases) {
        SCOPED_TRACE(key + (onASlot ? " on a slot" : " stored"));
        Json damaged = good;
        Json& garden = damaged["worlds"]["garden"];
        Json extra = good[Json::json_pointer(EntityAt(key))];
        // A new id, with lastId raised to match, leaves the surplus entity as the only fault in
        // the document.
        extra["id"] = garden["lastId"] = garden["lastId"].get<int>() + 1;
        garden["entities"].push_back(extra);
        if (onASlot) EmptySlot(garden)["id"] = extra["id"];

        StartFrom(damaged.dump());

        EXPECT_EQ(std::ranges::count(world().entities, key, [](const auto& each) { return each->config().key(); }), 1);
        // The surplus one must be gone altogether and not moved into storage.
        EXPECT_THAT(world().GetStoredBuildees(), testing::IsEmpty());
        EXPECT_EQ(headless.prefs.GetString("maingame.damaged1"), damaged.dump());
        EXPECT_THAT(log.warnings,
                    Contains(HasSubstr(fmt::format("'{}' {} is one too many", key, extra["id"].get<int>()))));
        ExpectSoundAfterARestart();
    }
}

TEST_F(SaveTest, ThousandsOfTheSameMistakeMakeOneNoteOfEachKind) {
    Json damaged = good;
    Json& garden = damaged["worlds"]["garden"];
    int id = garden["lastId"].get<int>();
    for (int i = 0; i < 1000; ++i) {
        // Ids run on from lastId, which is 4 here: the first lab gets 5, the unknown kind 6 and
        // the second lab 7. The garden had no lab, so the first stays and 999 are too many,
        // reported as number 7 "and 998 more".
        for (const char* key : {"lab", "no_such_thing"}) garden["entities"].push_back({{"key", key}, {"id", ++id}});
        garden["teas"].push_back({{"key", "no_such_tea"}, {"price", 1}});
        garden["dailyMissions"]["missions"].push_back({{"name", "no_such_mission"}});
    }
    garden["lastId"] = id;

    StartFrom(damaged.dump());

    EXPECT_THAT(log.warnings,
                testing::IsSupersetOf({HasSubstr("'lab' 7 is one too many, and 998 more like it"),
                                       HasSubstr("there is no kind of entity 'no_such_thing', and 999 more like it"),
                                       HasSubstr("there is no kind of tea 'no_such_tea', and 999 more like it"),
                                       HasSubstr("there is no mission 'no_such_mission', and 999 more like it")}));
    // Four thousand faulty entries must not become thousands of lines in the log.
    EXPECT_LT(log.warnings.size(), 10);
}

TEST_F(SaveTest, AKindTheRoadmapSellsTwiceIsHeldTwiceAndNoMoreKeepingThoseOnSlots) {
    // The glowcap is sold twice; the garden has one on a slot. Each extra is stored unless it says a slot.
    struct Case {
        std::vector<bool> extrasOnASlot;
        int droppedExtra;  ///< Counting from 1; 0 for none.
    };
    // One turbine stands in the garden already, so there is room for a single extra. With two, the
    // one on a slot wins even if it comes second, as in {false, true}, where extra 1 is dropped.
    // If both are only stored, the earlier one stays.
    const Case cases[] = {{{true}, 0}, {{false}, 0}, {{false, true}, 1}, {{true, false}, 2}, {{false, false}, 2}};
    for (const auto& [extrasOnASlot, droppedExtra] : cases) {
        SCOPED_TRACE(testing::PrintToString(extrasOnASlot));
        Json damaged = good;
        Json& garden = damaged["worlds"]["garden"];
        std::vector<int> ids;
        for (const bool onASlot : extrasOnASlot) {
            Json extra = good[Json::json_pointer(EntityAt("mushroom"))];
            extra["id"] = garden["lastId"] = garden["lastId"].get<int>() + 1;
            ids.push_back(extra["id"].get<int>());
            garden["entities"].push_back(extra);
            if (onASlot) EmptySlot(garden)["id"] = extra["id"];
        }

        StartFrom(damaged.dump());

        EXPECT_EQ(world().GetEntities<Turbine>().size(), 2);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const bool dropped = static_cast<int>(i) + 1 == droppedExtra;
            EXPECT_EQ(world().GetEntity(ids[i]) == nullptr, dropped) << ids[i];
        }
        // With a single extra the garden holds two, which is allowed, so the load must not report
        // anything.
        if (droppedExtra == 0) {
            EXPECT_THAT(log.warnings, testing::IsEmpty());
        } else {
            EXPECT_THAT(log.warnings,
                        Contains(HasSubstr(fmt::format("'mushroom' {} is one too many",
                                                       ids[static_cast<std::size_t>(droppedExtra - 1)]))));
            EXPECT_EQ(headless.prefs.GetString("maingame.damaged1"), damaged.dump());
            ExpectSoundAfterARestart();
        }
    }
}

TEST_F(SaveTest, CupsBeyondTheMostAGardenHoldsAreLeftOutAndNotPaid) {
    Json damaged = good;
    Json& teas = damaged["worlds"]["garden"]["teas"];
    Json cup = teas.at(0);
    cup["price"] = 1000;
    teas = Json::array();
    // The count of 1995 in the warning means that five of these 2000 cups fit.
    for (int i = 0; i < 2000; ++i) teas.push_back(cup);

    StartFrom(damaged.dump());

    const int most = world().config().maxTeas;
    ASSERT_EQ(world().teas.Count(), most);
    // The cups left out are worth 1000 each, so the unchanged coins show that dropping them is not
    // treated as selling them.
    EXPECT_EQ(world().coins, 1234);
    EXPECT_EQ(headless.prefs.GetString("maingame.damaged1"), damaged.dump());
    EXPECT_THAT(log.warnings, Contains(HasSubstr(fmt::format("1995 cups beyond the {} a garden holds", most))));
    world().AddTea(Tea::Brew(world(), world().teas[0]->config(), 1));
    // One cup more in a full garden does pay: 500, half the price of a loaded cup. The payment
    // left out during the load therefore still works in play.
    EXPECT_EQ(world().coins, 1234 + 500);
    ExpectSoundAfterARestart();
}

TEST_F(SaveTest, ADayHoldsNoMoreMissionsOrRewardsThanItDraws) {
    const DailyMissionsConfig& day = world().dailyMissions->config();
    Json damaged = good;
    Json& missions = damaged["worlds"]["garden"]["dailyMissions"]["missions"];
    Json& rewards = damaged["worlds"]["garden"]["dailyMissions"]["rewards"];
    missions = Json::array();
    rewards = Json::array();
    for (int i = 0; i < 1000; ++i) {
        // The same mission is repeated, and a known one, so it is the number of entries that is
        // cut and not an unknown name.
        missions.push_back({{"name", day.missions.front()->key()}});
        rewards.push_back(0);
    }

    StartFrom(damaged.dump());

    EXPECT_EQ(world().dailyMissions->missions.Count(), day.pick);
    EXPECT_EQ(world().dailyMissions->rewards.Count(), day.rewardsCount);
    EXPECT_THAT(log.warnings,
                Contains(HasSubstr(fmt::format("{} missions beyond the {} of a day", 1000 - day.pick, day.pick))));
    EXPECT_THAT(log.warnings, Contains(HasSubstr(fmt::format("{} rewards beyond the {} of a day",
                                                             1000 - day.rewardsCount, day.rewardsCount))));
    ExpectSoundAfterARestart();
}

TEST_F(SaveTest, ALabsMixHoldsNoMorePlantsThanItTakes) {
    Start();
    Build("lab");
    Restart();
    good = Json::parse(StoredText());
    Json damaged = good;
    Json& lab = damaged[Json::json_pointer(EntityAt("lab") + "/data")];
    // The lab is put to work on a mix that the game could not have made itself: four plants, more
    // than maxPlants allows.
    lab["state"] = static_cast<int>(LabState::Infusing);
    lab["lab"]["plants"] = Json::array();
    for (const char* plant : {"mint", "apple", "lime", "chamomile"}) {
        lab["lab"]["plants"].push_back(game().config().GetEntityKey(plant)->config().type());
    }

    StartFrom(damaged.dump());

    const Lab& loaded = *world().GetEntity<Lab>();
    EXPECT_EQ(loaded.plants.Count(), loaded.config().maxPlants);
    EXPECT_THAT(log.warnings,
                Contains(HasSubstr(fmt::format("beyond the {} of the lab's mix", loaded.config().maxPlants))));
    ExpectSoundAfterARestart();
}

TEST_F(SaveTest, ASecondDamagedDocumentDoesNotReplaceTheFirstCopy) {
    StartFrom("first");
    headless.prefs.SetString("maingame", "second");
    // The first copy is still there at this start, so the second text has to go under the next
    // number.
    Start();

    EXPECT_EQ(headless.prefs.GetString("maingame.damaged1"), "first");
    EXPECT_EQ(headless.prefs.GetString("maingame.damaged2"), "second");
}

/// Made before the game, which keeps its save in it.
struct DataFolder {
    // Held in a base class and not in a member, because members are built after the bases and
    // GameTest needs the path in its constructor. It also outlives the game.
    ScratchFolder scratch;
};

/// A save in a file that the player can reach with SQLite's own shell as well.
class SaveByHandTest : private DataFolder, public GameTest {
protected:
    SaveByHandTest() : GameTest(scratch.path) { Start(); }

    static std::string Hex(std::string_view bytes) {
        std::string hex;
        // Reading the bytes as unsigned keeps each at two digits, also from 0x80 up, where a
        // signed char would be negative.
        for (const unsigned char byte : bytes) hex += fmt::format("{:02x}", byte);
        return hex;
    }
    /// The text as the blob that readfile() makes of a file holding it.
    static std::string AsBlob(std::string_view text) { return "x'" + Hex(text) + "'"; }

    /// As the player does with SQLite's own shell between two runs of the game, which reads what it stores at the
    /// start.
    void StoreByHand(std::string_view key, std::string_view value) {
        // The value is written as an SQL literal, so a text brings its own quotes, while 42, NULL
        // and x'' go in as they are.
        shell.Store(key, value);
        // The old store is given up before the new one opens the same file, and the new one then
        // reads what the shell has just written.
        headless.prefs = {};
        headless.prefs = Platform::PreferenceStore(scratch.path);
    }

    OtherProgram shell{scratch.path / "prefs.sqlite3"};
};

TEST_F(SaveByHandTest, ASaveRestoredAsABlobLoadsAsItsText) {
    world().coins.SetValue(1234);
    Restart();
    // The same bytes under another storage type must count as the same save, with no damaged copy
    // made.
    StoreByHand("maingame", AsBlob(StoredText()));

    Start();

    EXPECT_EQ(world().coins, 1234);
    EXPECT_EQ(shell.Describe("maingame.damaged1"), "none");
}

TEST_F(SaveByHandTest, WhateverADamagedSaveHoldsIsKeptByteForByte) {
    // The flag says whether the log has to mention the copy, which it does not for values without
    // content. The explicit length of 3 keeps the zero byte in the middle, where a plain literal
    // would end.
    const std::pair<std::string, bool> values[] = {
        {AsBlob("{\"gems\": \xff\xfe"), true},
        {AsBlob(std::string("{\0}", 3)), true},
        {"42", true},
        {"0.5", true},
        {"x''", false},
        {"''", false},
        {"NULL", false},
    };
    for (const auto& [value, worthKeeping] : values) {
        SCOPED_TRACE(value);
        headless.prefs.DeleteKey("maingame.damaged1");
        StoreByHand("maingame", value);
        // Described before the start, so the comparison covers the stored type as well as the
        // bytes: a number has to be kept as a number.
        const std::string before = shell.Describe("maingame");
        log.warnings.clear();

        Start();
        Tick();

        EXPECT_EQ(shell.Describe("maingame.damaged1"), before);
        EXPECT_EQ(world().coins, 300);
        const bool saidKept = std::ranges::any_of(log.warnings, [](const std::string& line) {
            return line.find("kept under 'maingame.damaged1'") != std::string::npos;
        });
        EXPECT_EQ(saidKept, worthKeeping);
    }
}

// How long a frame takes meanwhile is the bench's to show.
TEST_F(SaveByHandTest, ASaveThatFindsTheStoreHeldIsMadeAsSoonAsItLetsGo) {
    StoreByHand("maingame", "'damaged'");
    shell.Hold();
    Start();
    world().coins.SetValue(1234);
    game().Save();

    Tick(30);
    // While the shell holds the store the copy cannot be written, so the log must not claim yet
    // that it was.
    EXPECT_THAT(log.warnings, Not(Contains(HasSubstr("kept under"))));
    shell.Release();
    Tick();

    // A single tick after the release has to bring both the copy of the damaged text and the new
    // save, so the new save has not cost the player the old one.
    EXPECT_EQ(shell.Describe("maingame.damaged1"), "text " + Hex("damaged"));
    EXPECT_THAT(log.warnings, Contains(HasSubstr("kept under 'maingame.damaged1'")));
    EXPECT_EQ(Json::parse(StoredText())["worlds"]["garden"]["coins"], 1234);
}

TEST_F(SaveByHandTest, PausingWaitsABoundedTimeForTheStoreAndSaysSoIfItGivesUp) {
    world().coins.SetValue(1234);
    shell.Hold();

    stage.SetPaused(true);
    // The pause has to come back although the store is still held, and the failed save is reported
    // as an error.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Gave up saving 'maingame'")));
    shell.Release();
    stage.SetPaused(false);
    Tick();

    // Giving up during the pause does not drop the save: it is made once the store is free and the
    // game ticks again.
    EXPECT_EQ(Json::parse(StoredText())["worlds"]["garden"]["coins"], 1234);
}

}  // namespace
}  // namespace VSK
