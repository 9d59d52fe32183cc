#pragma once

#include "services/ad_service.h"

namespace ServiceSystem::Sample {

/// The screen of the sample ad.
class SampleAdManager final : public Engine::Component {
public:
    static void Describe(Engine::Type<SampleAdManager>& type);

    Engine::SceneObject* videoPlayer = nullptr;  ///< Plays from its start whenever it is activated.
    Engine::SceneObject* panel = nullptr;
    Engine::SceneObject* loading = nullptr;
    Engine::SceneObject* display = nullptr;
    std::function<void()> reward;
    std::function<void()> error;

    void Show();
    void Reward() { Finish(reward); }
    void Skip() { Finish(error); }

    void OnHostCreate() override { Hide(); }
    void OnHostFrame() override;

private:
    Engine::Task<> Play();
    void Hide();
    void Finish(std::function<void()> outcome);
};

/// Stands in for an ad network: every load succeeds after a second or two, and the ad is a short animation.
class SampleAdService final : public AdService {
public:
    static void Describe(Engine::Type<SampleAdService>& type);

    const SampleAdManager* managerTemplate = nullptr;
    Engine::Handle<SampleAdManager> manager;

    void Init() override;

private:
    void DoLoadRewarded(const std::string& key, OnLoaded onSucceed, OnFailed onFailed) override;
    void DoShowRewarded(std::shared_ptr<ServiceAd> ad, ShowCallbacks callbacks) override;
};

}  // namespace ServiceSystem::Sample
