#pragma once

#include <string>

#include "corvane/imui/view.h"
#include "engine/scene/stage.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "tests/play/player.h"

/// The widget of the immediate-mode control with this label.
inline Engine::SceneObject& Control(const Player& player, const std::string& label) {
    for (const auto* view : player.stage().scene().FindComponents<Corvane::ImUI::View>()) {
        const auto* text = view->object().GetComponentInChildren<Engine::Label>();
        if (view->selectable && text->text() == label) return view->selectable->object();
    }
    throw Player::Stuck("There is no control '" + label + "'");
}

inline void Press(Player& player, const std::string& label) {
    player.Tap(Control(player, label));
    player.WaitFrames();
}

/// Drags a slider to its upper or its lower end.
inline void SlideToEnd(Player& player, const std::string& label, bool upper) {
    player.Drag(Control(player, label), {upper ? 200 : -200, 0});
    player.WaitFrames();
}
