/*
 * Flattens the scene into one back-to-front list for drawing, and collects the colliders on the
 * way. Gather walks the hierarchy and records items, each in a unit, and scopes, which carry
 * opacity and clipping downwards. RefreshKeys then reads the current orders and depths, Sort
 * arranges the items, and Flatten replaces each item that stands for a unit by that unit's
 * members. Entries point into scopes_, so RefreshScopes can update them in place without a new
 * sort.
 */
#include "engine/render/draw_order.h"

#include <algorithm>
#include <tuple>

#include "engine/render/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace Engine {

void DrawOrder::Update(const Scene& scene) {
    const bool stale = IsStale(scene);
    if (stale) Gather(scene);
    // RefreshKeys stands first so that it is not skipped: freshly gathered items still have order
    // and depth 0, and Sort needs the real ones.
    if (RefreshKeys() || stale) Sort();
    RefreshScopes();
}

bool DrawOrder::IsStale(const Scene& scene) const {
    // Whether a nested canvas forms its own unit is decided during the walk, so a flipped
    // overrideSorting calls for a new one.
    return structureVersion_ != scene.structureVersion() || std::ranges::any_of(canvases_, [](const auto& gathered) {
               return gathered.canvas->overrideSorting != gathered.overrideSorting;
           });
}

void DrawOrder::Gather(const Scene& scene) {
    structureVersion_ = scene.structureVersion();
    unitCount_ = 1;
    items_.clear();
    canvases_.clear();
    colliders_.clear();
    // Scope 0 is the root, with full opacity and no clip. Likewise unit 0 is the scene, so new
    // units count from 1.
    scopes_.assign(1, {});
    for (const SceneObject& root : scene.roots()) Gather(root, {});
}

// The ancestry is passed by value: what Enter changes reaches this object's components and
// children, but not its siblings.
void DrawOrder::Gather(const SceneObject& object, Ancestry ancestry) {
    if (!object.activeInHierarchy()) return;
    Enter(object, ancestry);
    for (Component& component : object.components()) {
        if (!component.isLive() || &component == &object.transform()) continue;
        if (const auto* renderer = ComponentCast<Renderer>(&component)) {
            Add({.unit = ancestry.rendererUnit,
                 .transform = &object.transform(),
                 .orderField = &renderer->sortingOrder,
                 .renderer = renderer});
        } else if (auto* graphic = ComponentCast<Graphic>(&component)) {
            // A graphic needs a canvas above it or on its own object, no disabled canvas among
            // them, and a rect.
            if (!ancestry.inCanvas || ancestry.canvasHidden || !object.rect()) continue;
            Add({.unit = ancestry.graphicUnit, .scope = ancestry.scope, .graphic = graphic});
        } else if (auto* collider = ComponentCast<Collider>(&component)) {
            colliders_.push_back(collider);
        }
    }
    for (const SceneObject& child : object.children()) Gather(child, ancestry);
}

void DrawOrder::Enter(const SceneObject& object, Ancestry& ancestry) {
    if (const auto* group = object.GetComponent<SortingGroup>(); group && group->isLive()) {
        ancestry.rendererUnit = AddUnit(
            {.unit = ancestry.rendererUnit, .transform = &object.transform(), .orderField = &group->sortingOrder});
    }
    // The canvas precedes group and mask because its new scope ends clipping. In the other order
    // it would undo the mask on its own object.
    if (const auto* canvas = object.GetComponent<Canvas>()) EnterCanvas(*canvas, ancestry);
    if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->isLive()) {
        ancestry.scope = AddScope({.parent = ancestry.scope, .group = group});
    }
    if (const auto* mask = object.GetComponent<RectMask>(); mask && mask->isLive() && object.rect()) {
        ancestry.scope = AddScope({.parent = ancestry.scope, .mask = mask});
    }
}

void DrawOrder::EnterCanvas(const Canvas& canvas, Ancestry& ancestry) {
    canvases_.push_back({&canvas, canvas.overrideSorting});
    // Once set, this holds for everything below, even for nested canvases that are live
    // themselves.
    ancestry.canvasHidden |= !canvas.isLive();
    // Such a canvas keeps the outer unit and scope, so its graphics sort and clip as if it were
    // not there.
    if (ancestry.inCanvas && !canvas.overrideSorting) return;
    ancestry.inCanvas = true;
    // No unit is given, so the canvas sorts in the top one, even when it lies inside a sorting
    // group.
    ancestry.graphicUnit = AddUnit({.transform = &canvas.transform(), .canvas = &canvas});
    ancestry.scope = AddScope({.parent = ancestry.scope});
}

void DrawOrder::Add(Item item) {
    item.sequence = static_cast<int>(items_.size());
    items_.push_back(item);
}

int DrawOrder::AddUnit(Item item) {
    item.innerUnit = unitCount_++;
    Add(item);
    return item.innerUnit;
}

int DrawOrder::AddScope(const Scope& scope) {
    scopes_.push_back(scope);
    // A parent is always added before its children and has the lower index, which RefreshScopes
    // relies on.
    return static_cast<int>(scopes_.size()) - 1;
}

bool DrawOrder::RefreshKeys() {
    bool changed = false;
    for (Item& item : items_) {
        // Graphics keep order and depth 0, so within a canvas the sequence alone decides.
        if (item.graphic) continue;
        const int order = item.canvas ? item.canvas->sortingOrder() : *item.orderField;
        // Sorting by a NaN would be undefined.
        const float depth = std::isnan(item.transform->depth()) ? 0 : item.transform->depth();
        changed |= order != item.order || depth != item.depth;
        item.order = order;
        item.depth = depth;
    }
    return changed;
}

void DrawOrder::RefreshScopes() {
    // Runs front to back, so each parent is up to date before it is copied. A group of alpha 0.5
    // inside another of 0.5 ends at 0.25. The root is left out, being its own parent.
    for (Scope& scope : std::span(scopes_).subspan(1)) {
        Surroundings& own = scope.surroundings = scopes_[scope.parent].surroundings;
        if (scope.group) {
            own.alpha *= Clamp01(scope.group->alpha);
            own.blocksRaycasts &= scope.group->blocksRaycasts;
        } else if (scope.mask) {
            const Rect bounds = scope.mask->object().rect()->WorldBounds();
            own.clip = own.clip ? own.clip->Intersection(bounds) : bounds;
        } else {
            own.clip.reset();
        }
    }
}

void DrawOrder::Sort() {
    // The unit leads, so that members of one unit lie side by side. At equal order the greater
    // depth comes first, so depth 5 is drawn before depth 2. The sequence is unique and leaves no
    // ties, which keeps the result stable from frame to frame.
    const auto key = [](const Item& item) { return std::tuple(item.unit, item.order, -item.depth, item.sequence); };
    // Things move a little every frame, but seldom pass one another.
    if (!std::ranges::is_sorted(items_, {}, key)) std::ranges::sort(items_, {}, key);
    entries_.clear();
    Flatten(kTopUnit);
}

void DrawOrder::Flatten(int unit) {
    // The binary search depends on the items being sorted by unit. The recursion ends because an
    // inner unit always has a higher number than the one it sits in.
    for (const Item& item : std::ranges::equal_range(items_, unit, {}, &Item::unit)) {
        if (item.innerUnit != kNone) {
            Flatten(item.innerUnit);
        } else {
            entries_.push_back({item.renderer, item.graphic, &scopes_[item.scope].surroundings});
        }
    }
}

}  // namespace Engine
