/*
 * Plays the game through random input, posted to the stage as a platform would post it. Act draws
 * a habit by weight, and most habits take an aim, note the deed in the trail, post pointer or key
 * events and run frames on a manual clock. The same random generator decides every choice, down to
 * frame times and which frames are drawn, so adding or moving a draw changes all that follows for
 * a given seed. GoHome undoes the lasting oddities and then works its way back to the home page.
 */
#include "tests/stress/monkey.h"

#include <array>
#include <numeric>

#include <fmt/format.h>

#include "engine/render/collider.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/ui/input_system.h"
#include "game/main/game_viewable.h"
#include "platform/headless_host.h"
#include "tests/play/garden.h"
#include "tests/play/sight.h"
#include "tests/stress/invariants.h"

using namespace Engine;

namespace {

constexpr std::size_t kTrailLength = 25;
// Apart from 0 and 1, which taps and pinches use, so these can go on while the finger rests.
constexpr int kRestingFinger = 2;
constexpr int kFramesPerDrawnFrame = 50;
constexpr int kMostTriesToGoHome = 200;
/// A page that ignores the back key for this many presses in a row is tapped instead.
constexpr int kPressesPerTap = 4;

// The repeated value makes a sixtieth of a second twice as likely as either of the others.
constexpr std::array kFrameTimes{1.0 / 60, 1.0 / 60, 1.0 / 30, 0.1};
// From no time at all to 3650 days.
constexpr std::array kSecondsAway{0.0, 2.0, 90.0, 3600.0, 86'400.0, 40 * 86'400.0, 3650 * 86'400.0};
// The first size is the one that GoHome goes back to. It is listed twice, so it comes up in 2 of 8
// resizes.
constexpr std::array<Vec2i, 8> kWindowSizes{
    {{540, 960}, {540, 960}, {540, 1260}, {720, 960}, {1080, 1920}, {1920, 1080}, {64, 64}, {64, 2000}}};

// The list must not be empty. The result refers into it and must not outlive it.
template <class List>
const auto& AnyOf(const List& list, Random& random) {
    return list[random.Range(0, static_cast<int>(list.size()))];
}

// Takes a point on the screen and converts it, as the events carry window coordinates.
Platform::Pointer Finger(int id, Vec2 point) {
    return {id, Platform::PointerKind::Touch, Screen::ToWindow(point)};
}

/// Where a press on the middle of the object goes to it. Far quicker than Sight::TouchPoint.
std::optional<Vec2> ReachedMiddle(const SceneObject& object) {
    const Vec2 middle = Sight::BoundsOf(object).Center();
    if (!Rect{Vec2(0), Vec2(Screen::Size())}.Contains(middle)) return std::nullopt;
    const SceneObject* hit = InputSystem::Current().InterfaceAt(middle);
    // An interface object is reached if the topmost hit is the object itself or something inside
    // it. An object of the world is reached if no interface lies over it, or one that handles
    // pointer moves.
    const bool reached = object.rect() ? hit && hit->IsSelfOrDescendantOf(object)
                                       : !hit || hit->GetEnabledComponent<IPointerMoveHandler>();
    return reached ? std::optional(middle) : std::nullopt;
}

}  // namespace

void Monkey::Act() {
    struct Habit {
        int weight;
        void (Monkey::*act)();
    };
    static constexpr std::array<Habit, 16> kHabits{{
        {1200, &Monkey::Tap},
        {120, &Monkey::TapAnywhere},
        {100, &Monkey::TapTwice},
        {80, &Monkey::TapTwoThings},
        {30, &Monkey::TapAndGoBack},
        {20, &Monkey::Hold},
        {160, &Monkey::Drag},
        {40, &Monkey::Pinch},
        {30, &Monkey::Wheel},
        {20, &Monkey::LeaveFingerDown},
        {80, &Monkey::GoBack},
        {60, &Monkey::Wait},
        {20, &Monkey::Pause},
        {1, &Monkey::Restart},
        {10, &Monkey::Resize},
        {10, &Monkey::SetClock},
    }};
    // The weights add up to 1981, so the lot is 0 to 1980 and a restart comes about once in 1981
    // inputs.
    int lot = random_.Range(0, std::transform_reduce(kHabits.begin(), kHabits.end(), 0, std::plus{},
                                                     [](const Habit& habit) { return habit.weight; }));
    // Each habit takes its weight off the lot, and the one that brings it below zero is chosen. A
    // lot of 1250 leaves 50 after Tap and -70 after TapAnywhere, which is the one. As the lot is
    // less than the sum, one is always found.
    const auto habit = std::ranges::find_if(kHabits, [&](const Habit& each) { return (lot -= each.weight) < 0; });
    (this->*habit->act)();
    pagesSeen_.insert(TopPage());
}

void Monkey::GoHome() {
    // The resting finger and an odd window size go first, so that neither stands in the way home.
    LiftRestingFinger();
    player_.host().nullGpu.Resize(kWindowSizes.front());
    RunFrame();
    for (int tries = 1; !IsHome(); ++tries) {
        if (tries > kMostTriesToGoHome) throw Broken("There is no way home from " + TopPage());
        // Tries 1 to 3 press the back key and try 4 taps. If home is on top but not yet tappable,
        // the other tries only let time pass.
        if (tries % kPressesPerTap == 0) {
            Tap();
        } else if (!GameOf(player_).viewable->IsHomeOnTop()) {
            GoBack();
        }
        RunFrame(0.25);
    }
}

std::string Monkey::Trail() const {
    return fmt::format("{}", fmt::join(trail_, "\n"));
}

void Monkey::Tap() {
    const Aim aim = TakeAim();
    // Noted before the input is posted: the trail then names the page where the deed began, and
    // holds it even if the frame throws.
    Note("tap " + aim.name);
    // Press and lift fall into separate frames here, while TapAnywhere has both in one.
    Press(aim.point);
    RunFrame();
    Lift(aim.point);
    RunFrame();
}

void Monkey::TapAnywhere() {
    const Vec2 point = AnyPoint();
    Note(fmt::format("tap at {}, {}", point.x, point.y));
    Press(point);
    Lift(point);
    RunFrame();
}

/// Both within one frame, so that the second lands before any view has caught up with the first.
void Monkey::TapTwice() {
    const Aim aim = TakeAim();
    Note("tap twice " + aim.name);
    for (int i = 0; i < 2; ++i) {
        Press(aim.point);
        Lift(aim.point);
    }
    RunFrame();
}

void Monkey::TapTwoThings() {
    const Aim first = TakeAim();
    // Chosen before anything is pressed, so both can be the same object.
    const Aim second = TakeAim();
    Note(fmt::format("tap both {} and {}", first.name, second.name));
    Press(first.point, 0);
    Press(second.point, 1);
    RunFrame();
    Lift(first.point, 0);
    // Half the time the fingers lift in different frames.
    if (random_.Range(0, 2) == 0) RunFrame();
    Lift(second.point, 1);
    RunFrame();
}

void Monkey::TapAndGoBack() {
    const Aim aim = TakeAim();
    Note("go back while tapping " + aim.name);
    Press(aim.point);
    Lift(aim.point);
    // GoBack runs the first frame after the tap, so the key arrives together with it.
    GoBack();
}

void Monkey::Hold() {
    const Aim aim = TakeAim();
    Note("hold " + aim.name);
    Press(aim.point);
    // 2 to 7 frames, which is 0.5 to 1.75 seconds.
    for (int frames = random_.Range(2, 8); frames > 0; --frames) RunFrame(0.25);
    Lift(aim.point);
    RunFrame();
}

void Monkey::Drag() {
    const Aim aim = TakeAim();
    const Vec2 end = AnyPoint();
    Note(fmt::format("drag {} to {}, {}", aim.name, end.x, end.y));
    Press(aim.point);
    // Moves in two steps, with a frame before each. A drag from x = 100 to 200 passes 130. The
    // lift shares a frame with the last move.
    for (const float share : {0.3f, 1.0f}) {
        RunFrame();
        player_.stage().Post(Platform::PointerMove{Finger(0, Lerp(aim.point, end, share))});
    }
    Lift(end);
    RunFrame();
}

void Monkey::Pinch() {
    Note("pinch");
    const std::array starts{AnyPoint(), AnyPoint()};
    // The fingers may meet.
    const std::array ends{starts[0], random_.Range(0, 4) == 0 ? starts[0] : AnyPoint()};
    for (const int finger : {0, 1}) Press(starts[finger], finger);
    RunFrame();
    for (const int finger : {0, 1}) player_.stage().Post(Platform::PointerMove{Finger(finger, ends[finger])});
    RunFrame();
    for (const int finger : {0, 1}) Lift(ends[finger], finger);
    RunFrame();
}

void Monkey::Wheel() {
    Note("turn the wheel");
    player_.stage().Post(Platform::Wheel{{0, random_.Range(-20.0f, 20.0f)}, Screen::ToWindow(AnyPoint())});
    RunFrame();
}

/// It lifts many inputs later, when what it pressed may be long gone.
void Monkey::LeaveFingerDown() {
    // Works as a switch: the next time this habit is drawn, it lifts the finger.
    if (restingFinger_) {
        LiftRestingFinger();
    } else {
        const Aim aim = TakeAim();
        Note("rest a finger on " + aim.name);
        restingFinger_ = aim.point;
        Press(aim.point, kRestingFinger);
    }
    RunFrame();
}

void Monkey::GoBack() {
    Note("go back");
    player_.stage().Post(Platform::KeyDown{.key = Platform::Key::Escape});
    player_.stage().Post(Platform::KeyUp{Platform::Key::Escape});
    RunFrame();
}

void Monkey::Wait() {
    Note("wait");
    for (int frames = random_.Range(1, 8); frames > 0; --frames) RunFrame(0.3);
}

void Monkey::Pause() {
    const double seconds = AnySecondsAway();
    Note(fmt::format("pause for {} s", seconds));
    player_.Pause();
    player_.Resume(seconds);
}

void Monkey::Restart() {
    const double seconds = AnySecondsAway();
    const bool killed = random_.Range(0, 2) == 0;
    Note(fmt::format("{} and come back after {} s", killed ? "kill" : "quit", seconds));
    // Forgotten without a lift, since the press belonged to the game that is about to end.
    restingFinger_.reset();
    player_.Restart(seconds, killed ? Player::Exit::Kill : Player::Exit::Quit);
    // Checked right here, because a later CheckGarden clears the warnings of this load.
    CheckNothingWasMended(player_);
}

void Monkey::Resize() {
    const Vec2i size = AnyOf(kWindowSizes, random_);
    Note(fmt::format("resize to {}x{}", size.x, size.y));
    // The surface changes before the event that tells the game of it.
    player_.host().nullGpu.Resize(size);
    player_.stage().Post(Platform::Resize{size});
    RunFrame();
}

void Monkey::SetClock() {
    // Half of the jumps go back in time.
    const double seconds = AnySecondsAway() * (random_.Range(0, 2) == 0 ? 1 : -1);
    Note(fmt::format("move the clock by {} s", seconds));
    Platform::ManualClock& clock = player_.host().clock;
    clock.SetUtcNow(clock.UtcNow() + std::chrono::seconds(static_cast<std::int64_t>(seconds)));
    // From -12 to +14 hours, as the upper end is left out.
    clock.localOffset = std::chrono::hours(random_.Range(-12, 15));
    RunFrame();
}

// Collects what can take a press: interface objects with a pointer-down handler and world objects
// with a collider, both enabled and active. If none of them can be reached, it aims at any point.
Monkey::Aim Monkey::TakeAim() {
    std::vector<SceneObject*> takers;
    player_.stage().scene().Visit(Inactive::Skip, [&](SceneObject& object) {
        if (object.rect() ? !!object.GetEnabledComponent<IPointerDownHandler>()
                          : !!object.GetEnabledComponent<Collider>())
            takers.push_back(&object);
    });
    while (!takers.empty()) {
        // Draws without putting back: a random candidate is swapped to the end, tried there and
        // dropped if something covers it. The loop thus ends, and tests no more objects than it
        // has to.
        std::swap(takers[random_.Range(0, static_cast<int>(takers.size()))], takers.back());
        // The path is copied now, as the object may be gone by the time the trail is read.
        if (const auto point = ReachedMiddle(*takers.back())) return {*point, takers.back()->Path()};
        takers.pop_back();
    }
    return {AnyPoint(), "nothing"};
}

/// Now and then a little outside the screen.
Vec2 Monkey::AnyPoint() {
    // On a screen 540 wide, x runs from -27 to 567.
    return Vec2(Screen::Size()) * Vec2{random_.Range(-0.05f, 1.05f), random_.Range(-0.05f, 1.05f)};
}

double Monkey::AnySecondsAway() {
    return AnyOf(kSecondsAway, random_);
}

void Monkey::Press(Vec2 point, int finger) {
    player_.stage().Post(Platform::PointerDown{Finger(finger, point)});
}

void Monkey::Lift(Vec2 point, int finger) {
    player_.stage().Post(Platform::PointerUp{Finger(finger, point)});
}

void Monkey::LiftRestingFinger() {
    if (!restingFinger_) return;
    Note("lift the resting finger");
    // Empties the field as it lifts, so the finger cannot be lifted twice. The frame is left to
    // the caller.
    Lift(*std::exchange(restingFinger_, std::nullopt), kRestingFinger);
}

void Monkey::RunFrame(double seconds) {
    // Decided anew for each frame, about one in 50.
    RenderSystem::Current().drawing = random_.Range(0, kFramesPerDrawnFrame) == 0;
    player_.host().clock.Advance(seconds);
    player_.stage().Frame();
}

void Monkey::RunFrame() {
    RunFrame(AnyOf(kFrameTimes, random_));
}

bool Monkey::IsHome() const {
    // Home may be the top page and still be covered, so its settings button must take a tap as
    // well.
    return GameOf(player_).viewable->IsHomeOnTop() && player_.CanTap("OpenSettings");
}

std::string Monkey::TopPage() const {
    // Needs at least one open page, as back() on an empty list is undefined.
    const Corvane::Page& page = *GameOf(player_).viewable->navigator->openPages.value().back();
    return ClassName(typeid(page));
}

void Monkey::Note(const std::string& deed) {
    // Drops the oldest entry at the limit, so the trail holds the last 25 deeds.
    if (trail_.size() == kTrailLength) trail_.pop_front();
    trail_.push_back(fmt::format("{}: {}", TopPage(), deed));
}
