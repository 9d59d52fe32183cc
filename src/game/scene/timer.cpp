/*
 * Measures the time left until a moment on the game's clock, and writes it to a label while the
 * view is open.
 */
#include "game/scene/timer.h"

#include "game/main/game.h"

namespace VSK {

void TimerViewable::Describe(Type<TimerViewable>& type) {
    type.Base<Viewable>();
    type.Field("time", &TimerViewable::time);
}

TimerViewable::TimerViewable(const Context& scope, DateTime moment)
    : time([moment] { return moment; }), context(scope), game_(Game::Of(scope)) {}

TimerViewable::TimerViewable(const Context& scope, const State<DateTime>& moment)
    : time(moment), context(scope), game_(Game::Of(scope)) {}

TimeSpan TimerViewable::leftTime() const {
    return time.value() - game_.GetNow();
}

void TimerView::Describe(Type<TimerView>& type) {
    type.Base<ViewOf>();
    type.Field("text", &TimerView::text);
}

void TimerView::OnHostFrame() {
    // Rendering comes through here as well as each frame. Whole seconds are cut towards zero, so
    // 4.9 seconds left counts as 4.
    if (isOpen()) countdown_.Show(*text, viewable().leftTime());
}

void TimerView::OnEditorValidate() {
    if (!text) text = object().GetComponent<TextAdapter>();
    Require(text, "text");
}

}  // namespace VSK
