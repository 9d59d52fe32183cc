#pragma once

#include <functional>
#include <optional>
#include <string>

#include "corvane/reactive/view.h"
#include "engine/core/curve.h"
#include "engine/ui/pointer_events.h"
#include "game/namespaces.h"

namespace Engine {
class ScrollView;
class Sprite;
}  // namespace Engine

namespace VSK {
class PlantConfig;
}

namespace VSK::Pages::LabPage {

class DragAndDropItems;

/// The card of a kind of plant that can go into the mix.
class PlantItemViewable final : public Viewable {
public:
    static void Describe(Type<PlantItemViewable>& type);

    PlantItemViewable(const PlantConfig& shown, std::function<void(PlantItemViewable&)> action);

    std::string name;
    const Sprite* icon;
    const PlantConfig& plant;
    std::function<void(PlantItemViewable&)> onClick;

    void Select() { onClick(*this); }
};

/// Holds a place in a list. The card itself, `anchor`, stands outside the list's layout and glides to that place.
class PlantItemView final : public ViewOf<PlantItemViewable> {
public:
    static void Describe(Type<PlantItemView>& type);

    Transform* anchor = nullptr;
    DragAndDropItems* dragAndDropItems = nullptr;  ///< Without one, the card can only be tapped.
    Curve curve;                                   ///< How far a flight has come, over seconds.
    float lerpSpeed = 20;

    void FlyFrom(Vec3 position);

    void OnHostFrame() override;

private:
    void OnViewOpen() override;
    void OnViewClose() override;

    Vec3 startPosition_{0};
    std::optional<double> startTime_;
};

/// Lets a card be dragged out of its list, which goes on scrolling, and selects it when it is dropped above `point`.
class DragAndDropItems final : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    static void Describe(Type<DragAndDropItems>& type);

    Transform* point = nullptr;
    PlantItemView* view = nullptr;
    ScrollView* scrollRect = nullptr;
    bool isDragging = false;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnHostDisable() override { isDragging = false; }
};

}  // namespace VSK::Pages::LabPage
