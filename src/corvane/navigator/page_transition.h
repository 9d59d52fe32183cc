#pragma once

#include "corvane/reactive/view.h"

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

}  // namespace Corvane
