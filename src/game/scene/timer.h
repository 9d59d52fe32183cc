#pragma once

#include "corvane/reactive/view.h"
#include "corvane/scope/context.h"
#include "game/scene/countdown_text.h"

namespace VSK {

class Game;

/// A countdown to a moment on the game's clock.
class TimerViewable final : public Viewable {
public:
    static void Describe(Type<TimerViewable>& type);

    TimerViewable(const Context& scope, DateTime moment);
    /// Follows the state, which must outlast it.
    TimerViewable(const Context& scope, const State<DateTime>& moment);

    StateSelector<DateTime> time;
    const Context& context;

    /// Negative once the moment has passed.
    TimeSpan leftTime() const;

private:
    const Game& game_;
};

class TimerView final : public ViewOf<TimerViewable> {
public:
    static void Describe(Type<TimerView>& type);

    TextAdapter* text = nullptr;  ///< Defaults to the one on the same object.

    void OnHostFrame() override;
    void OnEditorValidate() override;

private:
    void OnRender() override { OnHostFrame(); }

    CountdownText countdown_;
};

}  // namespace VSK
