#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <string>

#include "engine/core/random.h"
#include "tests/play/player.h"

/// Plays without sense or patience. Most of its taps go to things that take taps, so that it gets deep into the pages.
class Monkey {
public:
    Monkey(Player& player, std::uint64_t seed) : player_(player), random_(seed) {}

    /// One tap, gesture, key, pause, restart, resize or jump of the clock.
    void Act();
    /// By the back key, and by taps where that does nothing. Throws Broken if there is no way.
    void GoHome();

    /// The last things it did, one a line.
    std::string Trail() const;
    /// The classes of the pages that it has had on top.
    const std::set<std::string>& pagesSeen() const { return pagesSeen_; }

private:
    struct Aim {
        Engine::Vec2 point;
        std::string name;
    };

    void Tap();
    void TapAnywhere();
    void TapTwice();
    void TapTwoThings();
    void TapAndGoBack();
    void Hold();
    void Drag();
    void Pinch();
    void Wheel();
    void LeaveFingerDown();
    void GoBack();
    void Wait();
    void Pause();
    void Restart();
    void Resize();
    void SetClock();

    Aim TakeAim();
    Engine::Vec2 AnyPoint();
    double AnySecondsAway();
    void Press(Engine::Vec2 point, int finger = 0);
    void Lift(Engine::Vec2 point, int finger = 0);
    void LiftRestingFinger();
    /// Some frames are drawn too.
    void RunFrame(double seconds);
    void RunFrame();
    bool IsHome() const;
    std::string TopPage() const;
    void Note(const std::string& deed);

    Player& player_;
    Engine::Random random_;
    std::optional<Engine::Vec2> restingFinger_;
    std::deque<std::string> trail_;
    std::set<std::string> pagesSeen_;
};
