/*
 * Runs the wait as a task of the page's own context, then pops the page.
 */
#include "game/main/opening_page.h"

#include "game/main/game.h"

namespace VSK {

void OpeningPage::OnContext() {
    Page::OnContext();
    context().StartTask(PopAfter(Game::Of(context()).config().openingTime));
}

Task<> OpeningPage::PopAfter(double seconds) {
    co_await Seconds(seconds);
    PopPage();
}

}  // namespace VSK
