#include "tests/play/follower.h"

#include <gmock/gmock.h>

#include "engine/render/collider.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_system.h"
#include "game/cuelet/cuelet_target.h"
#include "game/cuelet/cuelet_view.h"
#include "game/editing/edit_world_page.h"
#include "game/main/game_page_view.h"
#include "game/main/game_viewable.h"
#include "game/scenario/scenario_player.h"
#include "game/scenario/simple_step.h"
#include "tests/play/garden.h"
#include "tests/play/sight.h"
#include "tests/play/steps.h"

using namespace VSK;

namespace {

constexpr int kMostActs = 6000;
constexpr double kSettleSeconds = 0.45;
constexpr int kTicksPerWait = 30;

template <class T>
T* Shown() {
    return Scene::Current().FindComponent<T>();
}

Rect WholeScreen() {
    return {Vec2(0), Vec2(Screen::Size())};
}

int OrderOf(const ScenarioTarget& target) {
    const auto* figure = dynamic_cast<const MeshRendererScenarioTarget*>(&target);
    return figure ? figure->meshRenderer->sortingOrder : target.object().GetComponentInParent<Canvas>()->sortingOrder();
}

/// The widget that a target lies on, or a building's tap area.
const SceneObject& BodyOf(const SceneObject& target) {
    return target.rect() && target.rect()->size() != Vec2(0) ? target : *target.parent();
}

Vec2 WorldMiddleOf(const SceneObject& object) {
    if (object.rect()) return object.rect()->WorldBounds().Center();
    if (const auto* collider = object.GetComponentInChildren<Collider>()) return collider->WorldBounds().Center();
    return Vec2(object.transform().position());
}

bool IsOutOfReach(const CueletTarget& target) {
    if (!target.object().GetComponentInParent<GamePageView>()) return false;
    const Vec2 place = Sight::BoundsOf(target.object()).Center() / Vec2(Screen::Size());
    return !Rect{{0.08f, 0.27f}, {0.92f, 0.76f}}.Contains(place);
}

/// The row of a scrolled list that it lies in, or null.
const SceneObject* RowOf(const SceneObject& object) {
    for (const SceneObject* each = &object; each->parent() && each->parent()->parent(); each = each->parent()) {
        if (each->parent()->parent()->GetEnabledComponent<RectMask>()) return each;
    }
    return nullptr;
}

/// The words of a hint read with its finger: no farther from it, across or up and down, than about their box is high.
void ExpectWordsByTheFinger(const CueletManagerView& hint) {
    const SceneObject& overlay = hint.pointer->object();
    if (!hint.messageBox->activeInHierarchy()) return;
    const Rect box = Sight::BoundsOf(*overlay.Find("Box"));
    const Rect finger = Sight::BoundsOf(*overlay.Find("Finger"));
    const Vec2 gap = glm::max(Vec2(0), glm::max(box.min - finger.max, finger.min - box.max));
    // A little more than the game allows itself, for the finger's swing.
    constexpr float kAbout = 1.65f;
    EXPECT_LE(std::max(gap.x, gap.y), kAbout * box.Size().y)
        << hint.message->text() << " stands " << gap.x << " by " << gap.y << " px from its finger";
}

}  // namespace

Follower::Follower(Player& player, std::string screenshotFolder)
    : player_(player), screenshotFolder_(std::move(screenshotFolder)) {}

void Follower::PlayUntil(const std::function<bool()>& goal) {
    for (int acts = 0; !goal(); ++acts) {
        if (acts == kMostActs) {
            player_.Screenshot(screenshotFolder_ + "/dead_end");
            throw Player::Stuck(fmt::format("A dead end; on screen: {}", fmt::join(player_.VisibleTexts(), " | ")));
        }
        Act();
    }
}

void Follower::PlayUntilSeen(const std::string& message) {
    PlayUntil([&] { return seen.contains(message); });
}

void Follower::Act() {
    player_.WaitFrames(2);
    const GameViewable& screen = *GameOf(player_).viewable;
    if (Shown<SimpleScenarioStepView>()) return ReadStep();
    if (!screen.noCutscene || screen.navigator->Has<EmptyPage>()) {
        return player_.CanTap("AlertPage/Ok") ? player_.Tap("AlertPage/Ok") : player_.Wait(kSettleSeconds);
    }
    if (Shown<CueletManagerView>()->currentTarget) return FollowHint();
    screen.IsHomeOnTop() ? SellOrWait() : LeavePage();
}

void Follower::ReadStep() {
    player_.Wait(kSettleSeconds);
    player_.WaitUntil([] { return !Shown<GamePageView>()->isMoving(); });
    player_.WaitFrames(2);
    const SimpleScenarioStepView& step = *Shown<SimpleScenarioStepView>();
    const std::string message = step.viewable().message;
    ASSERT_EQ(step.targets.size(), 1U) << message;
    const ScenarioTarget& target = *step.targets.front();
    EXPECT_GT(OrderOf(target), player_.Find("HasScenario").GetComponent<Canvas>()->sortingOrder()) << message;
    EXPECT_LT(glm::distance(player_.PlaceOf("ScenarioPointer"), player_.PlaceOf(target.point->object())), 2) << message;
    Note(message, step.object(), target.object());
    ExpectClearPointing(message, *step.object().Find("Finger"), target.object(), step.object().Find("Next"));
    const ScenarioPlayer& guide = *GameOf(player_).scenarioPlayer;
    const auto current = [&guide]() -> const ScenarioStep* {
        const auto& scenario = guide.scenario.value();
        return scenario ? scenario->currentStep.value() : nullptr;
    };
    const ScenarioStep* shown = current();
    player_.TapAt(player_.PlaceOf("ScenarioStep/Next"));
    ExpectDone(message, [&] { return current() != shown; });
}

void Follower::FollowHint() {
    player_.Wait(kSettleSeconds);
    const CueletManagerView& hint = *Shown<CueletManagerView>();
    if (!hint.currentTarget) return;
    const Vec2 tip = player_.PlaceOf(hint.hand->object());
    if (IsOutOfReach(*hint.currentTarget)) {
        const Vec2 middle = WholeScreen().Center();
        return player_.DragAt(middle, middle + glm::clamp(middle - tip, -middle * 0.8f, middle * 0.8f));
    }
    Note(hint.message->text(), hint.pointer->object(), hint.currentTarget->object(), true);
    ExpectWordsByTheFinger(hint);
    ExpectClearPointing(hint.message->text(), *hint.pointer->object().Find("Finger"), hint.currentTarget->object(),
                        nullptr);
    const CueletStep* step = hint.currentStep;
    const CueletTarget* target = hint.currentTarget.get();
    player_.TapAt(tip);
    ExpectDone(hint.message->text(), [&] { return hint.currentStep != step || hint.currentTarget.get() != target; });
}

void Follower::ExpectClearPointing(const std::string& message, const SceneObject& finger, const SceneObject& target,
                                   const SceneObject* next) {
    // In the finger's own turned rectangle, which is much closer to it than an upright one around it.
    const Vec2 middle = finger.transform().localToWorld().Inverse().Apply(WorldMiddleOf(BodyOf(target)));
    EXPECT_FALSE(finger.rect()->rect().Contains(middle)) << "The finger of " << message << " hides what it points at";
    if (!next) return;
    // The step stands over the garden, but not over the widgets of the home page.
    const Rect button = Sight::BoundsOf(*next);
    std::vector<std::string> covered;
    Scene::Current().Visit(Inactive::Skip, [&](SceneObject& object) {
        if (object.IsSelfOrDescendantOf(*next) || !object.rect() || !object.GetEnabledComponent<Button>()) return;
        if (object.GetComponentInParent<GamePageView>()) return;
        if (Sight::IsVisible(object) && Sight::BoundsOf(object).Overlaps(button)) covered.push_back(object.Path());
    });
    EXPECT_THAT(covered, testing::IsEmpty()) << "The next button of " << message << " stands over these";
}

void Follower::ExpectDone(const std::string& message, const std::function<bool()>& done) {
    constexpr double kLongestSeconds = 1;
    try {
        player_.WaitUntil(done, kLongestSeconds);
    } catch (const Player::Stuck&) {
        player_.Screenshot(screenshotFolder_ + "/not_done");
        throw Player::Stuck(fmt::format("A tap where the guide points does not get on from \"{}\"", message));
    }
}

void Follower::LeavePage() {
    // A page that has only just opened may still get a hint.
    player_.Wait(kSettleSeconds);
    if (Shown<SimpleScenarioStepView>() || Shown<CueletManagerView>()->currentTarget) return;
    if (player_.IsVisible("Cursor/ConfirmFace")) return TapCursor(player_, "ConfirmFace");
    player_.PressKey(Platform::Key::Escape);
}

void Follower::SellOrWait() {
    if (!WorldOf(player_).teas.empty()) return player_.TapAt(player_.PlaceOf("Coaster"));
    for (int i = 0; i < kTicksPerWait; ++i) GameOf(player_).Tick();
}

void Follower::Note(const std::string& message, SceneObject& overlay, const SceneObject& target,
                    bool mayCoverOtherRows) {
    if (!seen.insert(message).second) return;
    player_.Screenshot(screenshotFolder_ + "/" + message);
    const Rect box = Sight::BoundsOf(*overlay.Find("Box"));
    const Rect body = Sight::BoundsOf(BodyOf(target));
    EXPECT_TRUE(WholeScreen().Contains(box.min) && WholeScreen().Contains(box.max)) << message << " leaves the screen";
    EXPECT_TRUE(WholeScreen().Contains(body.Center())) << message << " speaks of something out of view";
    EXPECT_FALSE(box.Overlaps(body)) << message << " covers its target";
    EXPECT_FALSE(box.Overlaps(Sight::BoundsOf(*overlay.Find("Finger")))) << message << " covers the finger";
    std::vector<std::string> beneath = Sight::Beneath(box, overlay);
    // Rows of a list share their paths, so each of that path under the box is looked at.
    const auto inOtherRow = [&](const SceneObject& covered) {
        const SceneObject* row = RowOf(covered);
        return !Sight::BoundsOf(covered).Overlaps(box) || (row && !target.IsSelfOrDescendantOf(*row));
    };
    std::erase_if(beneath, [&](const std::string& path) {
        const std::vector<SceneObject*> each = Sight::Named(path);
        return Passerby::IsPassing(player_.Find(path)) ||
               (mayCoverOtherRows &&
                std::ranges::all_of(each, [&](const SceneObject* one) { return inOtherRow(*one); }));
    });
    EXPECT_THAT(beneath, testing::IsEmpty()) << message << " covers these";
}
