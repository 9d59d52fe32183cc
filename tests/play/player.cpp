/*
 * Plays a stage on a headless host the way a person would: it posts touches, keys and text, and
 * moves the host's clock forward frame by frame. Gestures on a target first go through Reach,
 * which waits and scrolls until some point of it can be touched; the finger helpers then post one
 * event each and run frames so that the game reacts. Queries look at the scene through Sight
 * without letting time pass. What cannot be done throws Stuck with a reason. The host outlives the
 * stage, so clock and preferences carry over a Restart.
 */
#include "tests/play/player.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "app/types.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "tests/game/no_guidance.h"
#include "tests/play/sight.h"
#include "tests/support/stage_fixture.h"

using namespace Engine;

namespace {

constexpr double kFrameTime = 1.0 / 60;
/// A wait is cut into about this many frames, within the two limits on a frame's length.
constexpr double kFramesPerLongWait = 600;
constexpr double kCoarsestFrameTime = 0.25;
constexpr double kTapSeconds = 0.05;
// How long a dragging finger stays still before it lifts, so that the release does not fling.
// Flick leaves this rest out.
constexpr double kRestSeconds = 0.35;
constexpr double kPatienceSeconds = 1;
// Bounds the loop in Reach, because each scroll there starts the patience count again.
constexpr int kMostScrolls = 60;

// Rounds to whole frames, 0.05 s giving 3, but never below 1, since callers divide by the result.
int FramesIn(double seconds) {
    return std::max(1, static_cast<int>(std::lround(seconds / kFrameTime)));
}

Platform::Pointer Finger(int id, Vec2 screenPoint) {
    return {id, Platform::PointerKind::Touch, Screen::ToWindow(screenPoint)};
}

std::vector<SceneObject*> Candidates(const Player::Target& target) {
    return target.object ? std::vector{target.object} : Sight::Named(target.path);
}

}  // namespace

Player::Player(Options options)
    : options_(std::move(options)),
      log_(std::make_unique<LogRecorder>()),
      host_(std::make_unique<Platform::HeadlessHost>(
          Platform::HeadlessHost::Options{.size = options_.size, .draws = options_.draws})) {
    App::RegisterTypes();
    Start();
}

Player::~Player() = default;

// The order matters: the prepare hook and the removal of guidance change the content, so both must
// come before the scene is loaded from it.
void Player::Start() {
    Stage::Options stageOptions = ShippedContent();
    // Each start takes the next seed: with 5 given, the first stage gets 5 and the one after a
    // restart 6.
    stageOptions.seed = options_.seed++;
    stage_ = std::make_unique<Stage>(host_->host(), stageOptions);
    stage_->GetSystem<RenderSystem>().drawing = false;
    if (options_.prepare) options_.prepare(*stage_);
    // Guidance is taken out for the default scene alone; a test that names another scene gets its
    // content as it is.
    if (!options_.guidance && options_.scene == Options().scene) RemoveGuidance(stage_->content());
    stage_->scene().Load(stage_->content().Load(options_.scene));
    WaitFrames();
}

void Player::RunFrame(double seconds) {
    host_->clock.Advance(seconds);
    stage_->Frame();
}

void Player::WaitFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame(kFrameTime);
}

// Up to 10 s the frames last about 1/60 s. Then they grow: 60 s becomes 600 frames of 0.1 s, and
// from 150 s on a frame lasts at most 0.25 s. Zero seconds run no frame.
void Player::Wait(double seconds) {
    const double longestFrame = std::clamp(seconds / kFramesPerLongWait, kFrameTime, kCoarsestFrameTime);
    const double frames = std::ceil(seconds / longestFrame);
    for (int i = 0; i < frames; ++i) RunFrame(seconds / frames);
}

// The condition is tested before the first frame and again before giving up, so success on the
// last frame counts. Frames lengthen with the time already waited, and the limit can be overrun by
// less than one frame.
void Player::WaitUntil(const std::function<bool()>& condition, double longestSeconds) {
    for (double waited = 0; !condition();) {
        if (waited >= longestSeconds) {
            throw Stuck(
                fmt::format("Waited {} s in vain; on screen: {}", longestSeconds, fmt::join(VisibleTexts(), " | ")));
        }
        const double frame = std::clamp(waited / kFramesPerLongWait, kFrameTime, kCoarsestFrameTime);
        RunFrame(frame);
        waited += frame;
    }
}

Vec2 Player::Reach(const Target& target) {
    // The handle notices when the object is destroyed during a wait. The raw pointer in target
    // would not, so the check at the end of each pass must come before it is used again.
    const Handle<SceneObject> given = target.object;
    int scrolls = 0;
    for (int frame = 0; frame < FramesIn(kPatienceSeconds); ++frame) {
        const std::vector<SceneObject*> candidates = Candidates(target);
        const auto reached =
            std::ranges::find_if(candidates, [](SceneObject* each) { return Sight::TouchPoint(*each).has_value(); });
        if (reached != candidates.end()) {
            // Something that is still popping in would slip from under the finger.
            const Handle<SceneObject> object = *reached;
            const Vec2 before = *Sight::TouchPoint(*object);
            WaitFrames();
            const auto point = object ? Sight::TouchPoint(*object) : std::nullopt;
            // From the 30th pass on, a target that keeps moving is accepted where it is; otherwise
            // it could never be touched.
            const bool outOfPatience = frame >= FramesIn(kPatienceSeconds / 2);
            if (point && (glm::distance(*point, before) < 1 || outOfPatience)) return *point;
        } else if (!candidates.empty() && scrolls < kMostScrolls && ScrollTowards(*candidates.front())) {
            ++scrolls;
            // A scroll earns fresh patience, as the target may need time to settle.
            frame = 0;
        } else {
            WaitFrames();
        }
        if (target.object && !given) throw Stuck("The object was destroyed before it could be reached");
    }
    throw Stuck(Sight::Obstacle(Find(target)));
}

// Returns false when scrolling cannot help: the object is inactive, has no scroll view above it,
// the view cannot be touched, or the object's centre is already inside the window.
bool Player::ScrollTowards(SceneObject& object) {
    if (!object.activeInHierarchy() || !object.parent()) return false;
    const auto* view = object.parent()->GetComponentInParent<ScrollView>();
    const auto grip = view ? Sight::TouchPoint(view->object()) : std::nullopt;
    if (!grip) return false;
    const Rect window = Sight::BoundsOf(view->viewport->object());
    const Vec2 place = Sight::BoundsOf(object).Center();
    if (window.Contains(place)) return false;

    // The content follows the finger, so the drag points from the object to the window's centre,
    // along the axes the view allows. It is cut to one window size: at 900 away in a window 400
    // high, two calls bring it to 100.
    const Vec2 wanted = (window.Center() - place) * Vec2(view->horizontal, view->vertical);
    DragAt(*grip, *grip + glm::clamp(wanted, -window.Size(), window.Size()));
    Wait(kRestSeconds);
    return true;
}

void Player::Tap(const Target& target) {
    TapAt(Reach(target));
}

// Every target is reached before the first finger goes down, because Reach runs frames and may
// scroll. The presses are then posted with no frame between them.
void Player::TapTogether(const std::vector<Target>& targets) {
    std::vector<Vec2> points;
    for (const Target& target : targets) points.push_back(Reach(target));
    for (int finger = 0; const Vec2 point : points) stage_->Post(Platform::PointerDown{Finger(finger++, point)});
    WaitFrames();
    Wait(kTapSeconds);
    for (int finger = 0; const Vec2 point : points) stage_->Post(Platform::PointerUp{Finger(finger++, point)});
    WaitFrames(2);
}

void Player::Hold(const Target& target, double seconds) {
    const Vec2 point = Reach(target);
    FingerDown(point);
    Wait(seconds);
    FingerUp(point);
}

void Player::Drag(const Target& target, Vec2 distance, double seconds) {
    const Vec2 from = Reach(target);
    DragAt(from, from + distance, seconds);
}

// The destination is located after Reach, which may have scrolled it elsewhere. It need not be
// touchable.
void Player::DragTo(const Target& target, const Target& destination, double seconds) {
    const Vec2 from = Reach(target);
    DragAt(from, PlaceOf(destination), seconds);
}

void Player::Flick(const Target& target, Vec2 distance) {
    constexpr double kFlickSeconds = 0.1;
    const Vec2 from = Reach(target);
    Slide(from, from + distance, kFlickSeconds);
    FingerUp(from + distance);
}

void Player::Pinch(const Target& target, float factor) {
    const Vec2 center = Reach(target);
    const Vec2 arm(static_cast<float>(Screen::Size().x) / 8, 0);
    const int frames = FramesIn(kRestSeconds);
    FingerDown(center - arm, 0);
    FingerDown(center + arm, 1);
    for (int i = 1; i <= frames; ++i) {
        const Vec2 reach = arm * Lerp(1.0f, factor, static_cast<float>(i) / static_cast<float>(frames));
        // Posted without running a frame; the FingerMove below runs it, so both fingers move in
        // the same frame.
        stage_->Post(Platform::PointerMove{Finger(0, center - reach)});
        FingerMove(center + reach, 1);
    }
    FingerUp(center - arm * factor, 0);
    FingerUp(center + arm * factor, 1);
}

void Player::Wheel(const Target& target, float steps) {
    stage_->Post(Platform::Wheel{.delta = {0, steps}, .position = Screen::ToWindow(Reach(target))});
    WaitFrames();
}

void Player::TapAt(Vec2 screenPoint) {
    FingerDown(screenPoint);
    Wait(kTapSeconds);
    FingerUp(screenPoint);
    WaitFrames();
}

void Player::DragAt(Vec2 from, Vec2 to, double seconds) {
    Slide(from, to, seconds);
    Wait(kRestSeconds);
    FingerUp(to);
}

void Player::Slide(Vec2 from, Vec2 to, double seconds) {
    const int frames = FramesIn(seconds);
    FingerDown(from);
    for (int i = 1; i <= frames; ++i) FingerMove(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
}

void Player::FingerDown(Vec2 screenPoint, int finger) {
    stage_->Post(Platform::PointerDown{Finger(finger, screenPoint)});
    WaitFrames();
}

void Player::FingerMove(Vec2 screenPoint, int finger) {
    stage_->Post(Platform::PointerMove{Finger(finger, screenPoint)});
    WaitFrames();
}

void Player::FingerUp(Vec2 screenPoint, int finger) {
    stage_->Post(Platform::PointerUp{Finger(finger, screenPoint)});
    WaitFrames();
}

void Player::PressKey(Platform::Key key) {
    stage_->Post(Platform::KeyDown{.key = key});
    WaitFrames();
    stage_->Post(Platform::KeyUp{key});
    WaitFrames();
}

void Player::Type(std::string_view text) {
    if (!host_->textInput) throw Stuck("No text field has the focus");
    stage_->Post(Platform::TextInput{std::string(text)});
    WaitFrames();
}

// Several objects can share a name, so a visible one is preferred. Failing that, the first is
// returned even though hidden.
SceneObject& Player::Find(const Target& target) const {
    const std::vector<SceneObject*> candidates = Candidates(target);
    if (candidates.empty()) throw Stuck(fmt::format("There is no '{}' in the scene", target.path));
    const auto visible = std::ranges::find_if(candidates, [](SceneObject* each) { return Sight::IsVisible(*each); });
    return visible != candidates.end() ? **visible : *candidates.front();
}

Vec2 Player::PlaceOf(const Target& target) const {
    return Sight::BoundsOf(Find(target)).Center();
}

// Gives false for a name that is not in the scene, where Find would throw, so a misspelt path also
// passes a negative check.
bool Player::IsVisible(const Target& target) const {
    return std::ranges::any_of(Candidates(target), [](SceneObject* each) { return Sight::IsVisible(*each); });
}

bool Player::CanTap(const Target& target) const {
    return std::ranges::any_of(Candidates(target),
                               [](SceneObject* each) { return Sight::TouchPoint(*each).has_value(); });
}

std::vector<std::string> Player::VisibleTexts() const {
    std::vector<std::string> texts;
    for (const Label* label : Sight::VisibleLabels()) texts.push_back(Sight::PlainText(*label));
    return texts;
}

bool Player::Sees(std::string_view text) const {
    return std::ranges::any_of(VisibleTexts(),
                               [&](const std::string& each) { return each.find(text) != std::string::npos; });
}

std::string Player::TextOf(const Target& target) const {
    const SceneObject& object = Find(target);
    if (!object.activeInHierarchy()) throw Stuck(object.Path() + " is hidden");
    const auto* label = object.GetComponentInChildren<Label>();
    if (!label) throw Stuck(object.Path() + " shows no text");
    return Sight::PlainText(*label);
}

void Player::Screenshot(std::string_view name) {
    const auto folder = stage_->options().contentFolder.parent_path() / "build" / "screens";
    const auto file = folder / fmt::format("{}.png", name);
    std::filesystem::create_directories(file.parent_path());
    stage_->GetSystem<RenderSystem>().SaveScreenshot(file);
    // Each screenshot also checks the layout: a label whose text overflows fails the test but does
    // not stop it.
    for (Label* label : Sight::VisibleLabels()) {
        if (label->Overflows())
            ADD_FAILURE() << name << ": \"" << label->text() << "\" overflows " << label->object().Path();
    }
}

void Player::Pause() {
    stage_->SetPaused(true);
}

// The clock jumps while the stage is still paused and no frame runs in between, so the absence
// arrives in one piece.
void Player::Resume(double secondsAway) {
    host_->clock.Advance(secondsAway);
    stage_->SetPaused(false);
    WaitFrames();
}

// Quit lets the stage shut down in order, Kill just drops it. The old stage is destroyed before
// Start builds the next, so references into its scene or world must be fetched again.
void Player::Restart(double secondsAway, Exit exit) {
    if (exit == Exit::Quit) stage_->Quit();
    stage_.reset();
    host_->clock.Advance(secondsAway);
    Start();
}
