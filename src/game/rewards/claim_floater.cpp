/*
 * Makes reward icons fly from where a reward was claimed to where it is counted. A claim is raised
 * as an event, the open view picks the icon for the reward type and the two targets, and a pool
 * supplies the copies. Each copy then moves itself every frame and returns to the pool on arrival.
 * Nothing here grants the reward; it is display only.
 */
#include "game/rewards/claim_floater.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/stage.h"
#include "game/audio/audio_manager.h"

namespace VSK {

namespace {

constexpr double kSoundGroupingSeconds = 0.05;
/// In world units.
constexpr float kArrivalDistance = 0.1f;

// The comeback variants share the key of the plain reward, so they fly to the same counter.
const char* EndKeyOf(RewardType type) {
    switch (type) {
        case RewardType::Coin:
        case RewardType::ComebackCoin:
            return "end_coin";
        case RewardType::Energy:
        case RewardType::ComebackEnergy:
            return "end_energy";
        case RewardType::Fusion:
            return "end_fusion";
        case RewardType::Gem:
            return "end_gem";
        case RewardType::None:
            break;
    }
    return "";
}

Vec2 RandomPointInUnitCircle() {
    const float angle = Chance().Range(0.0f, 2 * std::numbers::pi_v<float>);
    // The square root spreads the points evenly over the area; a plain radius would crowd them at
    // the centre. A value of 0.25 gives radius 0.5, and that inner circle holds a quarter of the
    // area.
    return std::sqrt(Chance().Value()) * Vec2(std::cos(angle), std::sin(angle));
}

// The first target the filter accepts wins. An empty filter, or one that matches nothing, leads to
// the fallback, which must therefore not be null.
const ClaimFloaterTarget& FindTarget(const ClaimTargetFilterAction& accepts, const ClaimFloaterTarget* fallback) {
    for (const ClaimFloaterTarget* target : Scene::Current().FindComponents<ClaimFloaterTarget>()) {
        if (accepts && accepts(*target)) return *target;
    }
    return *fallback;
}

}  // namespace

void ClaimFloaterTarget::Describe(Type<ClaimFloaterTarget>& type) {
    type.Base<Component>();
    type.Field("key", &ClaimFloaterTarget::key);
    type.Field("data", &ClaimFloaterTarget::data);
}

ClaimTargetFilterAction ClaimFloaterViewable::WithKey(std::string key) {
    return [key = std::move(key)](const ClaimFloaterTarget& target) { return target.IsKey(key); };
}

void ClaimFloaterViewable::Claim(const ClaimFloaterItemData& item, const Filter& start, const Filter& end) const {
    // The event is the only link to the view, so a claim raised while no view is open shows
    // nothing.
    onClaim.Raise(item, start, end);
}

void ClaimFloaterViewable::Claim(const Context& context, const ClaimFloaterItemData& item, const Filter& start,
                                 const Filter& end) {
    context.Require<ClaimFloaterViewable>().Claim(item, start, end);
}

void ClaimFloaterViewable::Claim(const Context& context, const Reward& reward, const Filter& start, const Filter& end) {
    Claim(context, reward.type, reward.amount, start, end);
}

void ClaimFloaterViewable::Claim(const Context& context, RewardType type, double count, const Filter& start,
                                 const Filter& end) {
    // An end filter from the caller takes precedence over the key of the reward type. An empty
    // start filter is passed on and leads to the view's default start.
    Claim(context, ClaimFloaterItemData{type, count}, start, end ? end : WithKey(EndKeyOf(type)));
}

void ClaimFloaterItem::Describe(Type<ClaimFloaterItem>& type) {
    type.Base<PoolObject>();
    type.Field("types", &ClaimFloaterItem::types);
    type.Field("itemsPerCount", &ClaimFloaterItem::itemsPerCount);
    type.Field("offsetMultiplier", &ClaimFloaterItem::offsetMultiplier);
    type.Field("explodeMultiplier", &ClaimFloaterItem::explodeMultiplier);
    type.Field("speedRange", &ClaimFloaterItem::speedRange);
    type.Field("scaleRange", &ClaimFloaterItem::scaleRange);
    type.Field("moveCurve", &ClaimFloaterItem::moveCurve);
    type.Field("explodeCurve", &ClaimFloaterItem::explodeCurve);
    type.Field("scaleCurve", &ClaimFloaterItem::scaleCurve);
}

void ClaimFloaterItem::OnEditorValidate() {
    // At these end values the burst offset is gone and the icon sits exactly on its end position,
    // which is what lets it be returned to the pool.
    if (moveCurve.Evaluate(moveCurve.Duration()) == 1 && explodeCurve.Evaluate(explodeCurve.Duration()) == 0) return;
    throw std::invalid_argument("the icon never arrives: 'moveCurve' must end at 1, and 'explodeCurve' at 0");
}

void ClaimFloaterItem::Setup(const ClaimFloaterTarget& start, const ClaimFloaterTarget& end, int index) {
    const Transform& space = *transform().parent();
    // Positions are kept in the parent's space, so the item must already be under its container.
    // They are read once, so a target that moves later is not followed.
    startPosition_ = space.ToLocal(start.position());
    endPosition_ = space.ToLocal(end.position());
    index_ = index;
    startTime_ = Time::Now();
    direction_ = RandomPointInUnitCircle();
    transform().SetRotation(static_cast<float>(Chance().Range(0, 360)));
    speed_ = Chance().Range(speedRange.x, speedRange.y);
    randomScale_ = Chance().Range(scaleRange.x, scaleRange.y);
    // Places the icon at once, since a pooled one would otherwise still stand where its last
    // flight ended.
    OnHostFrame();
}

void ClaimFloaterItem::OnHostFrame() {
    // Later icons of one claim run behind the earlier ones. With speed 2 and offset 0.1, icon 3 is
    // at 0.7 after half a second, and starts at -0.3.
    const float time = static_cast<float>(Time::Now() - startTime_) * speed_ - offsetMultiplier * index_;
    const Vec2 place = glm::mix(startPosition_, endPosition_, moveCurve.Evaluate(time)) +
                       direction_ * explodeCurve.Evaluate(time) * explodeMultiplier;
    transform().SetLocalPosition(Vec3(place, 0));
    transform().SetLocalScale(Vec2(scaleCurve.Evaluate(time) * randomScale_));

    const Transform& space = *transform().parent();
    // Measured in world space, because the limit is in world units and the parent may be scaled.
    if (glm::distance(space.ToWorld(place), space.ToWorld(endPosition_)) < kArrivalDistance) Pool();
}

void ClaimFloaterView::Describe(Type<ClaimFloaterView>& type) {
    type.Base<ViewOf>();
    type.Field("audioClaim", &ClaimFloaterView::audioClaim);
    type.Field("container", &ClaimFloaterView::container, Required{});
    type.Field("defaultEndTarget", &ClaimFloaterView::defaultEndTarget, Required{});
    type.Field("defaultStartTarget", &ClaimFloaterView::defaultStartTarget, Required{});
    type.Field("maxCount", &ClaimFloaterView::maxCount);
    type.Field("items", &ClaimFloaterView::items);
}

void ClaimFloaterView::OnViewCreated() {
    pool_ = &object().GetOrAddComponent<ObjectPool>();
    // The listed items serve as templates for the pool, so they are hidden themselves.
    for (const ClaimFloaterItem* item : items) item->object().SetActive(false);
}

void ClaimFloaterView::OnViewOpen() {
    WhileOpen(viewable().onClaim.Subscribe(std::bind_front(&ClaimFloaterView::OnClaim, this)));
}

void ClaimFloaterView::OnClaim(const ClaimFloaterItemData& item, const ClaimTargetFilterAction& startFilter,
                               const ClaimTargetFilterAction& endFilter) {
    const auto icon =
        std::ranges::find_if(items, [&](const auto* each) { return std::ranges::count(each->types, item.type) > 0; });
    // A reward type that no icon lists gets neither icons nor sound.
    if (icon == items.end()) return;

    const ClaimFloaterTarget& start = FindTarget(startFilter, defaultStartTarget);
    const ClaimFloaterTarget& end = FindTarget(endFilter, defaultEndTarget);
    // At least one icon flies, however small the reward. With 0.1 items per count, 3 gives one
    // icon and 50 gives five; a fraction such as 2.5 gives three, because indexes 0, 1 and 2 are
    // all below it. The loop also stops at maxCount, so a huge count cannot flood the pool.
    const double wanted = std::max(1.0, (*icon)->itemsPerCount * item.count);
    for (int index = 0; index < wanted && index < maxCount; ++index) {
        pool_->Spawn(**icon, &container->object()).Setup(start, end, index);
    }
    // Claims that come close together, such as several rewards at once, share a sound instead of
    // stacking it.
    debouncer_.Do(kSoundGroupingSeconds, [this] { AudioManager::PlayUI(audioClaim); });
}

}  // namespace VSK
