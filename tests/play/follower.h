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
    void LeavePage();
    void SellOrWait();
    /// A hint's words may cover other rows of a list than the target's, where the list leaves them no clear spot near
    /// the finger.
    void Note(const std::string& message, Engine::SceneObject& overlay, const Engine::SceneObject& target,
              bool mayCoverOtherRows = false);

    Player& player_;
    std::string screenshotFolder_;
};
