#include <algorithm>
#include <atomic>
#include <chrono>
#include <limits>
#include <optional>
#include <thread>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "bench/benchmark.h"
#include "bench/garden.h"
#include "game/save/game_data.h"

namespace Bench {

using namespace VSK;

namespace {

using namespace std::chrono_literals;

constexpr int kOrdinaryFrames = 600;
constexpr int kHostileAnswers = 6;
constexpr auto kLongestWait = 30s;
constexpr std::size_t kSaveSize = 2'000'000;
constexpr int kRepeats = 30;

/// The three time services on loopback. Once hostile, each answers with as many empty objects as an answer may hold.
class HostileTimeServer {
public:
    HostileTimeServer() {
        std::string objects = "[";
        while (objects.size() + 4 < Platform::HttpLimits{}.largestBody) objects += "{},";
        objects.back() = ']';
        server_.Get(".*", [this, objects](const httplib::Request&, httplib::Response& response) {
            if (!hostile) {
                response.body = R"({"dateTime": "2030-05-21T09:00:00Z", "utc_datetime": "2030-05-21T09:00:00Z"})";
                return;
            }
            response.body = objects;
            ++answers;
        });
        url = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    HostileTimeServer(const HostileTimeServer&) = delete;
    HostileTimeServer& operator=(const HostileTimeServer&) = delete;
    ~HostileTimeServer() { server_.stop(); }

    std::string url;
    std::atomic<bool> hostile = false;
    std::atomic<int> answers = 0;

private:
    httplib::Server server_;
    std::jthread thread_;
};

double WorstFrame(Garden& garden, Engine::FunctionRef<bool()> goOn) {
    double worst = 0;
    while (goOn()) worst = std::max(worst, MillisecondsOnce([&] { garden.Frame(); }));
    return worst;
}

/// A resume sets the clock again, here from services that only ever send what cannot be a time.
void MeasureTimeAnswers(Figures& figures) {
    HostileTimeServer server;
    Garden garden({}, 1, Garden::Views::Shown, {server.url});
    garden.Wait(5);
    int frames = 0;
    const double ordinary = WorstFrame(garden, [&] { return frames++ < kOrdinaryFrames; });
    figures.push_back({fmt::format("ordinary frame, worst of {}, ms", kOrdinaryFrames), ordinary});

    server.hostile = true;
    garden.Leave(1);
    const auto giveUp = std::chrono::steady_clock::now() + kLongestWait;
    const double worst = WorstFrame(
        garden, [&] { return server.answers < kHostileAnswers && std::chrono::steady_clock::now() < giveUp; });
    figures.push_back({"worst frame while 64 KB time answers arrive, ms", worst, 16});
    figures.push_back({"such answers read", static_cast<double>(server.answers)});
}

double Quickest(Engine::FunctionRef<void()> work) {
    double quickest = std::numeric_limits<double>::infinity();
    for (int i = 0; i < kRepeats; ++i) quickest = std::min(quickest, MillisecondsOnce(work));
    return quickest;
}

/// Without freeing what was parsed, which the game does only once it has read it.
double QuickestParse(const std::string& text) {
    double quickest = std::numeric_limits<double>::infinity();
    for (int i = 0; i < kRepeats; ++i) {
        std::optional<JsonData> parsed;
        quickest = std::min(quickest, MillisecondsOnce([&] { parsed = JsonData::Parse(text); }));
    }
    return quickest;
}

/// A whole garden's save, its buildings copied over and over until it is as large as a hostile one.
std::string LargeSave(const std::string& save) {
    auto document = nlohmann::ordered_json::parse(save);
    auto& entities = document["worlds"].begin().value()["entities"];
    const auto garden = entities;
    for (std::size_t copies = kSaveSize / garden.dump().size(); copies > 0; --copies) {
        for (const auto& entity : garden) entities.push_back(entity);
    }
    return document.dump();
}

void MeasureSaveReading(Figures& figures) {
    Garden garden;
    garden.Fill();
    garden.stage().Quit();
    const std::string save = garden.stage().host().prefs.GetString("maingame");
    const std::string large = LargeSave(save);
    figures.push_back(
        {fmt::format("parse a full garden's save of {} KB, ms", save.size() / 1000), QuickestParse(save)});
    figures.push_back({fmt::format("parse a save of {} KB, ms", large.size() / 1000), QuickestParse(large), 50});
    std::vector<std::string> skipped;
    figures.push_back({"read that save into the game's records, ms",
                       Quickest([&] { Extensions::TryFromJson<GameData>(large, skipped); })});
}

}  // namespace

Figures MeasureHostile() {
    Figures figures;
    MeasureTimeAnswers(figures);
    MeasureSaveReading(figures);
    return figures;
}

}  // namespace Bench
