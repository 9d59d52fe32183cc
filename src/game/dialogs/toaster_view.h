#pragma once

#include "corvane/reactive/view.h"
#include "corvane/ui/ui_adapter.h"
#include "engine/core/gradient.h"
#include "game/dialogs/toaster.h"

namespace Engine {
class Graphic;
class RectTransform;
}  // namespace Engine

namespace VSK {

/// Over the home screen the toasts stand below the top bar; over any other page, at the foot of the screen, below the
/// dialogs, whose titles and first lines lie at the top.
class ToasterView final : public ViewOf<ToasterViewable> {
public:
    static void Describe(Type<ToasterView>& type);

    RectTransform* window = nullptr;  ///< What the toasts stand in; one that finds no room there shrinks away.
    RectTransform* overHome = nullptr;
    RectTransform* overPages = nullptr;

    void OnHostFrame() override;

private:
    const RectTransform* place_ = nullptr;
};

/// A place in the list of toasts. What is seen is its anchor, a plate that glides after it as the list changes.
class ToastItemView final : public ViewOf<ToastItemViewable> {
public:
    static void Describe(Type<ToastItemView>& type);

    TextAdapter* text = nullptr;
    Graphic* plate = nullptr;  ///< Fades with the text.
    Gradient color;            ///< Over the toast's life.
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
