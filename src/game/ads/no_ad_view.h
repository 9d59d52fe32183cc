/*
 * Pairs a viewable that holds the benefit and its timer with a view that shows one of two objects
 * for it.
 */
#pragma once

#include <memory>

#include "corvane/members/scene_members.h"
#include "corvane/reactive/view.h"
#include "corvane/scope/context.h"
#include "game/namespaces.h"

namespace VSK {

class NoAd;
class TimerViewable;

/// The time that is left without ads.
class NoAdViewable final : public Viewable {
public:
    static void Describe(Type<NoAdViewable>& type);

    NoAdViewable(const Context& context, NoAd& shown);

    Handle<NoAd> noAd;
    std::shared_ptr<TimerViewable> timer;
};

class NoAdView final : public ViewOf<NoAdViewable> {
public:
    static void Describe(Type<NoAdView>& type);

    SceneObjectMember isNoAd;
    SceneObjectMember isNotNoAd;

    void OnHostFrame() override;

private:
    // A render runs the frame check at once, so the objects are right without waiting for the next
    // frame.
    void OnRender() override { OnHostFrame(); }
};

}  // namespace VSK
