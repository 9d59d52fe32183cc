#include "game/scene/timer.h"

#include "game/main/game.h"

namespace VSK {

void TimerViewable::Describe(Type<TimerViewable>& type) {
    type.Base<Viewable>();
    type.Field("time", &TimerViewable::time);
}

TimerViewable::TimerViewable(const Context& context, DateTime moment)
    : time([moment] { return moment; }), game_(Game::Of(context)) {}

TimerViewable::TimerViewable(const Context& context, const State<DateTime>& moment)
    : time(moment), game_(Game::Of(context)) {}

TimeSpan TimerViewable::leftTime() const {
    return time.value() - game_.GetNow();
}

void TimerView::Describe(Type<TimerView>& type) {
    type.Base<ViewOf>();
    type.Field("text", &TimerView::text);
}

void TimerView::OnHostFrame() {
    if (isOpen()) countdown_.Show(*text, viewable().leftTime());
}

void TimerView::OnEditorValidate() {
    if (!text) text = object().GetComponent<TextAdapter>();
    Require(text, "text");
}

}  // namespace VSK
