/*
 * Imitates an ad network by queueing callbacks in `due_` and running them from Poll, so no caller
 * is answered inside its own call.
 */
#include "platform/ad_sdk.h"

#include <utility>

namespace Platform {

class DesktopAdSdk::Ad final : public RewardedAd {
public:
    explicit Ad(DesktopAdSdk& sdk) : sdk_(sdk) {}

    bool CanShow() const override { return fresh_; }
    void Destroy() override { fresh_ = false; }

    void Show(std::function<void()> onReward) override {
        fresh_ = false;
        // The steps are copied into the queue, so they still run, in this order, if the ad is
        // destroyed before the next Poll.
        for (const auto& step : {onOpened, onReward, onClosed}) {
            if (step) sdk_.due_.push_back(step);
        }
    }

private:
    DesktopAdSdk& sdk_;
    bool fresh_ = true;
};

void DesktopAdSdk::Initialize(std::function<void(const std::string& status)> done) {
    due_.emplace_back([done = std::move(done)] { done("ready"); });
}

void DesktopAdSdk::LoadRewarded(const std::string& unitId, LoadCallback done) {
    due_.emplace_back([this, unitId, done = std::move(done)] {
        if (unitId.empty()) return done(nullptr, "The ad unit has no id");
        const auto ad = std::make_shared<Ad>(*this);
        ad->unitId = unitId;
        ad->responseInfo = "desktop";
        done(ad, {});
    });
}

void DesktopAdSdk::Poll() {
    // The queue is emptied before its callbacks run, so whatever they add waits for the next Poll.
    for (const auto& callback : std::exchange(due_, {})) callback();
}

}  // namespace Platform
