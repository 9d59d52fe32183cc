/*
 * Imitates an ad network with a timer and a panel in the scene. A load waits, then hands over an
 * ad; a showing sets the panel's `reward` and `error`, and Reward or Skip ends it through Finish.
 * Play runs as a task of the panel: loading sign first, then the display and the video.
 */
#include "services/sample/sample_ad_service.h"

#include "engine/scene/stage.h"
#include "engine/ui/input.h"

namespace ServiceSystem::Sample {

namespace {

constexpr double kBufferingSeconds = 0.3;
constexpr int kShortestLoadMilliseconds = 1000;
constexpr int kLongestLoadMilliseconds = 1999;

// Both parameters are taken by value, as the coroutine still needs them after the wait.
Engine::Task<> Load(std::string key, AdService::OnLoaded onSucceed) {
    const int milliseconds = Engine::Chance().Range(kShortestLoadMilliseconds, kLongestLoadMilliseconds + 1);
    // Dividing by 1000.0 keeps the fraction: 1500 gives 1.5 seconds, where whole numbers would
    // give 1.
    co_await Engine::UnscaledSeconds(milliseconds / 1000.0);
    onSucceed(std::make_shared<ServiceAd>(std::move(key), std::string("sample")));
}

}  // namespace

void SampleAdManager::Describe(Engine::Type<SampleAdManager>& type) {
    type.Base<Component>();
    type.Field("videoPlayer", &SampleAdManager::videoPlayer, Engine::Required{});
    type.Field("panel", &SampleAdManager::panel, Engine::Required{});
    type.Field("loading", &SampleAdManager::loading, Engine::Required{});
    type.Field("display", &SampleAdManager::display, Engine::Required{});
    type.Method("Reward", &SampleAdManager::Reward);
    type.Method("Skip", &SampleAdManager::Skip);
}

void SampleAdManager::OnHostFrame() {
    if (!panel->activeSelf()) return;
    // The back keys would close the page below, which is waiting for the reward.
    for (const Engine::Key key : {Engine::Key::Escape, Engine::Key::Backspace}) Engine::Input::TakeKey(key);
}

void SampleAdManager::Show() {
    // Ends the task of an earlier showing, whose remaining steps would otherwise act on this one,
    // and turns the video off so that Play can start it afresh.
    Hide();
    StartTask(Play());
}

Engine::Task<> SampleAdManager::Play() {
    display->SetActive(false);
    loading->SetActive(true);
    panel->SetActive(true);
    co_await Engine::Seconds(kBufferingSeconds);
    display->SetActive(true);
    loading->SetActive(false);
    videoPlayer->SetActive(true);
}

void SampleAdManager::Hide() {
    CancelTasks();
    panel->SetActive(false);
    videoPlayer->SetActive(false);
}

// `outcome` is a copy, since clearing the two members would empty the very function passed in. A
// second press then brings null and only hides the panel again.
void SampleAdManager::Finish(std::function<void()> outcome) {
    // A showing ends once, even with a finger on each button.
    reward = error = nullptr;
    // Hidden before the outcome runs, as that may show another ad, which a later Hide would close.
    Hide();
    if (outcome) outcome();
}

void SampleAdService::Describe(Engine::Type<SampleAdService>& type) {
    type.Base<AdService>();
    type.Field("managerTemplate", &SampleAdService::managerTemplate);
}

void SampleAdService::Init() {
    if (!managerTemplate) return;
    manager = Engine::Instantiate(*managerTemplate);
    Engine::Scene::Current().DontDestroyOnLoad(manager->object());
}

void SampleAdService::DoLoadRewarded(const std::string& key, OnLoaded onSucceed, OnFailed /*onFailed*/) {
    Engine::Stage::Current().StartTask(Load(key, std::move(onSucceed)));
}

void SampleAdService::DoShowRewarded(std::shared_ptr<ServiceAd> ad, ShowCallbacks callbacks) {
    if (!manager) return callbacks.onFailed({"no manager"});
    // The screen holds one ad: one that it still shows is skipped, so that its button does not wait for it forever.
    const std::function<void()> replaced = std::exchange(manager->error, nullptr);
    manager->Show();
    manager->reward = [onReward = std::move(callbacks.onReward), ad = std::move(ad)] { onReward({ad}); };
    manager->error = [onFailed = std::move(callbacks.onFailed)] { onFailed({"error"}); };
    // Called last, when the new callbacks are in place: if it asks for another showing, that one
    // replaces this one in the usual way.
    if (replaced) replaced();
}

}  // namespace ServiceSystem::Sample
