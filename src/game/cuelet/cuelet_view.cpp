#include "game/cuelet/cuelet_view.h"

#include <limits>
#include <optional>
#include <ranges>

#include "effects/pointer_animation.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_system.h"
#include "engine/ui/label.h"
#include "game/main/game.h"
#include "game/scenario/scenario_player.h"
#include "game/scene/clear_spot.h"
#include "game/world/world.h"

namespace VSK {

namespace {

/// Whether the masks above it, such as a list's viewport, leave its place in view.
bool IsUnmasked(const CueletTarget& target) {
    const Vec2 place = target.transform().position();
    for (const SceneObject* each = target.object().parent(); each; each = each->parent()) {
        const RectTransform* rect = each->rect();
        if (rect && each->GetEnabledComponent<RectMask>() && !rect->WorldBounds().Contains(place)) return false;
    }
    return true;
}

constexpr float kFaintestAlpha = 0.02f;
/// How far from the finger the message may stand, in the heights of its box.
constexpr float kNearFinger = 1.5f;
/// What the message keeps between itself and what it leaves in sight, so that their edges do not touch.
constexpr float kClearance = 6;
/// How often it looks again while the finger stays, for what has come to lie under the message since.
constexpr double kLookAgainSeconds = 0.25;

/// What the masks above it leave in view, in the world; none when they hide it or it is faded out.
std::optional<Rect> SeenPart(const SceneObject& object) {
    Rect part = object.rect()->WorldBounds();
    float alpha = 1;
    bool clipped = true;
    for (const SceneObject* each = &object; each; each = each->parent()) {
        if (const auto* group = each->GetEnabledComponent<CanvasGroup>()) alpha *= group->alpha;
        if (clipped && each->rect() && each->GetEnabledComponent<RectMask>())
            part = part.Intersection(each->rect()->WorldBounds());
        // A raised canvas is drawn over its list's mask.
        if (const auto* canvas = each->GetEnabledComponent<Canvas>(); canvas && canvas->overrideSorting)
            clipped = false;
    }
    if (alpha < kFaintestAlpha || part.Size().x <= 0 || part.Size().y <= 0) return std::nullopt;
    return part;
}

/// Whether it is drawn before the other on the same canvas, as a dialog's dimming is before the dialog's title.
bool IsDrawnBefore(const SceneObject& under, const SceneObject& object) {
    if (under.GetComponentInParent<Canvas>() != object.GetComponentInParent<Canvas>()) return false;
    for (const SceneObject* branch = &object; branch->parent(); branch = branch->parent()) {
        if (!under.IsSelfOrDescendantOf(*branch->parent()) || &under == branch->parent()) continue;
        const SceneObject* other = &under;
        while (other->parent() != branch->parent()) other = other->parent();
        return other->siblingIndex() < branch->siblingIndex();
    }
    return false;
}

/// Whether a tap there reaches it, a part of it or the garden, or else something that it is drawn over, rather than a
/// dialog or a dimming that lies over it.
bool IsInReach(const SceneObject& object, Vec2 place, const SceneObject& own) {
    const SceneObject* hit = InputSystem::Current().InterfaceAt(CameraView::Main().WorldToScreen().Apply(place));
    return !hit || object.IsSelfOrDescendantOf(*hit) || hit->IsSelfOrDescendantOf(object) ||
           hit->IsSelfOrDescendantOf(own) || hit->GetEnabledComponent<IPointerMoveHandler>() ||
           IsDrawnBefore(*hit, object);
}

/// The row of a scrolled list that it lies in, or null.
const SceneObject* RowOf(const SceneObject& object) {
    for (const SceneObject* each = &object; each->parent() && each->parent()->parent(); each = each->parent()) {
        if (each->parent()->parent()->GetEnabledComponent<RectMask>()) return each;
    }
    return nullptr;
}

/// The widget that the target lies on, or the building that it stands on.
Rect BodyOf(const CueletTarget& target) {
    const SceneObject& object = target.object();
    if (object.rect() && object.rect()->size() != Vec2(0)) return object.rect()->WorldBounds();
    const SceneObject* body = object.parent() ? object.parent() : &object;
    if (body->rect() && body->rect()->size() != Vec2(0)) return body->rect()->WorldBounds();
    if (const auto* collider = body->GetComponentInChildren<Collider>()) return collider->WorldBounds();
    const Vec2 place = object.transform().position();
    return {place, place};
}

}  // namespace

void CueletManagerViewable::OnContext() {
    scenarioPlayer_ = Game::Of(context()).scenarioPlayer.get();
    SignalBroker::WithContext(context()).Listen<ResourceChangedSignal>(
        [](const auto&) { CueletManagerView::dirtyTargets = true; });
}

const Cuelet* CueletManagerViewable::shownCuelet() const {
    return manager.cuelets.empty() || scenarioPlayer_->scenario.value() ? nullptr : manager.cuelets[0].get();
}

void CueletManagerView::Describe(Type<CueletManagerView>& type) {
    type.Base<ViewOf>();
    type.Field("pointer", &CueletManagerView::pointer, Required{});
    type.Field("hand", &CueletManagerView::hand, Required{});
    type.Field("message", &CueletManagerView::message, Required{});
    type.Field("messageBox", &CueletManagerView::messageBox, Required{});
    type.Field("guide", &CueletManagerView::guide, Required{});
    type.Field("messageBoxParent", &CueletManagerView::messageBoxParent, Required{});
    type.Field("messageArea", &CueletManagerView::messageArea, Required{});
}

void CueletManagerView::OnViewOpen() {
    dirtyTargets = true;
    boxSize_ = messageBoxParent->sizeDelta();
    wordsMin_ = message->object().rect()->offsetMin();
    wordsMax_ = message->object().rect()->offsetMax();
    WhileOpen(viewable().manager.cuelets.onChanged.Subscribe([this] {
        const Cuelet* shown = viewable().shownCuelet();
        const auto isCurrent = [this](const auto& step) { return step.get() == currentStep; };
        if (!shown || std::ranges::none_of(shown->steps, isCurrent)) Drop();
    }));
}

void CueletManagerView::OnHostLateFrame() {
    View::OnHostLateFrame();
    const Cuelet* cuelet = isOpen() ? viewable().shownCuelet() : nullptr;
    if (!cuelet) return Drop();
    if (dirtyTargets || !currentTarget) Choose(*cuelet);
    if (!currentTarget) return Drop();
    // A row scrolled out of its list is still the target, and the pointer comes back with it.
    IsUnmasked(*currentTarget) ? Point() : pointer->object().SetActive(false);
}

void CueletManagerView::Drop() {
    currentTarget = {};
    currentStep = nullptr;
    pointer->object().SetActive(false);
}

void CueletManagerView::Choose(const Cuelet& cuelet) {
    if (std::exchange(dirtyTargets, false)) {
        targets_.clear();
        for (CueletTarget* target : Scene::Current().FindComponents<CueletTarget>()) targets_.emplace_back(target);
    }
    currentTarget = {};
    for (const auto& step : cuelet.steps | std::views::reverse) {
        const auto found = std::ranges::find_if(targets_, [&](auto& each) { return each && step->canShow(*each); });
        if (found == targets_.end()) continue;
        currentTarget = *found;
        currentStep = step.get();
        placedFrom_.reset();
        return;
    }
}

void CueletManagerView::Point() {
    const CueletStepConfig& config = currentStep->config();
    pointer->object().SetActive(true);
    pointer->SetPosition(Vec3(Vec2(currentTarget->transform().position()), pointer->position().z));
    hand->SetRotation(currentTarget->transform().rotation());
    if (message->text() != config.message) message->SetText(config.message);
    messageBox->SetActive(!config.message.empty());
    PlaceMessage(config);
}

/// It looks again when the finger has moved, or points at something new, and now and then while it stays.
void CueletManagerView::PlaceMessage(const CueletStepConfig& config) {
    const Vec2 from = pointer->position();
    const bool moved = placedFrom_ != from;
    if (!moved && Time::Now() - placedAt_ < kLookAgainSeconds) return;
    placedFrom_ = from;
    placedAt_ = Time::Now();
    FindObstacles();
    // Words that still cover nothing stay where they are, so that they do not jump while they are read.
    if (!moved && Covering(messageBoxParent->anchoredPosition()) == 0) return;
    ShapeMessage(config, false);
    const auto [spot, covering] = FindSpot(config.offset);
    if (covering > 0) {
        ShapeMessage(config, true);
        const auto [smallSpot, smallCovering] = FindSpot(config.offset);
        if (smallCovering == 0) return messageBoxParent->SetAnchoredPosition(smallSpot);
        ShapeMessage(config, false);
    }
    messageBoxParent->SetAnchoredPosition(spot);
}

void CueletManagerView::ShapeMessage(const CueletStepConfig& config, bool small) {
    const Vec2 full = config.width > 0 ? Vec2(config.width, boxSize_.y) : boxSize_;
    guide->SetActive(!small);
    // Without the guide, the words keep the margin of the far side on both.
    message->object().rect()->SetOffsets(small ? Vec2(-wordsMax_.x, wordsMin_.y) : wordsMin_, wordsMax_);
    if (!small) return messageBoxParent->SetSizeDelta(full);
    const Label& words = *message->object().GetComponent<Label>();
    const Vec2 margins(-2 * wordsMax_.x, wordsMin_.y - wordsMax_.y);
    const float width = std::min(words.PreferredWidth() + margins.x, full.x - wordsMin_.x - wordsMax_.x);
    messageBoxParent->SetSizeDelta({width, std::min(words.PreferredHeight(width - margins.x) + margins.y, full.y)});
}

std::pair<Vec2, long> CueletManagerView::FindSpot(Vec2 offset) {
    const Affine& toWorld = pointer->localToWorld();
    const float unit = glm::length(toWorld.x);
    const Vec2 half = messageBoxParent->size() * 0.5f;
    const Vec2 middle = toWorld.Apply(offset);
    const Vec2 halfInWorld = half * unit;
    ClearSpot::Question question{.own = {middle - halfInWorld, middle + halfInWorld},
                                 .room = messageArea->WorldBounds(),
                                 .fixed = static_cast<std::size_t>(fixedObstacles_),
                                 .firm = static_cast<std::size_t>(firmObstacles_),
                                 .mayCover = true};
    // The words read with the finger: no farther from it than about the box is high.
    const Rect finger = FingerBounds();
    const float near = messageBoxParent->size().y * kNearFinger * unit;
    question.shifts = {finger.min - near - halfInWorld - middle, finger.max + near + halfInWorld - middle};
    question.first = glm::clamp(Vec2(0), question.shifts.min, question.shifts.max);
    spot_.obstacles.clear();
    for (const Rect& each : obstacles_)
        spot_.obstacles.push_back({each.min - kClearance * unit, each.max + kClearance * unit});
    const auto local = [&](Vec2 shift) { return pointer->ToLocal(middle + shift); };
    // Over a list, the words keep within it where they can, rather than run over the edge of its card.
    std::optional<ClearSpot::Answer> found;
    if (const SceneObject* row = RowOf(currentTarget->object())) {
        ClearSpot::Question inList = question;
        inList.room = question.room.Intersection(row->parent()->parent()->rect()->WorldBounds());
        found = spot_.Find(inList);
    }
    if (!found || found->covered > 0) {
        const std::optional<ClearSpot::Answer> anywhere = spot_.Find(question);
        const auto rank = [](const ClearSpot::Answer& each) { return std::pair(each.firmCovered, each.covered); };
        if (anywhere && (!found || rank(*anywhere) < rank(*found))) found = anywhere;
    }
    if (found) return {local(found->shift), static_cast<long>(found->covered)};
    // With no room near the finger, as for a target out of view, it stays at the nearest edge, which tells the player
    // where to look.
    const Vec2 inside = local(ClearSpot::IntoRoom(question.own, question.room));
    return {inside, Covering(inside)};
}

long CueletManagerView::Covering(Vec2 spot) const {
    const Vec2 reach = messageBoxParent->size() * 0.5f + kClearance;
    const Rect box = pointer->localToWorld().Bounds({spot - reach, spot + reach});
    // The target and the finger come first among the obstacles, and are never covered while there is a choice.
    const auto first = std::ranges::find_if(obstacles_, [&](const Rect& each) { return each.Overlaps(box); });
    if (first - obstacles_.begin() < fixedObstacles_) return std::numeric_limits<long>::max();
    return std::ranges::count_if(first, obstacles_.end(), [&](const Rect& each) { return each.Overlaps(box); });
}

Rect CueletManagerView::FingerBounds() const {
    std::optional<Rect> all;
    for (const SceneObject& finger : hand->object().children()) {
        if (!finger.rect()) continue;
        const Rect bounds = finger.rect()->WorldBounds();
        all = all ? Rect{glm::min(all->min, bounds.min), glm::max(all->max, bounds.max)} : bounds;
    }
    const Vec2 tip = pointer->position();
    return all.value_or(Rect{tip, tip});
}

void CueletManagerView::FindObstacles() {
    const SceneObject& own = object();
    obstacles_.clear();
    obstacles_.push_back(BodyOf(*currentTarget));
    for (const SceneObject& finger : hand->object().children()) {
        if (!finger.rect()) continue;
        // All the way that it swings, from wherever it is now.
        const auto* swing = finger.GetEnabledComponent<PointerAnimation>();
        const float reach = swing ? 2 * swing->amplitude * glm::length(finger.transform().localToWorld().x) : 0;
        const Rect bounds = finger.rect()->WorldBounds();
        obstacles_.push_back({bounds.min - reach, bounds.max + reach});
    }
    fixedObstacles_ = static_cast<long>(obstacles_.size());
    otherRows_.clear();
    const SceneObject& target = currentTarget->object();
    const auto add = [&](const SceneObject& each) {
        if (each.IsSelfOrDescendantOf(own) || Passerby::IsPassing(each)) return;
        const std::optional<Rect> part = SeenPart(each);
        if (!part || !IsInReach(each, part->Center(), own)) return;
        const SceneObject* row = RowOf(each);
        (row && !target.IsSelfOrDescendantOf(*row) ? otherRows_ : obstacles_).push_back(*part);
    };
    // One walk over the scene, which gathers into lists kept from the last look.
    Scene::Current().Visit(Inactive::Skip, [&](SceneObject& each) {
        const auto* label = each.GetEnabledComponent<Label>();
        if (label && !label->text().empty() && label->color.a >= kFaintestAlpha) add(each);
        if (each.rect() && each.GetEnabledComponent<IPointerClickHandler>()) add(each);
    });
    firmObstacles_ = static_cast<long>(obstacles_.size()) - fixedObstacles_;
    obstacles_.insert(obstacles_.end(), otherRows_.begin(), otherRows_.end());
}

}  // namespace VSK
