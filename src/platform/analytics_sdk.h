/*
 * Lets the game report events to an analytics network without knowing which one, and supplies an
 * implementation that only logs them. Each kind of event has its own call.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Platform {

/// An analytics network. Flows, actions and types are given in its own codes.
class AnalyticsSdk {
public:
    // The codes are plain ints, so the compiler accepts any number as a flow, action or type and
    // does not notice two of them swapped.
    static constexpr int kUndefined = 0;
    static constexpr int kSourceFlow = 1;
    static constexpr int kSinkFlow = 2;

    virtual ~AnalyticsSdk() = default;

    virtual void Initialize() = 0;
    // An empty value means that the event carries no number, which differs from a value of 0. The
    // texts are views, so an implementation that keeps one beyond the call must copy it.
    virtual void DesignEvent(std::string_view name, std::optional<float> value) = 0;
    virtual void ResourceEvent(int flow, std::string_view currency, float amount, std::string_view itemType,
                               std::string_view itemId) = 0;
    // The amount is a whole number here, unlike the fractional one of a resource event.
    virtual void BusinessEvent(std::string_view currency, int amount, std::string_view itemType,
                               std::string_view itemId, std::string_view cartType) = 0;
    virtual void AdEvent(int action, int type, std::string_view sdkName, std::string_view placement,
                         std::int64_t duration) = 0;
};

/// The desktop's stand-in: each event becomes a line of the log, and nothing leaves the machine.
class LoggingAnalyticsSdk final : public AnalyticsSdk {
public:
    void Initialize() override;
    void DesignEvent(std::string_view name, std::optional<float> value) override;
    void ResourceEvent(int flow, std::string_view currency, float amount, std::string_view itemType,
                       std::string_view itemId) override;
    void BusinessEvent(std::string_view currency, int amount, std::string_view itemType, std::string_view itemId,
                       std::string_view cartType) override;
    void AdEvent(int action, int type, std::string_view sdkName, std::string_view placement,
                 std::int64_t duration) override;
};

}  // namespace Platform
