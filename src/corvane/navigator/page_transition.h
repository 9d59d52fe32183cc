#pragma once

#include "corvane/reactive/view.h"

namespace Engine {
class AnimationClip;
}

namespace Corvane {

/// Animates a page view in and out. Its waits end at once when its own object is deactivated or destroyed.
class PageTransition : public Engine::Component {
public:
    virtual Engine::Task<> Open(Engine::Handle<View> view) = 0;
    virtual Engine::Task<> Close(Engine::Handle<View> view) = 0;

protected:
    Engine::Wait Wait(double seconds) const;
};

class EmptyPageTransition final : public PageTransition {
public:
    Engine::Task<> Open(Engine::Handle<View> /*view*/) override { co_return; }
    Engine::Task<> Close(Engine::Handle<View> /*view*/) override { co_return; }
};

/// Hides a page for the frame in which it opens, and keeps a closing one on screen for a while.
class DelayPageTransition final : public PageTransition {
public:
    static void Describe(Engine::Type<DelayPageTransition>& type);

    /// In seconds.
    float open = 0;
    float close = 0;

    Engine::Task<> Open(Engine::Handle<View> view) override;
    Engine::Task<> Close(Engine::Handle<View> view) override;
};

/// Plays a clip on the page. The `open` clip must bring the page's canvas group, if it has one, back from alpha 0.
class AnimationPageTransition final : public PageTransition {
public:
    static void Describe(Engine::Type<AnimationPageTransition>& type);

    const Engine::AnimationClip* open = nullptr;
    const Engine::AnimationClip* close = nullptr;

    Engine::Task<> Open(Engine::Handle<View> view) override;
    Engine::Task<> Close(Engine::Handle<View> view) override;
    /// In place of whatever the view was playing.
    static void PlayAnimation(const View& view, const Engine::AnimationClip& clip);
};

}  // namespace Corvane
