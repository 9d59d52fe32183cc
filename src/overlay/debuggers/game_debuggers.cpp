/*
 * Draws the controls that change the running game: its speed, balances, time away, missions,
 * purchases and save. Each pass draws the buttons anew, and the action runs in the pass where a
 * button reports a press. The unlock methods share one scheme: a Spree lends the coins, each
 * purchase is settled before the next, and the end of the Spree puts the balance back, asks for a
 * save and confirms the announcements that are still to come.
 */
#include "overlay/debuggers/game_debuggers.h"

#include "engine/scene/stage.h"
#include "game/dialogs/alert_page.h"
#include "game/honey/honey.h"
#include "game/lab/lab.h"
#include "game/main/main.h"
#include "game/missions/daily_missions.h"
#include "game/numbers/number.h"
#include "game/rating/rating_us.h"
#include "game/rewards/comeback_page.h"
#include "game/roadmap/roadmap.h"
#include "game/save/game_data.h"
#include "game/world/world.h"
#include "overlay/debuggers/page_closing.h"

namespace VSK {

using namespace std::chrono_literals;
using namespace DebugOverlay;
using ImUI::ImUIBuilder;

namespace {

constexpr int kLowestTps = 30;
constexpr int kHighestTps = 10'000;
constexpr int kLowestFps = 8;
constexpr int kHighestFps = 120;
constexpr double kGrant = 1000;
constexpr double kEndlessCoins = 1e200;

/// Each new area covers the screen until its announcement, which comes a moment later, is confirmed.
Task<> ConfirmNewAreas(const Game* game) {
    // Runs for as long as an EmptyPage is open, and ends at once if there is none. The game is
    // held by pointer, so it must outlive the task.
    while (game->viewable->navigator->Has<EmptyPage>()) {
        co_await NextFrame();
        ClosePages<AlertPage>(*game, &AlertPage::Ok);
    }
}

/// Lends a world endless coins while it lives. The save is written by a tick, so it never sees them.
class Spree {
public:
    // The old balance is read in the initializer list, before the body overwrites it.
    explicit Spree(World& world) : world_(world), coins_(world.coins) { world.coins.SetValue(kEndlessCoins); }
    // A copy would give the coins back and save a second time.
    Spree(const Spree&) = delete;
    Spree& operator=(const Spree&) = delete;

    ~Spree() {
        // The balance goes back before the save is asked for. A world that had 250 coins has 250
        // again, whatever was bought or earned in between.
        world_.coins.SetValue(coins_);
        world_.game().Save();
        world_.context().StartTask(ConfirmNewAreas(&world_.game()));
    }

private:
    World& world_;
    double coins_;
};

}  // namespace

void HoneyDebugger::DrawControls(ImUIBuilder& ui) {
    if (!ui.Button("Skip")) return;
    for (Honey* honey : world().GetEntities<Honey>()) honey->leftTime = 0;
}

void DailyMissionsDebugger::DrawControls(ImUIBuilder& ui) {
    if (!ui.Button("Complete")) return;
    // A copy, since a completed mission moves up the list.
    for (const auto& mission : std::vector(world().dailyMissions->missions.value())) mission->Complete();
}

void GameDebugger::DrawControls(ImUIBuilder& ui) {
    // A reference, so the slider changes the config itself.
    int& tps = main()->config->GetConfig<GameConfig>()->tps;
    tps = ui.Slider("TPS", tps, kLowestTps, kHighestTps);
    ui.Tab("Comeback", [&] { DrawComeback(ui); });
}

void GameDebugger::DrawComeback(ImUIBuilder& ui) {
    // The upper end is the longest comeback time in the config, turned into ticks. The labels
    // below only preview the result and grant nothing.
    comebackTicks = ui.Slider("Ticks", comebackTicks, 0, game().TimeToTick(TimeSpan(game().config().maxComebackTime)));
    ui.Label("Time: " + FormatValue(game().TickToTime(comebackTicks), R"(hh\:mm\:ss)"));
    ui.Label("Coin: " + FormatNumber(world().GetComebackCoin(comebackTicks)));
    ui.Label("Energy: " + FormatNumber(world().GetComebackEnergy(comebackTicks)));
}

void RatingUsPageDebugger::DrawControls(ImUIBuilder& ui) {
    if (ui.Button("Rate Page")) game().ratingUs->Rate();
    // Moves the next time to now. Unlike the button above, it does not call Rate.
    if (ui.Button("Remind")) game().ratingUs->nextTime = game().GetNowTicks();
}

void WorldDebugger::DrawControls(ImUIBuilder& ui) {
    World& shown = world();
    ui.Label(shown.config().key());
    if (ui.Button("Gem +1000")) World::Earn(game().gems, kGrant);
    if (ui.Button("Coin +1000")) World::Earn(shown.coins, kGrant);
    if (ui.Button("Energy +1000")) World::Earn(shown.energy, kGrant);
    if (ui.Button("Fusion +1000")) World::Earn(shown.fusion, kGrant);
    if (ui.Button("Reset Resources")) {
        // Gems belong to the game, the other three balances to the world on screen.
        for (State<double>* balance : {&game().gems, &shown.coins, &shown.energy, &shown.fusion}) balance->SetValue(0);
    }
    ui.Tab("Comback", [&] { DrawComebacks(ui); });
    if (ui.Button("Unlock all")) UnlockAll();
    if (ui.Button("Unlock all lab")) UnlockAllLab();
}

void WorldDebugger::DrawComebacks(ImUIBuilder& ui) const {
    const auto offer = [&](const char* label, TimeSpan time) {
        if (!ui.Button(label)) return;
        // Adds to the time already there, so 30m followed by 1h makes 90 minutes if nothing has
        // used up the first.
        world().comebackTime.SetValue(world().comebackTime.value() + time);
        ComebackPage::Do(world());
    };
    offer("Comback 30m", 30min);
    offer("Comback 1h", 1h);
    offer("Comback 3h", 3h);
}

void WorldDebugger::UnlockAll() const {
    // Needs its name: an unnamed Spree would end on this line and take the coins back before the
    // first purchase. The loop stops when PurchaseCurrent returns null.
    const Spree spree(world());
    while (Buildee* bought = world().roadmap->PurchaseCurrent()) Settle(world(), *bought);
}

void WorldDebugger::UnlockAllLab() const {
    const Lab* lab = world().GetEntity<Lab>();
    // Leaves before a Spree exists, so a world without a lab is not saved for nothing.
    if (!lab) return;
    const Spree spree(world());
    for (const auto& recipe : lab->recipes) {
        recipe->Unlock();
        // A recipe that yields no building is passed over and the loop goes on, while UnlockAll
        // stops at the first null.
        if (Buildee* bought = recipe->Purchase()) Settle(world(), *bought);
    }
}

void MainDebugger::DrawControls(ImUIBuilder& ui) {
    int& frameRate = Stage::Current().targetFrameRate;
    frameRate = ui.Slider("FPS", frameRate, kLowestFps, kHighestFps);
    if (ui.Button("Reset All")) ResetAll();
    if (ui.Button("Next Day")) {
        // The day passes first, so the comeback page opens on a world that has already been
        // through it.
        game().PassedTime(24h);
        ComebackPage::Do(world());
    }
}

void MainDebugger::ResetAll() const {
    // Deleted before loading, or the old save would still be there to load. A reference to the
    // game taken earlier must not be used afterwards, since the game is replaced.
    game().dataLoader->Delete();
    main()->LoadGame();
}

}  // namespace VSK
