#pragma once

#include "engine/content/content.h"
#include "game/main/game.h"
#include "game/tutorial/tutorial.h"

/// Takes the start cutscene and the tutorials out of the loaded content, for a test that is about something else.
inline void RemoveGuidance(Engine::Content& content) {
    content.Load<VSK::GameConfig>("config/game").startCutscene = nullptr;
    content.Load<VSK::TutorialManagerConfig>("config/tutorials").tutorials.clear();
}
