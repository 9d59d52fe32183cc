#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "bench/benchmark.h"
#include "bench/garden.h"
#include "game/lab/lab.h"
#include "game/roadmap/roadmap.h"
#include "overlay/agent/agent_debugger.h"

namespace Bench {

using namespace VSK;

namespace {

constexpr int kDays = 30;
constexpr double kFrameTime = 0.5;
/// For the tray to fill, and for what the agent set flying to land.
constexpr double kSettlingSeconds = 20;

struct Census {
    double megabytes = ResidentMegabytes();
    double scopes = static_cast<double>(Context::LiveCount());
    double subscriptions = static_cast<double>(Subscription::LiveCount());
    double objects = static_cast<double>(SceneObject::LiveCount());
};

bool IsFull(const World& world) {
    if (world.roadmap->GetCurrentItem()) return false;
    return std::ranges::all_of(world.GetEntity<Lab>()->recipes, [](auto& recipe) { return recipe->purchased.value(); });
}

/// A census at the end of each day on which the garden is full.
std::vector<Census> PlayAMonth() {
    Garden garden;
    const Game& game = garden.game();
    const World& world = garden.world();
    // The agent's skips do not move the clock, but each passes through the comeback.
    TimeSpan skipped{};
    const Subscription skips = world.comebackTime.onChanged.Subscribe([&] { skipped += world.comebackTime.value(); });
    const DateTime start = game.GetNow();

    AgentDebugger agent;
    std::vector<Census> days;
    for (int day = 1; day <= kDays; ++day) {
        agent.active = true;
        while (game.GetNow() - start + skipped < std::chrono::days(day)) garden.Frame(kFrameTime);
        agent.active = false;
        garden.Wait(kSettlingSeconds);
        if (IsFull(world)) days.emplace_back();
    }
    return days;
}

}  // namespace

Figures MeasureSoak() {
    const std::vector<Census> days = PlayAMonth();
    Figures figures{{"days until the garden is full", static_cast<double>(kDays + 1 - std::ssize(days)), kDays - 10}};
    if (days.size() < 2) return figures;

    // The counts vary a little with the day's missions and gnomes, so the peaks of the two halves are compared.
    const auto add = [&](std::string_view name, double Census::* count, double mostGrowth) {
        const auto peak = [&](std::span<const Census> half) { return std::ranges::max(half, {}, count).*count; };
        const double early = peak(std::span(days).first(days.size() / 2));
        const double late = peak(std::span(days).subspan(days.size() / 2));
        figures.push_back({fmt::format("{}, the first half of the full days", name), early});
        figures.push_back({fmt::format("{}, more in the second half", name), late - early, mostGrowth});
    };
    add("MB resident", &Census::megabytes, 1);
    add("scopes", &Census::scopes, 5);
    add("subscriptions", &Census::subscriptions, 20);
    add("scene objects", &Census::objects, 20);
    return figures;
}

}  // namespace Bench
