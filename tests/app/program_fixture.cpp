/*
 * Runs the real program as a child process on a virtual X display, and reads its results from
 * outside. Start brings up the display on first use and launches the game through `env`; Operate
 * and Click drive it with xdotool, and StoredGame reads its save from the database. As nothing
 * tells the test when the game has done something, Eventually polls for it. Each Process writes
 * both of its output streams to one file, which can be read while it runs.
 */
#include "tests/app/program_fixture.h"

#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/owned.h"

using namespace std::chrono_literals;

namespace {
int StatusOf(int waitResult) {
    // A process ended by SIGKILL, which is 9, gives 137, as in a shell.
    return WIFEXITED(waitResult) ? WEXITSTATUS(waitResult) : 128 + WTERMSIG(waitResult);
}
}  // namespace

Process::Process(const std::vector<std::string>& command, std::filesystem::path outputFile)
    : outputFile_(std::move(outputFile)) {
    // The pointers lead into the strings of `command`, which outlive the call, and a null must end
    // the list.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outputFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Comes after the file is opened as standard output, so that errors land in the same file.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&id_, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // Only a failure to start the first word of the command throws. A program that `env` cannot
    // find shows up later, as exit status 127.
    if (error != 0) throw std::runtime_error("Cannot start " + command[0]);
}

Process::~Process() {
    // Asked first, so that a display server removes its socket as it goes; killed if it does not go in good time.
    if (!running()) return;
    kill(id_, SIGTERM);
    for (const auto giveUp = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < giveUp;) {
        if (!running()) return;
        std::this_thread::sleep_for(10ms);
    }
    Stop(SIGKILL);
}

bool Process::running() {
    // A child can be waited for only once, so its status is kept, and later calls answer from
    // that.
    if (int result = 0; !status_ && waitpid(id_, &result, WNOHANG) == id_) status_ = StatusOf(result);
    return !status_;
}

int Process::Wait() {
    if (int result = 0; !status_ && waitpid(id_, &result, 0) == id_) status_ = StatusOf(result);
    return status_.value_or(-1);
}

int Process::Stop(int signal) {
    // While running() is true the child has not been waited for, so its id cannot have passed to
    // another process.
    if (running()) kill(id_, signal);
    return Wait();
}

std::string Process::Output() const {
    std::ostringstream text;
    text << std::ifstream(outputFile_).rdbuf();
    return text.str();
}

const std::string& ProgramTest::Display() {
    // The server starts with the first call and is kept for the rest of the test.
    if (server_) return display_;
    // The screen is the size of the window, so that a point of the one is the same point of the other.
    server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-noreset", "-nolock", "-screen", "0",
                                             fmt::format("{}x{}x24", kWindow.x, kWindow.y)},
                    scratch.path / "display.txt");
    Eventually([&] {
        const std::string output = server_->Output();
        std::smatch number;
        // With -displayfd 1 the server picks a free display and writes its number to standard
        // output. The number counts only with its line end, so that the 1 of a half-written 12 is
        // not taken for it.
        if (std::regex_search(output, number, std::regex("(^|\n)([0-9]+)\n"))) display_ = "DISPLAY=:" + number.str(2);
        return !display_.empty();
    });
    return display_;
}

Process ProgramTest::Start(std::vector<std::string> options) {
    // `env` sets the folder and the variables and then becomes the program, so the process id and
    // any signal sent to it are the game's own.
    options.insert(options.begin(),
                   {"env", "-C", scratch.path, Display(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", program,
                    "--data-dir", dataFolder, "--size", fmt::format("{}x{}", kWindow.x, kWindow.y), "--seed", "1"});
    // Numbered, so that a second game does not empty the output file of the first.
    return {options, scratch.path / fmt::format("game{}.txt", ++outputs_)};
}

void ProgramTest::Operate(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"env", Display(), "xdotool"});
    Process tool(arguments, scratch.path / "xdotool.txt");
    EXPECT_EQ(tool.Wait(), 0) << tool.Output();
}

void ProgramTest::Click(Engine::Vec2 point) {
    const Engine::Vec2i pixel(point);
    // xdotool counts from the top: a point at y = 455 in a window 480 high becomes 25.
    Operate({"mousemove", std::to_string(pixel.x), std::to_string(kWindow.y - pixel.y), "click", "1"});
}

Process ProgramTest::KeepClicking(Engine::Vec2 point) {
    // Leaves the pointer on the point, as the repeated click below names no position.
    Click(point);
    return {{"env", Display(), "xdotool", "click", "--repeat", "100000000", "--delay", "30", "1"},
            scratch.path / "clicks.txt"};
}

nlohmann::json ProgramTest::StoredGame() const {
    sqlite3* opened = nullptr;
    // Opened for reading only, so that looking for a save does not create the database.
    sqlite3_open_v2((dataFolder / "prefs.sqlite3").c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    const Platform::Owned<sqlite3, sqlite3_close> database(opened);
    // Stays as it is if the file, the table or the row is not there yet, and then parses to a JSON
    // null.
    std::string text = "null";
    const auto take = [](void* target, int, char** row, char**) {
        *static_cast<std::string*>(target) = row[0];
        return 0;
    };
    sqlite3_exec(opened, "SELECT value FROM prefs WHERE key = 'maingame'", take, &text, nullptr);
    return nlohmann::json::parse(text);
}

bool ProgramTest::Eventually(Engine::FunctionRef<bool()> condition) {
    for (const auto giveUp = std::chrono::steady_clock::now() + 120s; std::chrono::steady_clock::now() < giveUp;) {
        if (condition()) return true;
        std::this_thread::sleep_for(50ms);
    }
    // Does not end the test by itself; a caller that cannot go on has to assert the result.
    ADD_FAILURE() << "It never happened";
    return false;
}
