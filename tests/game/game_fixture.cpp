/*
 * Runs the game on a test stage: the constructor registers the types and loads the managers, Start
 * spawns Main, and Tick and BuildActivated then drive the model directly.
 */
#include "tests/game/game_fixture.h"

#include "app/types.h"
#include "game/buildee/buildee.h"
#include "game/editing/edit_world_page.h"
#include "tests/game/no_guidance.h"

namespace VSK {

GameTest::GameTest(const std::optional<std::filesystem::path>& dataFolder) : StageTest(dataFolder) {
    App::RegisterTypes();
    Instantiate(stage.content().Load("templates/scenes/managers"));
}

void GameTest::Start(const std::string& mainFields) {
    if (main) main->object().Destroy();
    // Comes before Main is spawned, so that the game it starts finds the content already without
    // them.
    if (!guidance) RemoveGuidance(stage.content());
    main = Spawn("components: [{Main: {config: /config/game, " + mainFields + "}}]").GetComponent<Main>();
    RunFrames();
}

void GameTest::Restart(double secondsAway) {
    // Quitting before the clock moves keeps the time away out of the old run, so the new start
    // sees secondsAway pass.
    stage.Quit();
    headless.clock.Advance(secondsAway);
    Start();
}

void GameTest::Tick(int count) const {
    for (int i = 0; i < count; ++i) game().Tick();
}

Buildee& GameTest::BuildActivated(std::string_view key) const {
    const EntityEntry* entry = game().config().GetEntityKey(key);
    if (!entry) throw std::invalid_argument("No building " + std::string(key));
    // A key of something that is no building throws std::bad_cast here.
    Buildee& buildee = world().AddNewBuildee(dynamic_cast<const BuildeeConfig&>(entry->config()));
    game().viewable->navigator->Pop<EditWorldPage>();
    // Takes off exactly what is left: with 100 to go the change is -100.
    buildee.ChangeActivationTime(-buildee.activateLeftTime);
    return buildee;
}

std::vector<std::string> GameTest::AnalyticsEvents() const {
    constexpr std::string_view kTag = "[SampleAnalytics] ";
    std::vector<std::string> events;
    for (const std::string& line : log.infos) {
        if (line.starts_with(kTag)) events.push_back(line.substr(kTag.size()));
    }
    return events;
}

}  // namespace VSK
