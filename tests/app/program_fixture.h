#pragma once

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/function_ref.h"
#include "engine/core/math.h"
#include "tests/support/scratch_folder.h"

/// Another program, whose output goes to a file. If it is still running when this goes, it is asked to end, and killed
/// if it does not.
class Process {
public:
    Process(const std::vector<std::string>& command, std::filesystem::path outputFile);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// The exit status, or 128 and the number of the signal that ended it.
    int Wait();
    int Stop(int signal = SIGTERM);
    bool running();
    int id() const { return id_; }
    std::string Output() const;

private:
    std::filesystem::path outputFile_;
    int id_ = 0;
    std::optional<int> status_;
};

/// The real program, in a real window on a display of its own.
class ProgramTest : public testing::Test {
protected:
    static constexpr Engine::Vec2i kWindow{270, 480};

    /// On the scratch data folder, from a working directory that has nothing to do with the game.
    Process Start(std::vector<std::string> options = {});
    /// Runs xdotool on the game's display.
    void Operate(std::vector<std::string> arguments);
    /// In pixels from the window's bottom left.
    void Click(Engine::Vec2 point);
    /// Many times a second, for as long as the process lives.
    Process KeepClicking(Engine::Vec2 point);

    /// The document as it is stored now; null while there is none.
    nlohmann::json StoredGame() const;
    /// Fails the test unless it comes true in good time.
    static bool Eventually(Engine::FunctionRef<bool()> condition);

    std::string program = STEEPWOOD_PROGRAM;
    ScratchFolder scratch;
    std::filesystem::path dataFolder = scratch.path / "data";

private:
    const std::string& Display();

    std::optional<Process> server_;
    std::string display_;
    int outputs_ = 0;
};
