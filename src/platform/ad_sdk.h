#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

/// A loaded rewarded video. Once shown it plays to its end and raises its events even if it is destroyed meanwhile.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;

    virtual bool CanShow() const = 0;
    virtual void Show(std::function<void()> onReward) = 0;
    virtual void Destroy() = 0;

    std::string unitId;
    std::string responseInfo;
    std::function<void(const std::string& error)> onFailed;
    std::function<void()> onOpened;
    std::function<void()> onClicked;
    std::function<void()> onClosed;
};

/// An ad network. Its callbacks come on the main thread, from Poll.
class AdSdk {
public:
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd> ad, const std::string& error)>;

    virtual ~AdSdk() = default;

    virtual void Initialize(std::function<void(const std::string& status)> done) = 0;
    virtual void LoadRewarded(const std::string& unitId, LoadCallback done) = 0;
    virtual void Poll() = 0;
};

/// The desktop's stand-in: every unit with an id loads, and its video is over, and rewarded, at once.
class DesktopAdSdk final : public AdSdk {
public:
    void Initialize(std::function<void(const std::string& status)> done) override;
    void LoadRewarded(const std::string& unitId, LoadCallback done) override;
    void Poll() override;

private:
    class Ad;

    std::vector<std::function<void()>> due_;
};

}  // namespace Platform
