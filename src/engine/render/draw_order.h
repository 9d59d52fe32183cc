#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

class Canvas;
class CanvasGroup;
class Collider;
class Graphic;
class RectMask;
class Renderer;
class Scene;
class SceneObject;
class Transform;

/// The scene's live renderers and graphics from back to front. The hierarchy is walked only when its structure has
/// changed, and sorted only when an order or a depth has.
class DrawOrder {
public:
    /// What a graphic inherits from the groups and masks above it.
    struct Surroundings {
        float alpha = 1;
        bool blocksRaycasts = true;
        std::optional<Rect> clip;  ///< In the world.
    };

    /// A renderer or a graphic.
    struct Entry {
        const Renderer* renderer = nullptr;
        Graphic* graphic = nullptr;
        const Surroundings* surroundings = nullptr;
    };

    /// What the accessors answer holds until the scene next changes.
    void Update(const Scene& scene);

    std::span<const Entry> entries() const { return entries_; }
    /// In hierarchy order.
    std::span<Collider* const> colliders() const { return colliders_; }

private:
    static constexpr int kNone = -1;
    static constexpr int kTopUnit = 0;

    /// A member of a unit. A unit is what sorts as one: the scene, a sorting group or a canvas.
    struct Item {
        int unit = kTopUnit;
        int order = 0;
        float depth = 0;
        int sequence = 0;
        int innerUnit = kNone;  ///< The unit that this item stands for.
        int scope = 0;
        const Transform* transform = nullptr;
        const int* orderField = nullptr;
        const Canvas* canvas = nullptr;
        const Renderer* renderer = nullptr;
        Graphic* graphic = nullptr;
    };

    /// A place where the surroundings change. One with neither a group nor a mask ends all clipping.
    struct Scope {
        int parent = 0;
        const CanvasGroup* group = nullptr;
        const RectMask* mask = nullptr;
        Surroundings surroundings;
    };

    /// What the walk knows of an object's ancestors.
    struct Ancestry {
        int rendererUnit = kTopUnit;
        int graphicUnit = kNone;
        int scope = 0;
        bool inCanvas = false;
        bool canvasHidden = false;
    };

    struct GatheredCanvas {
        const Canvas* canvas;
        bool overrideSorting;
    };

    bool IsStale(const Scene& scene) const;
    void Gather(const Scene& scene);
    void Gather(const SceneObject& object, Ancestry ancestry);
    void Enter(const SceneObject& object, Ancestry& ancestry);
    void EnterCanvas(const Canvas& canvas, Ancestry& ancestry);
    void Add(Item item);
    int AddUnit(Item item);
    int AddScope(const Scope& scope);
    /// Answers whether any changed.
    bool RefreshKeys();
    void RefreshScopes();
    void Sort();
    void Flatten(int unit);

    std::uint64_t structureVersion_ = 0;
    int unitCount_ = 0;
    std::vector<Item> items_;
    std::vector<Scope> scopes_;
    std::vector<GatheredCanvas> canvases_;
    std::vector<Collider*> colliders_;
    std::vector<Entry> entries_;
};

}  // namespace Engine
