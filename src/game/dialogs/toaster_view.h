#pragma once

#include "corvane/reactive/view.h"
#include "corvane/ui/ui_adapter.h"
#include "engine/core/gradient.h"
#include "game/dialogs/toaster.h"

namespace VSK {

class ToasterView final : public ViewOf<ToasterViewable> {
public:
    void OnHostFrame() override;
};

/// A place in the list of toasts. What is seen is its anchor, which glides after it as the list changes.
class ToastItemView final : public ViewOf<ToastItemViewable> {
public:
    static void Describe(Type<ToastItemView>& type);

    TextAdapter* text = nullptr;
    Gradient color;  ///< Over the toast's life.
    Handle<Transform> anchor;
    float speed = 5;
    float smooth = 8;

    void OnHostFrame() override;

private:
    void OnViewCreated() override { anchor->object().SetActive(false); }
    void OnViewOpen() override;
    void OnViewClose() override;
    void OnViewDestroyed() override;

    Task<> PlaceAfterLayout();
};

}  // namespace VSK
