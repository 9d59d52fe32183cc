/*
 * Drives a headless stage for tests: text becomes a template in the stage's content, time passes
 * as the clock is advanced frame by frame, and the log is recorded for the whole life of the
 * fixture.
 */
#include "tests/support/stage_fixture.h"

#include <cmath>

#include "app/folders.h"

using Platform::LogLevel;

// SetHandler hands back the handler it replaces, which is kept for the destructor.
LogRecorder::LogRecorder()
    : previous_(Platform::Log::SetHandler([this](LogLevel level, std::string_view text) {
          (level == LogLevel::Error ? errors_ : level == LogLevel::Warning ? warnings : infos).emplace_back(text);
      })) {}

LogRecorder::~LogRecorder() {
    // The handler captures this, so it has to be gone before the recorder is.
    Platform::Log::SetHandler(std::move(previous_));
    EXPECT_THAT(errors_, testing::IsEmpty()) << "Errors were logged";
}

Engine::Stage::Options ShippedContent() {
    // The fixed seed gives each run the same start.
    return {.contentFolder = App::DefaultContentFolder(), .bakedFolder = App::BakedFolder(), .seed = 1};
}

StageTest::StageTest(const std::optional<std::filesystem::path>& dataFolder)
    : headless(Platform::HeadlessHost::Options{.dataFolder = dataFolder}) {}

const Engine::SceneObject& StageTest::Template(std::string yaml) {
    // A new number for each text keeps a later template from taking the name of an earlier one.
    const std::string name = "templates/sample" + std::to_string(++samples_);
    stage.content().AddFile(name + ".yaml", std::move(yaml));
    return stage.content().Load(name);
}

std::string StageTest::ErrorOf(std::string yaml) {
    try {
        Template(std::move(yaml));
        return {};
    } catch (const Engine::ContentError& error) {
        return error.what();
    }
}

void StageTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        headless.clock.Advance(kFrameTime);
        stage.Frame();
    }
}

void StageTest::RunSeconds(double seconds) {
    // Rounds to whole frames: 0.45 s is 27 of them, even if the division falls just short.
    RunFrames(static_cast<int>(std::lround(seconds / kFrameTime)));
}
