#pragma once

#include "engine/scene/stage.h"
#include "game/main/game.h"
#include "game/main/main.h"
#include "game/world/world.h"
#include "tests/play/player.h"

/// The model behind what the player sees, for a journey to prepare and to check.
inline VSK::Game& GameOf(const Player& player) {
    return *player.stage().scene().FindComponent<VSK::Main>()->game;
}

inline VSK::World& WorldOf(const Player& player) {
    return *GameOf(player).worlds.front();
}
