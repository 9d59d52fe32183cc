/*
 * Declares the slot cursor, its buttons and the faces drawn on them. A button is one general type
 * that pairs a face with an action, so a new kind of button needs a new face type and no new
 * button type. Faces are plain viewables, and each has a view type of its own. The cursor shares
 * ownership of its buttons but refers to slots, buildings and the world view without owning them.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "corvane/reactive/state_list.h"
#include "corvane/reactive/view.h"
#include "corvane/scope/context.h"
#include "game/namespaces.h"

namespace Engine {
class Sprite;
}

namespace VSK {

class Buildee;
class BuildeeCursorViewable;
class IUpgradable;
class SlotViewable;
class WorldView;

/// One button of the cursor.
class BuildeeCursorItemViewable final : public Viewable {
public:
    static void Describe(Type<BuildeeCursorItemViewable>& type);

    // Takes over both arguments by move. `onSelect` may be empty, as `Select` checks for that.
    BuildeeCursorItemViewable(std::shared_ptr<Viewable> face, std::function<void()> onSelect)
        : view(std::move(face)), action(std::move(onSelect)) {}

    std::shared_ptr<Viewable> view;  ///< Its face.
    std::function<void()> action;
    // Set by `AddItem`, so it is null until the button joins a cursor. It does not own the cursor.
    BuildeeCursorViewable* cursor = nullptr;

    void Select();
};

/// The row of buttons that floats over the selected slot.
class BuildeeCursorViewable final : public Viewable {
public:
    static void Describe(Type<BuildeeCursorViewable>& type);

    // Keeps a reference to `scope`, which must outlive the cursor.
    explicit BuildeeCursorViewable(const Context& scope);

    StateList<std::shared_ptr<BuildeeCursorItemViewable>> items;
    State<SlotViewable*> slot;  ///< Null while the cursor is hidden.
    // Declared after `slot` on purpose: it is built from that state, and members are initialised
    // in this order.
    StateSelector<bool> hasBuildee;
    const Context& context;  ///< The game page's.

    /// Also empties `items`.
    void SetSlot(SlotViewable* selected);
    void AddItem(const std::shared_ptr<BuildeeCursorItemViewable>& item);
    /// Replaces `items` with those of the building on the slot.
    void LoadBuildeeItems();
};

// The face for a building with levels; it shows the current level counted from 1.
class UpgradeCursorItemViewable final : public Viewable {
public:
    static void Describe(Type<UpgradeCursorItemViewable>& type);

    explicit UpgradeCursorItemViewable(IUpgradable& shown);

    IUpgradable& upgradable;
    StateSelector<std::string> level;
};

// The face for a building without levels. The icon is read once from the config.
class OpenCursorItemViewable final : public Viewable {
public:
    static void Describe(Type<OpenCursorItemViewable>& type);

    explicit OpenCursorItemViewable(Buildee& shown);

    Buildee& buildee;
    const Sprite* icon;
};

// These three carry no data; their type alone tells one face from another.
class MoveCursorItemViewable final : public Viewable {};
class StoreCursorItemViewable final : public Viewable {};
class ConfirmCursorItemViewable final : public Viewable {};

class BuildeeCursorView final : public ViewOf<BuildeeCursorViewable> {
public:
    static void Describe(Type<BuildeeCursorView>& type);

    // Must be set in the scene data, since the field is described as required and `OnRender` uses
    // it unchecked.
    WorldView* world = nullptr;

private:
    void OnRender() override;
};

class BuildeeCursorItemView final : public ViewOf<BuildeeCursorItemViewable> {};
class UpgradeCursorItemView final : public ViewOf<UpgradeCursorItemViewable> {};
class OpenCursorItemView final : public ViewOf<OpenCursorItemViewable> {};
class MoveCursorItemView final : public ViewOf<MoveCursorItemViewable> {};
class StoreCursorItemView final : public ViewOf<StoreCursorItemViewable> {};
class ConfirmCursorItemView final : public ViewOf<ConfirmCursorItemViewable> {};

}  // namespace VSK
