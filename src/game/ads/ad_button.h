#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "corvane/reactive/view.h"
#include "corvane/scope/context.h"
#include "game/namespaces.h"
#include "services/ad_service.h"

namespace VSK {

class AdButtonView;
class NoAd;

/// A button that grants something for watching an ad, or at once under the no-ads benefit. Its owner makes it with
/// `make_shared`, describes it with a ViewCrewAttribute, and calls Ensure when the offer appears.
class AdButtonViewable final : public Viewable {
public:
    using OnReward = std::function<void(const ServiceAdReward&)>;

    static void Describe(Type<AdButtonViewable>& type);

    /// `onReward` is never called once `scope` is disposed, so it may capture whatever lives in that scope.
    AdButtonViewable(const Context& scope, OnReward onReward);

    // At most one is true, and none while the ad is on screen.
    State<bool> isBusy;
    State<bool> isLoaded;
    State<bool> isNotLoaded{true};
    State<bool> isNoAd;
    // Which of the two reasons for no ad holds: a gift from the owner, or the benefit.
    State<bool> isFree;
    State<bool> isNotFree{true};

    std::string adKey;
    std::vector<AdButtonView*> currentViews;

    bool isShowing() const { return !isBusy && !isLoaded && !isNotLoaded && !isNoAd; }

    void Setup(std::string key) { adKey = std::move(key); }
    /// Loads an ad, unless one is on its way or one of this key is at hand.
    void Ensure(const std::string& key);
    void Ensure() { Ensure(adKey); }
    /// Answers whether the next tap needs no ad, and shows it if so.
    bool CheckNoAd();
    void Load();
    void Show();
    /// Loads again, and shows the ad as soon as it is at hand if the button is still on screen.
    void Retry();
    /// The next tap is granted without an ad.
    void MakeFree();

private:
    bool IsOwnerGone() const;
    /// Makes one of the four flags the true one; null for none.
    void Enter(const State<bool>* flag);
    void Hold(const std::shared_ptr<ServiceAd>& ad);
    std::shared_ptr<ServiceAd> TakeAd();
    void ShowAd();
    void Grant(const ServiceAdReward& reward);

    std::weak_ptr<const Context> context_;
    OnReward onReward_;
    AdService& adService_;
    const NoAd& noAd_;
    std::shared_ptr<ServiceAd> loadedAd_;
    Subscription adDestroyed_;
    bool free_ = false;
    bool showWhenLoaded_ = false;
};

class AdButtonView final : public ViewOf<AdButtonViewable> {
private:
    void OnViewOpen() override { viewable().currentViews.push_back(this); }
    void OnViewClose() override { std::erase(viewable().currentViews, this); }
};

}  // namespace VSK
