/*
 * Extras that a call of the builder can attach to its view. The view sets the pointer to itself
 * and calls Apply after its state has been exchanged, and calls Clear before the next build's
 * extras apply or when it is pooled. Apply therefore has the last word over what the state showed.
 */
#pragma once

#include <functional>

#include "corvane/imui/view.h"
#include "engine/ui/layout.h"

namespace Corvane::ImUI {

// Overrides the builder's disabled for a single view. Clear has nothing to undo, since the flag is
// written anew whenever the panel's state is shown.
class VPDisabled final : public ViewParam {
public:
    explicit VPDisabled(bool disabled = true) : disabled_(disabled) {}

    void Apply() override {
        view->state().disabled = disabled_;
        // The state was already shown when Apply runs, so the widget has to be told again.
        view->LoadState();
    }
    void Clear() override {}

private:
    bool disabled_;
};

/// Tells the panel which view it has, and null when it has it no more.
class VPGetView final : public ViewParam {
public:
    explicit VPGetView(std::function<void(View*)> getView) : getView_(std::move(getView)) {}

    // If each build passes a new one for the same view, the panel hears null from the old one
    // first and then the view again.
    void Apply() override { getView_(view); }
    void Clear() override { getView_(nullptr); }

private:
    std::function<void(View*)> getView_;
};

/// Gives the view a LayoutElement, which several of these on one view share.
class VPLayoutElement : public ViewParam {
public:
    void Apply() override { element_ = view->object().GetOrAddComponent<Engine::LayoutElement>(); }
    void Clear() override {
        // Another one on the same view may have removed the shared element already.
        if (element_) element_->Remove();
    }

protected:
    Engine::Handle<Engine::LayoutElement> element_;
};

// The member to set is a template argument, so each alias below is a type of its own that differs
// in nothing else.
template <float Engine::LayoutElement::* Field>
class VPLayoutElementValue final : public VPLayoutElement {
public:
    explicit VPLayoutElementValue(float value) : value_(value) {}

    void Apply() override {
        // The base fetches the element that the next line writes to.
        VPLayoutElement::Apply();
        (*element_).*Field = value_;
    }

private:
    float value_;
};

using VPLayoutFlexibleWidth = VPLayoutElementValue<&Engine::LayoutElement::flexibleWidth>;
using VPLayoutFlexibleHeight = VPLayoutElementValue<&Engine::LayoutElement::flexibleHeight>;
using VPLayoutMinWidth = VPLayoutElementValue<&Engine::LayoutElement::minWidth>;
using VPLayoutMinHeight = VPLayoutElementValue<&Engine::LayoutElement::minHeight>;

}  // namespace Corvane::ImUI
