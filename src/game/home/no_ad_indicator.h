/*
 * Pairs a model of the no-ads benefit and its timer with the view that displays them.
 */
#pragma once

#include <memory>

#include "corvane/reactive/view.h"
#include "game/namespaces.h"

namespace VSK {

class NoAd;
class TimerView;
class TimerViewable;

/// Tells whether the no-ads benefit runs, and for how much longer.
class NoAdViewable final : public Viewable {
public:
    explicit NoAdViewable(NoAd& shown);

    // Must stay declared before the timer, whose initializer reads it, as members are initialized
    // in order of declaration.
    NoAd& noAd;
    const std::shared_ptr<TimerViewable> timer;
};

class NoAdView final : public ViewOf<NoAdViewable> {
public:
    static void Describe(Type<NoAdView>& type);

    SceneObject* isNoAd = nullptr;
    SceneObject* isNotNoAd = nullptr;
    TimerView* timer = nullptr;

    void OnHostFrame() override;
    void OnEditorValidate() override;

private:
    void OnViewOpen() override;
    // A render applies the state at once, without waiting for the next frame.
    void OnRender() override { OnHostFrame(); }
};

}  // namespace VSK
