#pragma once

#include <memory>
#include <string>

#include "corvane/navigator/page_view.h"
#include "game/namespaces.h"

namespace Engine {
class Sprite;
}

namespace VSK {

class Buildee;
class StoragePage;
class World;

/// One building in storage.
class StorageItemViewable final : public Viewable {
public:
    static void Describe(Type<StorageItemViewable>& type);

    StorageItemViewable(StoragePage& owner, Buildee& shown);

    StoragePage& page;
    Context& context;  ///< The page's.
    Buildee& buildee;
    std::string name;  ///< A text key.
    const Sprite* icon;
    bool placed;
    bool notPlaced;

    /// Opens the building's own page.
    void Select();
    /// On a free slot, or else in a newly unlocked area; with neither, it stays and the player is told.
    void Place();
};

/// The buildings that stood on no slot when it was opened.
class StoragePage final : public Page {
public:
    static void Describe(Type<StoragePage>& type);

    explicit StoragePage(World& shown) : world(shown) {}

    World& world;
    StateList<std::shared_ptr<StorageItemViewable>> items;
    bool empty = true;  ///< Nothing was in storage when it was opened.

    void Back() { PopPage(); }

    void OnContext() override;
};

class StorageItemView final : public ViewOf<StorageItemViewable> {};

class StoragePageView final : public PageViewOf<StoragePage> {};

}  // namespace VSK
