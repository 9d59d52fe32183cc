/*
 * Puts saves, time answers and language files through a headless game, with one kind of FuzzTarget
 * for each. A caller gets a target from Named, asks it for Seeds, lets Mutate change them and
 * hands the results to Run. Each target keeps one Player for its whole life, so state such as the
 * clock carries over from one input to the next. Text that the time or language parser refuses is
 * passed over, while a broken rule leaves Run as an exception.
 */
#include "tests/stress/fuzz_targets.h"

#include <fstream>
#include <typeindex>

#include "corvane/langer/langer.h"
#include "engine/core/format.h"
#include "engine/render/render_system.h"
#include "engine/ui/label.h"
#include "game/buildee/buildee_activation_page.h"
#include "game/home/home_page.h"
#include "game/main/game_viewable.h"
#include "platform/headless_host.h"
#include "tests/play/garden.h"
#include "tests/stress/invariants.h"
#include "tests/stress/monkey.h"
#include "tests/stress/mutation.h"
#include "tests/support/full_garden.h"
#include "utility/json/json_data.h"

using namespace VSK;

namespace {

constexpr std::string_view kSaveKey = "maingame";

// Dereferences the result of the search unchecked, so the scene must hold a Main.
Main& MainOf(const Player& player) {
    return *player.stage().scene().FindComponent<Main>();
}

/// Loads the document, ticks, opens each page, saves, and loads what was saved, which must need no mending.
class SaveTarget final : public FuzzTarget {
public:
    // Gives three saves: the game as it starts, a full garden with plenty of energy, and that
    // garden after 150 inputs of a monkey with a fixed seed. The order matters, since each save is
    // taken from the state that the one before left behind.
    std::vector<std::string> Seeds() override {
        constexpr int kInputs = 150;
        std::vector<std::string> seeds{Save()};
        FillGarden(WorldOf(player_));
        WorldOf(player_).energy.SetValue(1e9);
        seeds.push_back(Save());
        // The monkey plays the garden as the loader builds it from the save, not as FillGarden
        // left it in memory.
        Load(seeds.back());
        // Leaves timers running and things half done.
        Monkey monkey(player_, 1);
        for (int i = 0; i < kInputs; ++i) monkey.Act();
        seeds.push_back(Save());
        return seeds;
    }

    std::string Mutate(std::string_view input, Random& random) const override { return MutateJson(input, random); }

    void Run(std::string_view input) override {
        Load(input);
        for (int tick = 0; tick < GameOf(player_).config().tps; ++tick) GameOf(player_).Tick();
        GameOf(player_).PassedTime(std::chrono::hours(1));
        // The hash picks the building whose page comes first, so an input that is run again in the
        // same process opens the same pages.
        OpenEachPage(std::hash<std::string_view>{}(input));
        // This also empties the log. A mutated save may well need mending, and its warnings must
        // be gone before the second load, which is not allowed any.
        CheckGarden(player_);

        // The pages had their turn above; the saved document only has to be taken whole.
        Load(Save(), false);
        // Has to come before CheckGarden, which clears the warnings that this looks for.
        CheckNothingWasMended(player_);
        CheckGarden(player_);
    }

private:
    /// Without a view, the game is only its model.
    void Load(std::string_view document, bool shown = true) {
        Platform::PreferenceStore& prefs = player_.host().prefs;
        // Whatever an earlier input left under this key must not be there when the next one loads.
        prefs.DeleteKey(fmt::format("{}.damaged1", kSaveKey));
        prefs.SetString(kSaveKey, document);
        Main& main = MainOf(player_);
        // With shown set, the exchange puts the same view back and changes nothing. Otherwise
        // LoadGame finds a null view, and the real one returns before the next frame runs.
        const GameView* view = std::exchange(main.gameView, shown ? main.gameView : nullptr);
        main.LoadGame();
        main.gameView = view;
        player_.WaitFrames();
    }

    // Saves at once and reads the text back from the store, in the form that Load takes.
    std::string Save() {
        GameOf(player_).SaveNow(GameOf(player_).GetNow());
        return player_.host().prefs.GetString(kSaveKey);
    }

    void OpenEachPage(std::size_t choice) {
        GameViewable& screen = *GameOf(player_).viewable;
        // Goes back to the home page before each opening, so pages do not pile up. The arguments
        // let one lambda serve both kinds of caller: a member function of HomePage needs the page
        // to be called on, a closure needs nothing. The page opened last stays open.
        const auto visit = [&](auto open, auto&... arguments) {
            while (!screen.IsHomeOnTop()) screen.navigator->Pop();
            std::invoke(open, arguments...);
            player_.WaitFrames();
        };
        // The fold over the comma runs the visits one after another, in the order listed.
        const auto visitFromHome = [&](auto... open) { (visit(open, *screen.homePage), ...); };
        visitFromHome(&HomePage::OpenCraft, &HomePage::OpenTeaBook, &HomePage::OpenStorage, &HomePage::OpenLab,
                      &HomePage::OpenEditWorld, &HomePage::OpenDailyMissions, &HomePage::OpenShop, &HomePage::OpenBoost,
                      &HomePage::OpenSettings);

        // One page of each kind, which a full garden would open dozens of times over, for a building that the input
        // chooses: over a run, each building shows its page.
        std::vector<Buildee*> buildees = WorldOf(player_).GetEntities<Buildee>();
        // Without this, the remainder below would divide by zero.
        if (buildees.empty()) return;
        // Brings the chosen building to the front and keeps the others in the running. With 5
        // buildings and a choice of 7, 7 % 5 = 2 puts the third one first, so its page is the one
        // shown for its kind.
        std::ranges::rotate(buildees, buildees.begin() + static_cast<std::ptrdiff_t>(choice % buildees.size()));
        std::set<std::type_index> opened;
        for (Buildee* buildee : buildees) {
            // A building that is not activated yet shows the page for activating it. GetPage may
            // give null, and such a building is skipped.
            std::shared_ptr<Page> page =
                buildee->activated() ? buildee->GetPage() : std::make_shared<BuildeeActivationPage>(*buildee);
            if (!page) continue;
            // typeid of a reference to a polymorphic object names its real class, where typeid of
            // the pointer would name the same type for all.
            const Page& kind = *page;
            if (!opened.insert(typeid(kind)).second) continue;
            // The page can be moved out of the loop's variable because visit calls the closure
            // once, before it returns.
            visit([&] { screen.navigatorContext().PushDialog(std::move(page)); });
        }
    }

    /// A document that cannot be read starts a new game, whose cutscene would keep the pages shut.
    static void RemoveCutscene(Stage& stage) {
        stage.content().Load<GameConfig>("config/game").startCutscene = nullptr;
    }

    Player player_{{.draws = false, .prepare = RemoveCutscene, .guidance = true}};
};

/// Reads the answer, and returns from a pause to a garden whose clock says that time.
class TimeTarget final : public FuzzTarget {
public:
    // The restart makes the inputs meet a garden that was opened from its save, not one still
    // being filled.
    TimeTarget() {
        FillGarden(WorldOf(player_));
        player_.Restart();
    }

    // Covers both spellings of the key, the first and last years, seven decimals and a leap day.
    // The offset counts too: 12:30 at +03:30 is 09:00 in UTC.
    std::vector<std::string> Seeds() override {
        return {R"({"dateTime":"2030-05-21T09:00:00.1234567","timeZone":"UTC","dstActive":false})",
                R"({"dateTime":"2031-12-31T23:59:59Z"})", R"({"dateTime":"0001-01-01T00:00:00Z"})",
                R"({"dateTime":"9999-12-31T23:59:59.9999999Z"})",
                R"({"utc_datetime":"2028-02-29T12:30:00.123456+03:30","unixtime":1835440200})"};
    }

    std::string Mutate(std::string_view input, Random& random) const override { return MutateBytes(input, random); }

    // Tries the input under each key in turn, so one that holds both moves the clock twice. The
    // clock is not put back afterwards: the next answer may lie before this one, and time then
    // runs backwards for the game.
    void Run(std::string_view input) override {
        for (const std::string_view key : {"dateTime", "utc_datetime"}) {
            DateTime answer;
            try {
                answer = ParseTimeAnswer(input, key);
            } catch (const JsonError&) {
                // A JsonError is a refusal. Any other exception leaves Run and counts as a
                // failure.
                continue;
            }
            player_.Pause();
            // Set while the game is paused, so that it learns of the new time on its return.
            player_.host().clock.SetUtcNow(answer);
            player_.Resume();
            player_.WaitFrames(2);
            CheckGarden(player_);
        }
    }

private:
    Player player_{{.draws = false}};
};

/// Reads the file, fills in each text, and draws it on a label that wraps and shrinks.
class LanguageTarget final : public FuzzTarget {
public:
    LanguageTarget() {
        // The player is built with draws off, but Run draws each text itself, so drawing is turned
        // on after that.
        RenderSystem::Current().drawing = true;
        label_.wrap = true;
        label_.minFontSize = label_.fontSize / 2;
    }

    std::vector<std::string> Seeds() override {
        const auto folder = player_.stage().options().contentFolder / "text" / "en";
        std::vector<std::string> seeds;
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            std::ifstream stream(file.path());
            seeds.emplace_back(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
        }
        // A directory is listed in no particular order. Sorting gives each seed the same index on
        // every machine, and with it the same mutations.
        std::ranges::sort(seeds);
        return seeds;
    }

    std::string Mutate(std::string_view input, Random& random) const override { return MutateBytes(input, random); }

    void Run(std::string_view input) override {
        LangerSource::Table table;
        try {
            table = LangerSource::Parse({"fuzz.txt", std::string(input)});
        } catch (const ContentError&) {
            return;
        }
        // The two arguments fill {0} with a word and {1} with a number. Only the parsing is
        // guarded above, so an exception from Format or from drawing is a failure.
        for (const auto& [key, text] : table) {
            label_.SetText(Format(text, "Mint", 12));
            // Draws inside the loop, as the next SetText would replace a text before it had been
            // laid out.
            RenderSystem::Current().Draw();
        }
        CheckLog(player_);
    }

private:
    Player player_{{.draws = false}};
    // Must stay below player_: members are built in the order of their declaration, and this one
    // is looked up in the player's scene.
    Label& label_ = *player_.Find("Coins").GetComponentInChildren<Label>();
};

}  // namespace

// Never gives null: an unknown name throws. Making a target also builds its player, so it is not a
// cheap call.
std::unique_ptr<FuzzTarget> FuzzTarget::Named(std::string_view name) {
    if (name == "save") return std::make_unique<SaveTarget>();
    if (name == "time") return std::make_unique<TimeTarget>();
    if (name == "language") return std::make_unique<LanguageTarget>();
    throw std::invalid_argument(fmt::format("There is no fuzz target '{}'", name));
}
