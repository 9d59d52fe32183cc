/*
 * Rebuilds the layout of its own rect at once, or in a task that first waits for the end of the
 * frame.
 */
#include "utility/layout/content_size_fitter_helper.h"

void ContentSizeFitterHelper::ForceUpdate() {
    Engine::ForceRebuild(rect());
}

Engine::Task<> ContentSizeFitterHelper::SettleAtEndOfFrame() {
    co_await Engine::EndOfFrame();
    ForceUpdate();
}
