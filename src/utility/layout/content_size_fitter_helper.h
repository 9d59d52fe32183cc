#pragma once

#include "engine/ui/layout.h"

/// A size fitter that lays itself out once more at the end of a frame in which its size changed.
class ContentSizeFitterHelper final : public Engine::ContentSizeFitter, public Engine::IRectSizeListener {
public:
    void ForceUpdate();

    void OnRectSizeChanged() override { StartTask(SettleAtEndOfFrame()); }

private:
    Engine::Task<> SettleAtEndOfFrame();
};
