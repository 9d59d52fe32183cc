#pragma once

#include <functional>
#include <set>
#include <string>

#include "tests/play/player.h"

/// Plays by obeying the screen: it taps Next and wherever the finger points, and otherwise only leaves pages, sells
/// cups and waits. It checks how each message is laid out, and takes a screenshot of it.
class Follower {
public:
    Follower(Player& player, std::string screenshotFolder);

    /// The text keys of the messages so far.
    std::set<std::string> seen;

    void PlayUntil(const std::function<bool()>& goal);
    void PlayUntilSeen(const std::string& message);

private:
    void Act();
    void ReadStep();
    void FollowHint();
    /// After a tap where the finger of a hint or the next button of a step is: the step must be done within a moment.
    /// The finger leaves the middle of what it points at in sight, and the step's next button stands over no other.
    void ExpectClearPointing(const std::string& message, const Engine::SceneObject& finger,
                             const Engine::SceneObject& target, const Engine::SceneObject* next);
    void ExpectDone(const std::string& message, const std::function<bool()>& done);
    void LeavePage();
    void SellOrWait();
    /// A hint's words may cover other rows of a list than the target's, where the list leaves them no clear spot near
    /// the finger.
    void Note(const std::string& message, Engine::SceneObject& overlay, const Engine::SceneObject& target,
              bool mayCoverOtherRows = false);

    Player& player_;
    std::string screenshotFolder_;
};
