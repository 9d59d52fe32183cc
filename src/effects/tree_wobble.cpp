/*
 * Wobbles a tree's crown, trunk, shadow and hanging fruits when triggered, and lets one random
 * fruit fall, fade and return. A trigger replaces the running Wobble task, while each falling
 * fruit has a Drop task of its own, held in its record in hanging_. The state of a fruit decides
 * who moves it: the wobble turns only those that are Ready, and a drop owns its fruit until it
 * hangs again. Fruit records come from UpdateFruits alone, so no fruit sways or drops before that
 * has been called.
 */
#include "effects/tree_wobble.h"

#include <algorithm>

#include "effects/motion.h"
#include "engine/animation/particle_system.h"
#include "engine/render/renderer.h"
#include "platform/log.h"

using namespace Engine;

namespace {
// The trunk answers the crown in counter-phase, by these shares.
constexpr float kTrunkSquash = -0.4f;
constexpr float kTrunkTilt = -0.35f;

// The most that a falling fruit tilts, once to each side on its way down.
constexpr float kTumbleDegrees = 8;
constexpr float kLeafBurstGrace = 0.25f;
}  // namespace

void TreeWobble::Describe(Type<TreeWobble>& type) {
    type.Base<Component>();
    type.Field("treeVisual", &TreeWobble::treeVisual);
    type.Field("log", &TreeWobble::log);
    type.Field("shade", &TreeWobble::shade);
    type.Field("fruits", &TreeWobble::fruits);
    type.Field("duration", &TreeWobble::duration);
    type.Field("angle", &TreeWobble::angle);
    type.Field("squash", &TreeWobble::squash);
    type.Field("shadeSquash", &TreeWobble::shadeSquash);
    type.Field("freq", &TreeWobble::freq);
    type.Field("decay", &TreeWobble::decay);
    type.Field("fruitAngle", &TreeWobble::fruitAngle);
    type.Field("fruitFreqMul", &TreeWobble::fruitFreqMul);
    type.Field("fruitDecay", &TreeWobble::fruitDecay);
    type.Field("fruitPhaseJitter", &TreeWobble::fruitPhaseJitter);
    type.Field("fruitAmpJitter", &TreeWobble::fruitAmpJitter);
    type.Field("dropDelay", &TreeWobble::dropDelay);
    type.Field("landTime", &TreeWobble::landTime);
    type.Field("arcHeight", &TreeWobble::arcHeight);
    type.Field("groundYOffset", &TreeWobble::groundYOffset);
    type.Field("groundYJitter", &TreeWobble::groundYJitter);
    type.Field("waitOnGround", &TreeWobble::waitOnGround);
    type.Field("fadeDuration", &TreeWobble::fadeDuration);
    type.Field("respawnDelay", &TreeWobble::respawnDelay);
    type.Field("shadeXJitter", &TreeWobble::shadeXJitter);
    type.Field("leafBurstTemplate", &TreeWobble::leafBurstTemplate);
    type.Field("vfxOffset", &TreeWobble::vfxOffset);
    type.Field("parentVfxToTree", &TreeWobble::parentVfxToTree);
    type.Method("UpdateFruits", &TreeWobble::UpdateFruits);
    type.Method("TriggerWobble", static_cast<void (TreeWobble::*)()>(&TreeWobble::TriggerWobble));
    type.Method("TriggerWobble", static_cast<void (TreeWobble::*)(float)>(&TreeWobble::TriggerWobble));
    type.Method("ResetAll", &TreeWobble::ResetAll);
}

void TreeWobble::Fruit::SetAlpha(float alpha) const {
    for (const auto& renderer : renderers) {
        if (renderer) renderer->color = renderer->color.WithAlpha(alpha);
    }
}

void TreeWobble::Fruit::HangBack() {
    // A fruit whose object was destroyed stays Gone and is not picked again.
    state = object ? FruitState::Ready : FruitState::Gone;
    if (!object) return;
    object->transform().SetLocalPosition(position0);
    object->transform().SetLocalRotation(rotation0);
    SetAlpha(1);
    object->SetActive(true);
}

void TreeWobble::OnHostCreate() {
    if (!treeVisual || !log || !shade) {
        Platform::Log::Warning("{}: Assign treeVisual, log, and shade.", object().name);
        return SetEnabled(false);
    }
    crown0_ = {treeVisual->localScale(), treeVisual->localRotation()};
    log0_ = {log->localScale(), log->localRotation()};
    shade0_ = {shade->localScale(), shade->localRotation()};
    // ShowWobble dereferences all three parts, so its callers rely on this flag to know that they
    // were assigned and their rest poses taken.
    recorded_ = true;
}

void TreeWobble::UpdateFruits() {
    // Has to come first: running drops hold references into hanging_, and Record must read the
    // fruits in their resting pose, not in mid-fall or mid-sway.
    EndDrops();
    hanging_.clear();
    // An empty entry still gets a record, in state Gone, so that an index means the same in both
    // lists.
    for (SceneObject* fruit : fruits) hanging_.push_back(fruit ? Record(*fruit) : Fruit{});
}

TreeWobble::Fruit TreeWobble::Record(SceneObject& fruit) const {
    const auto renderers = fruit.GetComponentsInChildren<SpriteRenderer>(Inactive::Include);
    return {.object = fruit,
            .position0 = fruit.transform().localPosition(),
            .rotation0 = fruit.transform().localRotation(),
            .phase = Chance().Range(-fruitPhaseJitter, fruitPhaseJitter),
            .ampMul = 1 + Chance().Range(-fruitAmpJitter, fruitAmpJitter),
            .renderers = {renderers.begin(), renderers.end()},
            .state = FruitState::Ready};
}

void TreeWobble::ResetAll() {
    ComeToRest();
    for (Fruit& fruit : hanging_) fruit.HangBack();
}

void TreeWobble::ComeToRest() {
    wobble_.Cancel();
    // A strength of 0 makes every wave 0, which is the rest pose.
    if (recorded_) ShowWobble(0, 0, 0);
    EndDrops();
}

void TreeWobble::EndDrops() {
    for (Fruit& fruit : hanging_) {
        fruit.drop.Cancel();
        // A ready fruit has at most swayed, so its rotation is enough. Any other may have moved,
        // faded or been hidden, and needs the full restore.
        if (fruit.ready()) {
            fruit.object->transform().SetLocalRotation(fruit.rotation0);
        } else {
            fruit.HangBack();
        }
    }
}

void TreeWobble::TriggerWobble(float intensity) {
    if (!isLive() || !recorded_) return;
    wobble_.Cancel();
    // An intensity of 0 or below is raised to the least strength, so a trigger with a positive
    // duration still shows something.
    wobble_ = StartTask(Wobble(std::max(Motion::kLeastStrength, intensity)));
    PlayLeafBurst();
    DropOneFruit();
}

void TreeWobble::PlayLeafBurst() {
    if (!leafBurstTemplate) return;
    ParticleSystem& burst =
        Instantiate(*leafBurstTemplate, parentVfxToTree ? &object() : nullptr, transform().position() + vfxOffset);
    burst.Play();
    // A particle born at the very end of the burst can live for the longest lifetime, so the
    // object stays for both, plus the grace.
    DestroyAfter(burst.object(), burst.duration + burst.longestLifetime() + kLeafBurstGrace);
}

void TreeWobble::DropOneFruit() {
    auto ready = hanging_ | std::views::filter(&Fruit::ready);
    const auto count = static_cast<int>(std::ranges::distance(ready));
    if (count == 0) return;
    // Refers to the record in hanging_ itself, not a copy, which the state change and the index
    // below depend on.
    Fruit& fruit = *std::ranges::next(ready.begin(), Chance().Range(0, count));
    // Set before the drop starts, so that neither the next trigger nor the wobble takes this fruit
    // as ready.
    fruit.state = FruitState::Dropping;
    // The draw counts ready fruits only, while Drop needs the place in the whole list. If fruits 0
    // and 2 are ready, a draw of 1 gives index 2.
    fruit.drop = StartTask(Drop(&fruit - hanging_.data()));
}

Task<> TreeWobble::Wobble(float strength) {
    const float side = Motion::DrawSide();
    for (float t = 0; t < duration; t += Time::Delta()) {
        ShowWobble(t / duration, strength, side);
        co_await NextFrame();
    }
    // Fruits have a phase and frequency of their own, so their sway is generally not 0 when the
    // time is up.
    ShowWobble(0, 0, 0);
}

void TreeWobble::ShowWobble(float progress, float strength, float side) {
    // With the defaults and strength 1, the wave is about 0.7 at progress 0.1: the crown turns
    // about 4.2 degrees to one side and the trunk about 1.5 to the other.
    const float wave = strength * Motion::DampedWave(progress, freq, decay);
    treeVisual->SetLocalScale(crown0_.scale * Motion::Stretch(wave * squash));
    treeVisual->SetLocalRotation(crown0_.rotation + wave * side * angle);
    log->SetLocalScale(log0_.scale * Motion::Stretch(kTrunkSquash * wave * squash));
    log->SetLocalRotation(log0_.rotation + kTrunkTilt * wave * side * angle);
    shade->SetLocalScale(shade0_.scale * Motion::StretchShadow(wave * shadeSquash));

    for (const Fruit& fruit : hanging_) {
        if (!fruit.ready()) continue;
        const float sway = Motion::DampedWave(progress, fruitFreqMul * freq, fruitDecay, fruit.phase);
        // The side is left out here; the random phase and factor of each fruit set it apart from
        // its neighbours.
        fruit.object->transform().SetLocalRotation(fruit.rotation0 + strength * fruit.ampMul * fruitAngle * sway);
    }
}

Task<> TreeWobble::Drop(std::size_t index) {
    // Safe across waits: the records are rebuilt only after every drop was cancelled.
    Fruit& fruit = hanging_[index];
    if (dropDelay > 0) co_await Seconds(dropDelay);
    co_await Fall(index);
    // The fruit counts as Gone from its landing on, though it can still be seen until it has
    // faded.
    fruit.state = FruitState::Gone;
    if (waitOnGround > 0) co_await Seconds(waitOnGround);

    // A fruit without renderers has nothing to fade and is hidden without this wait.
    for (float t = 0; !fruit.renderers.empty() && t < fadeDuration; t += Time::Delta()) {
        fruit.SetAlpha(1 - t / fadeDuration);
        co_await NextFrame();
    }
    fruit.SetAlpha(0);
    // The object may have been destroyed during the waits, so the handle is tested again.
    if (fruit.object) fruit.object->SetActive(false);
    if (respawnDelay > 0) co_await Seconds(respawnDelay);
    fruit.HangBack();
}

Task<> TreeWobble::Fall(std::size_t index) {
    const Fruit& fruit = hanging_[index];
    const Vec2 offset{Motion::Draw(shadeXJitter), groundYOffset + Motion::Draw(groundYJitter)};
    // Uses the shadow's local position in the fruit's own local space, so both need the same
    // parent frame. The fruit keeps its depth.
    const Vec3 ground{Vec2(shade->localPosition()) + offset, fruit.position0.z};
    const auto place = [&fruit](Vec3 position, float tilt) {
        if (!fruit.object) return;
        fruit.object->transform().SetLocalPosition(position);
        fruit.object->transform().SetLocalRotation(fruit.rotation0 + tilt);
    };

    for (float t = 0; t < landTime; t += Time::Delta()) {
        const float progress = t / landTime;
        const float left = 1 - progress;
        // The sine is 0 at both ends, so the arc lifts the path midway without shifting its start
        // or its landing.
        const Vec3 arc{0, std::sin(progress * kPi) * arcHeight, 0};
        // The cubic starts fast and slows towards the ground: at half the time 0.875 of the way is
        // done, the arc is at its highest and the tilt passes through 0.
        place(Lerp(fruit.position0, ground, 1 - left * left * left) + arc, kTumbleDegrees * Motion::Wave(progress));
        co_await NextFrame();
    }
    // The loop stops short of progress 1, so the exact landing pose is set here; with a landTime
    // of 0 this is the whole fall.
    place(ground, 0);
}
