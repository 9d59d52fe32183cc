/*
 * Keeps the game's time as an offset from the device's clock, set from a time service when hosts
 * are given. `MakeTimeProviders` turns the hosts into functions that each ask once, and `Sync`
 * calls them in turn until one answers. Any failure, from the network or in the answer, arrives as
 * an exception and leads to another attempt. `GetNow` then needs no network.
 */
#include "game/main/time_handler.h"

#include <algorithm>
#include <array>

#include "corvane/members/scene_members.h"
#include "engine/scene/stage.h"
#include "platform/host.h"
#include "platform/http_client.h"
#include "platform/log.h"
#include "utility/json/json_data.h"

namespace VSK {

namespace {

constexpr double kSecondsBetweenAttempts = 0.5;
/// A clock set any later would pass the last time that a save can hold while the game is played, and the save stamped
/// then would be refused at the next start.
constexpr DateTime kLatestServerTime = kLastDateTime - std::chrono::duration_cast<TimeSpan>(std::chrono::years(1));

// `key` names the JSON field that holds the time in this service's answer.
struct Endpoint {
    std::string_view path;
    std::string_view key;
};

constexpr std::array<Endpoint, 3> kEndpoints = {{
    {"/api/api/v1/utils/time?timezone=UTC", "dateTime"},
    {"/api/time/current/zone?timeZone=UTC", "dateTime"},
    {"/api/timezone/UTC", "utc_datetime"},
}};

DateTime DeviceNow() {
    return Stage::Current().host().clock.UtcNow();
}

Task<DateTime> AskDevice() {
    co_return DeviceNow();
}

// The URL is taken by value because a coroutine outlives the call that starts it, and a reference
// could dangle across the wait. `key` may be a view, as it points into the constant endpoints.
Task<DateTime> AskService(std::string url, std::string_view key, Platform::HttpLimits limits) {
    const Completion<Platform::HttpResponse> answered;
    Stage::Current().host().http.Get(url, [answered](const auto& response) { answered.Complete(response); }, limits);
    const Platform::HttpResponse response = co_await answered;
    try {
        if (!response.error.empty()) throw std::runtime_error(response.error);
        co_return ParseTimeAnswer(response.body, key);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", url, error.what()));
    }
}

// Trailing slashes go because each path starts with one. A host that names its own scheme keeps
// it.
std::string UrlOf(std::string_view host, std::string_view path) {
    while (host.ends_with('/')) host.remove_suffix(1);
    return fmt::format("{}{}{}", host.find("://") == std::string_view::npos ? "https://" : "", host, path);
}

}  // namespace

std::vector<TimeProvider> MakeTimeProviders(std::span<const std::string> hosts, double timeoutSeconds) {
    if (hosts.empty()) {
        Platform::Log::Info("No time host is set, so the device's clock is used");
        return {AskDevice};
    }
    const Platform::HttpLimits limits{std::chrono::milliseconds(SaturatingCast<int>(timeoutSeconds * 1000))};
    std::vector<TimeProvider> providers;
    for (const Endpoint& endpoint : kEndpoints) {
        // The number of providers made so far serves as the index: one host serves all three
        // endpoints, while three are matched in order, so their order must be that of
        // `kEndpoints`.
        const std::string url = UrlOf(hosts[providers.size() % hosts.size()], endpoint.path);
        providers.emplace_back([=] { return AskService(url, endpoint.key, limits); });
    }
    return providers;
}

DateTime ParseTimeAnswer(std::string_view body, std::string_view key) {
    const JsonData answer = JsonData::Parse(body);
    if (!answer.Has(key)) throw JsonError(fmt::format("the answer has no '{}'", key));
    const auto time = answer.Read<DateTime>(key);
    if (time > kLatestServerTime)
        throw JsonError(fmt::format("'{}' is {}, too late for the game", key, ToIso8601(time)));
    return time;
}

// Returns only after a success. Until then `difference` keeps its last value, and `isSyncing`
// makes `Main` hold back the ticks.
Task<> TimeHandler::Sync() {
    isSyncing.SetValue(true);
    for (counter_ = 0;; ++counter_) {
        try {
            // The counter goes up here and again in the loop, so three providers are asked in the
            // order 0, 2, 1. After the third failure it is 5, and 5 + 1 reaches 2 * 3, which
            // reports being offline. A lone provider does so after its first failure.
            const DateTime serverTime = co_await providers_[counter_++ % providers_.size()]();
            // If the device says 12:05 and the service 12:00, this is five minutes, which `GetNow`
            // takes off again.
            difference = DeviceNow() - serverTime;
            break;
        } catch (const std::exception& error) {
            Platform::Log::Warning("Cannot get the time: {}", error.what());
        }
        // Each failure counts twice.
        if (counter_ + 1 >= 2 * providers_.size()) isOffline.SetValue(true);
        // The wait stands outside the handler because C++ does not allow `co_await` in a catch
        // block.
        co_await UnscaledSeconds(kSecondsBetweenAttempts);
    }
    isOffline.SetValue(false);
    isSyncing.SetValue(false);
}

DateTime TimeHandler::GetNow() const {
    // The device's clock can be set forward without limit while the game runs.
    return std::min(DeviceNow() - difference, kLastDateTime);
}

void TimeHandlerViewable::Describe(Type<TimeHandlerViewable>& type) {
    type.Base<Viewable>();
    type.Field("isSyncing", &TimeHandlerViewable::isSyncing, SceneObjectCrewAttribute{});
    type.Field("isOffline", &TimeHandlerViewable::isOffline, SceneObjectCrewAttribute{});
}

}  // namespace VSK
