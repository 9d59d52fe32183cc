/*
 * Holds what one gnome does: which pose he shows, what gift goes with it, and what a tap sets off.
 * The config creates his viewable, whose pose index follows his and whose Tap leads to Gnome::Tap.
 * A tap that yields a gift pays it out and hands him to the manager, which may send out another.
 */
#include "game/gnome/gnome.h"

#include "engine/core/format.h"
#include "game/gnome/gnome_manager.h"
#include "game/world/world.h"
#include "services/analytics_service.h"
#include "utility/extensions.h"

namespace VSK {

void GnomePose::Describe(Type<GnomePose>& type) {
    type.Field("reward", &GnomePose::reward);
}

void GnomeConfig::Describe(Type<GnomeConfig>& type) {
    type.Base<Config>();
    type.Field("unlockAt", &GnomeConfig::unlockAt);
    type.Field("poses", &GnomeConfig::poses);
}

void GnomeConfig::OnEditorValidate() {
    RequireAtLeast(unlockAt, 0, "unlockAt");
    for (const GnomePose& pose : poses) RequireNotNegative(pose.reward, "poses.reward");
}

std::shared_ptr<GnomeViewable> GnomeConfig::CreateViewable(Gnome& gnome) const {
    auto viewable = DoCreateViewable();
    // Shared ownership keeps the gnome alive for as long as his viewable is, even after the
    // manager has dropped him.
    viewable->gnome = Share(gnome);
    viewable->poseIndex.SetTarget(gnome.poseIndex);
    return viewable;
}

// With three poses, indices 0 to 2 give their reward; -1 or 3 gives an empty one.
Reward Gnome::reward() const {
    const std::vector<GnomePose>& poses = config().poses;
    return poseIndex >= 0 && poseIndex < std::ssize(poses) ? poses[poseIndex].reward : Reward{};
}

void Gnome::Tap() {
    const Reward gift = reward();
    if (!gift.hasReward()) return Analytics().NewDesignEvent("gnome:gnome_tap:" + config().object().name);
    // His view lasts until the end of the frame, and a second finger must not take the gift again.
    if (!gnomeManager->visibleGnomes.Contains(Share(*this))) return;

    World& world = World::Of(context());
    // Without a spot he is given a fresh one by the view when he next comes out.
    spot.SetValue(kNoSpot);
    world.GiveReward(gift, "gnome_reward", true);
    SignalBroker::Call(context(), TapGnomeSignal{.gnome = *this});
    Analytics().NewDesignEvent(Format("gnome:gnome_reward_collect:{0}", EnumName(gift.type)),
                               gift.Bake(world).GetNormalizedAmount());
    // Comes last, since it ends his turn: from then on the check above turns further taps away.
    gnomeManager->RemoveGnome(*this);
}

void Gnome::RandomizePose() {
    poseIndex.SetValue(Extensions::Random(Vec2i(0, config().poses.size())));
}

void GnomeViewable::Describe(Type<GnomeViewable>& type) {
    type.Base<Viewable>();
    type.Field("poseIndex", &GnomeViewable::poseIndex);
    type.Method("Tap", &GnomeViewable::Tap, CrewMethodAttribute{});
}

void GnomeView::Describe(Type<GnomeView>& type) {
    type.Base<View>();
    type.Field("poses", &GnomeView::poses);
}

// An index that matches no pose hides them all.
void GnomeView::OnRender() {
    const int shown = static_cast<GnomeViewable&>(RequireViewable()).poseIndex;
    for (int i = 0; i < std::ssize(poses); ++i) poses[i]->SetActive(i == shown);
}

}  // namespace VSK
