#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "engine/content/content.h"
#include "engine/scene/stage.h"
#include "platform/headless_host.h"
#include "platform/log.h"

/// Collects the log while it lives. An error that nobody took fails the test.
class LogRecorder {
public:
    LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;
    ~LogRecorder();

    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

    std::vector<std::string> infos;
    std::vector<std::string> warnings;

private:
    std::vector<std::string> errors_;
    std::function<void(Platform::LogLevel, std::string_view)> previous_;
};

/// Options for a stage on the shipped content.
Engine::Stage::Options ShippedContent();

/// A stage on a simulated clock, with the shipped content at hand and nothing in the scene.
class StageTest : public testing::Test {
protected:
    static constexpr double kFrameTime = 1.0 / 60;

    /// Without a folder, the preferences stay in memory; in one, another program can reach them.
    explicit StageTest(const std::optional<std::filesystem::path>& dataFolder = std::nullopt);

    /// Builds a template from text, as the file "templates/sample<n>.yaml".
    const Engine::SceneObject& Template(std::string yaml);
    /// Puts a copy of such a template in the scene.
    Engine::SceneObject& Spawn(std::string yaml) { return Engine::Instantiate(Template(std::move(yaml))); }
    /// The message of the ContentError that such a template causes; empty when it loads.
    std::string ErrorOf(std::string yaml);

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);

    LogRecorder log;
    Platform::HeadlessHost headless;
    Engine::Stage stage{headless.host(), ShippedContent()};

private:
    int samples_ = 0;
};
