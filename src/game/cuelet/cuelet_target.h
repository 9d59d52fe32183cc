#pragma once

#include <string>
#include <string_view>

#include "corvane/reactive/view.h"
#include "engine/scene/scene_object.h"
#include "game/namespaces.h"

namespace Engine {
class Canvas;
}

namespace VSK {

/// A place that a hint can point at. The pointer is turned as this object is.
class CueletTarget final : public Component {
public:
    static void Describe(Type<CueletTarget>& type);

    std::string key;
    SceneObject* data = nullptr;  ///< The object of the view that it belongs to; by default the nearest above.
    Handle<Canvas> canvas;        ///< Only while it is raised.

    bool IsKey(std::string_view wanted) const { return key == wanted; }

    /// Whether `data` carries an open view of class `T`, whose view model the predicate accepts.
    template <std::derived_from<View> T>
    bool IsData(auto predicate) const {
        const T* view = data ? data->GetComponent<T>() : nullptr;
        return view && view->isOpen() && predicate(view->viewable());
    }

    void BringToTop();
    void BringToBack();

    void OnHostEnable() override;
    void OnHostDisable() override;
    void OnEditorValidate() override;
};

/// Marks what only passes by, such as a walking gnome, a sale's rising amount or a cup on its way to the shelf: a
/// hint's message may cover it while it passes.
class Passerby final : public Component {
public:
    static void Describe(Type<Passerby>& type);

    bool passing = true;

    /// Whether the object, or one that it lies in, passes by now.
    static bool IsPassing(const SceneObject& object);
};

}  // namespace VSK
