/*
 * Keeps the home page's upgrade offer current and buys it on request. Pick stores the world's
 * choice in one state, from which the building, the texts, the icon and the affordability are
 * derived. Resource and upgrade signals run Pick again, and so does each call of Upgrade. The view
 * leaves the layout while the offer cannot be paid for, and stops the held button when a purchase
 * fails.
 */
#include "game/home/best_upgradable.h"

#include "corvane/langer/langer_text.h"
#include "corvane/members/graphic_members.h"
#include "corvane/members/scene_members.h"
#include "engine/render/sprite.h"
#include "engine/ui/layout.h"
#include "game/buildee/upgradable_buildee.h"
#include "game/home/hold_button.h"
#include "game/main/game.h"
#include "game/numbers/level.h"
#include "game/numbers/number.h"
#include "game/world/world.h"
#include "services/analytics_service.h"

namespace VSK {

namespace {

constexpr char kUnknown[] = "???";

std::string NameOf(const Buildee* buildee) {
    return buildee && !buildee->config().title.empty() ? buildee->config().title : kUnknown;
}

std::string LevelOf(const IUpgradable* upgradable) {
    // The stored level counts from zero, so level 0 reads "L.1".
    return upgradable ? Format("L.{0}", upgradable->level().level + 1) : "L.";
}

std::string CostOf(const IUpgradable* upgradable) {
    return upgradable ? FormatNumber(upgradable->level().GetCost()) : kUnknown;
}

}  // namespace

void BestUpgradableViewable::Describe(Type<BestUpgradableViewable>& type) {
    type.Base<Viewable>();
    type.Field("name", &BestUpgradableViewable::name, LangerTextCrewAttribute{});
    type.Field("level", &BestUpgradableViewable::level, TextCrewAttribute{});
    type.Field("cost", &BestUpgradableViewable::cost, TextCrewAttribute{});
    type.Field("icon", &BestUpgradableViewable::icon, ImageCrewAttribute{});
    type.Field("canUpgrade", &BestUpgradableViewable::canUpgrade, SceneObjectCrewAttribute{});
    type.Method("Upgrade", &BestUpgradableViewable::Upgrade, CrewMethodAttribute{});
}

BestUpgradableViewable::BestUpgradableViewable(Context& scope) : context(scope), world_(Game::OfWorld(scope)) {
    // Null when nothing is offered or the upgradable is not a Buildee. Level and cost read the
    // upgradable itself and do not depend on this cast.
    buildee.Create([this] { return dynamic_cast<Buildee*>(upgradable.value()); }, upgradable);
    name.Create([this] { return NameOf(buildee); }, buildee);
    level.Create([this] { return LevelOf(upgradable); }, upgradable);
    cost.Create([this] { return CostOf(upgradable); }, upgradable);
    icon.Create([this] { return buildee.value() ? buildee.value()->config().buildeeIcon : nullptr; }, buildee);
    // The coins are not a source of this selector, so a new balance reaches it only by way of
    // Pick. A building comes from a non-null upgradable, so testing it first also guards the call
    // on the upgradable. Exactly enough coins will do.
    canUpgrade.Create([this] { return buildee.value() && world_.coins >= upgradable.value()->level().GetCost(); },
                      buildee);

    SignalBroker::WithContext(scope)
        .Listen<ResourceChangedSignal>([this](const auto&) { Pick(); })
        // A level rises only after it is paid for, which is too late for the first signal.
        .Listen<UpgradeSignal>([this](const auto&) { Pick(); });
    Pick();
}

void BestUpgradableViewable::Pick() {
    upgradable.SetValue(world_.GetBestUpgradable());
    // The same upgradable may be picked again with another level and cost, so the change is
    // announced even when the pointer stays the same.
    upgradable.Changed();
}

void BestUpgradableViewable::Upgrade() {
    // TryUpgrade may raise signals that run Pick and swap the offer; the copy keeps the test below
    // on the one that was pressed.
    IUpgradable* offered = upgradable;
    const bool upgraded = offered && offered->TryUpgrade();
    if (offered && !upgraded) onUpgradeFailed.Raise();
    Pick();
    if (!upgraded) return;
    // Sent after Pick, so listeners find the next offer in the viewable, not the one just bought.
    SignalBroker::Call(context, TryUpgradeSignal{.bestUpgradableViewable = *this});
    Analytics().NewDesignEvent("upgrade:upgrade_bestUpgrade_tap");
}

void BestUpgradableView::Describe(Type<BestUpgradableView>& type) {
    type.Base<ViewOf>();
    type.Field("layoutElement", &BestUpgradableView::layoutElement, Required{});
    type.Field("holdButton", &BestUpgradableView::holdButton, Required{});
}

void BestUpgradableView::OnViewOpen() {
    WhileOpen(viewable().onUpgradeFailed.Subscribe([this] { holdButton->Cancel(); }));
}

void BestUpgradableView::OnRender() {
    layoutElement->ignoreLayout = !viewable().canUpgrade;
}

}  // namespace VSK
