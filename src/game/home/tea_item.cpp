#include "game/home/tea_item.h"

#include "corvane/list/item_stage.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "game/cuelet/cuelet_target.h"
#include "game/tea/tea_machine_view.h"
#include "game/world/world.h"
#include "services/analytics_service.h"
#include "utility/extensions.h"

namespace VSK {

namespace {
constexpr float kGrowthPerSecond = 40;
/// A flying cup has landed once it is nearer its place than this share of its width.
constexpr float kLandingShare = 0.1f;
/// The badge shows while the timer's bar is below this.
constexpr float kBadgeProgress = 0.9f;
}  // namespace

void TeaItemViewable::Describe(Type<TeaItemViewable>& type) {
    type.Base<Viewable>();
    type.Field("price", &TeaItemViewable::price, TextCrewAttribute{});
    type.Field("teaIcon", &TeaItemViewable::teaIcon, ImageCrewAttribute{});
    type.Method("Sell", &TeaItemViewable::Sell, CrewMethodAttribute{});
}

TeaItemViewable::TeaItemViewable(Context& scope, std::shared_ptr<Tea> shown)
    : context(scope),
      tea(std::move(shown)),
      world(World::Of(tea->context())),
      price(FormatNumber(tea->price)),
      teaIcon(tea->config().icon) {}

void TeaItemViewable::Sell() {
    if (!world.teas.Contains(tea)) return;
    world.SellTea(*tea);
    Analytics().NewDesignEvent("collect:collect_tea", LogAmount(tea->price));
}

void TeaItemView::Describe(Type<TeaItemView>& type) {
    type.Base<ViewOf>();
    type.Field("teaCup", &TeaItemView::teaCup);
    type.Field("teaTimer", &TeaItemView::teaTimer);
    type.Field("teaTimerBadge", &TeaItemView::teaTimerBadge);
    type.Field("teaTimerBar", &TeaItemView::teaTimerBar);
    type.Field("price", &TeaItemView::price);
    type.Field("defaultCup", &TeaItemView::defaultCup);
    type.Field("anchor", &TeaItemView::anchor, Required{});
    type.Field("speed", &TeaItemView::speed);
    type.Field("smooth", &TeaItemView::smooth);
}

void TeaItemView::OnViewCreated() {
    // Binding looks below the view, which the anchor is about to leave.
    MemberBinder::Bind(object());
    // A cup shown by itself, outside the shelf, keeps its cup where it is.
    if (Transform* stage = ItemStage::Find(object())) anchor->object().SetParent(&stage->object(), Keep::Local);
}

void TeaItemView::OnViewDestroyed() {
    if (anchor) anchor->object().Destroy();
}

void TeaItemView::OnViewOpen() {
    anchor->object().SetActive(true);
    anchor->SetLocalScale(Vec2(0));
    PutCupAt(transform().position());
    openedInFrame_ = Time::FrameCount();
    hasStart_ = false;
    SetFlying(false);
    price.SetActive(true);
}

void TeaItemView::OnViewClose() {
    if (anchor) anchor->object().SetActive(false);
}

void TeaItemView::OnRender() {
    const Sprite* cup = viewable().tea->config().cup;
    teaCup.SetSprite(cup ? cup : defaultCup);
}

void TeaItemView::Animate() {
    const auto* machine = Scene::Current().FindComponent<TeaMachineView>();
    if (!machine) return;
    PutCupAt(machine->teaPoint->position());
    hasStart_ = true;
    SetFlying(true);
    price.SetActive(false);
}

void TeaItemView::OnHostLateFrame() {
    View::OnHostLateFrame();
    if (!isOpen()) return;
    // Until the row has been laid out the cup has no place, and so stays unseen.
    if (Time::FrameCount() != openedInFrame_) Glide();
    ShowTimer();
}

void TeaItemView::PutCupAt(Vec2 position) const {
    anchor->SetPosition({position, transform().position().z});
}

void TeaItemView::Glide() {
    const float seconds = Time::Delta();
    const Vec2 place = transform().position();
    const Vec2 from = std::exchange(hasStart_, true) ? Vec2(anchor->position()) : place;
    const float longestStep = CameraView::Main().orthographicSize * speed * seconds;
    anchor->SetLocalScale(Lerp(anchor->localScale(), Vec2(1), Clamp01(seconds * kGrowthPerSecond)));
    const Vec2 to = Extensions::MoveValue(from, place, longestStep, smooth * seconds);
    PutCupAt(to);
    if (flying_ && glm::distance(to, place) < object().rect()->WorldBounds().Size().x * kLandingShare) {
        SetFlying(false);
        price.SetActive(true);
    }
}

void TeaItemView::SetFlying(bool flying) {
    flying_ = flying;
    // Until it lands, neither the cup nor its empty place on the shelf is something a hint's words must keep off.
    for (const SceneObject* each : {&object(), &anchor->object()}) {
        if (auto* passer = each->GetComponent<Passerby>()) passer->passing = flying;
    }
    // On its way over the garden it would take the taps meant for what it passes, such as a building's buttons. Its
    // place on the shelf still sells.
    if (auto* cup = anchor->object().GetComponent<Graphic>()) cup->raycastTarget = !flying;
}

void TeaItemView::ShowTimer() const {
    const World& world = viewable().world;
    const bool nextToGo =
        !world.teas.empty() && world.teas.Count() >= world.config().maxTeas && world.teas[0] == viewable().tea;
    const TeaMachine* machine = nextToGo ? world.GetEntity<TeaMachine>() : nullptr;
    teaTimer.SetActive(nextToGo);
    if (!machine) return teaTimerBadge.SetActive(false);

    const float progress = 1 - static_cast<float>(machine->createTimer) / machine->config().createTime;
    teaTimerBar.SetProgress(progress);
    teaTimerBadge.SetActive(progress < kBadgeProgress);
}

}  // namespace VSK
