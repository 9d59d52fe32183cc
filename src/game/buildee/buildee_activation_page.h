#pragma once

#include <memory>
#include <string>

#include "corvane/members/scene_members.h"
#include "corvane/navigator/page_view.h"
#include "corvane/ui/ui_member.h"
#include "game/scene/countdown_text.h"

namespace Engine {
class Sprite;
}

namespace VSK {

class AdButtonViewable;
class Buildee;

/// For a building that is still being set up: the player may wait, halve the wait with an ad, or end it with gems.
class BuildeeActivationPage final : public Page {
public:
    static void Describe(Type<BuildeeActivationPage>& type);

    explicit BuildeeActivationPage(Buildee& shown);

    Buildee& buildee;
    std::string name;  ///< A text key.
    const Sprite* icon;
    bool canSkip;
    StateSelector<std::string> skipCost;
    StateSelector<bool> canAccelerate;
    StateSelector<bool> isAccelerated;
    std::shared_ptr<AdButtonViewable> adButton;

    /// The ad's reward.
    void Accelerate();
    void Skip();
    void Back() { PopPage(); }

    void OnContext() override;
};

class BuildeeActivationPageView final : public PageViewOf<BuildeeActivationPage> {
public:
    static void Describe(Type<BuildeeActivationPageView>& type);

    SceneObjectMember notActivated;
    SceneObjectMember activated;
    TextMember timer;

    void OnHostFrame() override;

private:
    void OnRender() override { OnHostFrame(); }

    CountdownText countdown_;
};

}  // namespace VSK
