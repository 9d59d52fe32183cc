#pragma once

#include <string>
#include <vector>

namespace Platform {

/// Starts other programs, without a shell and without waiting for them.
class Launcher {
public:
    virtual ~Launcher() = default;

    /// False when the program is not installed.
    virtual bool Launch(const std::vector<std::string>& command) = 0;

    /// In the player's browser, store or file manager.
    void OpenUrl(const std::string& url);
};

class ProcessLauncher final : public Launcher {
public:
    bool Launch(const std::vector<std::string>& command) override;

private:
    std::vector<int> children_;
};

/// Notes the commands and starts nothing, for tests.
class RecordingLauncher final : public Launcher {
public:
    bool Launch(const std::vector<std::string>& command) override {
        commands.push_back(command);
        return true;
    }

    std::vector<std::vector<std::string>> commands;
};

}  // namespace Platform
