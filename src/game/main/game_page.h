#pragma once

#include <memory>

#include "corvane/navigator/page.h"
#include "game/namespaces.h"

namespace VSK {

class Area;
class BuildeeCursorViewable;
class GameViewable;
class Slot;
class World;
class WorldViewable;

/// The root page, which shows the world. Every other page of the game lies below it in the page tree.
class GamePage final : public Page {
public:
    static void Describe(Type<GamePage>& type);

    explicit GamePage(GameViewable& screen);

    /// How a page reaches the world.
    static World& OfWorld(const Context& context) { return context.Require<GamePage>().shownWorld(); }

    GameViewable& game;
    std::shared_ptr<BuildeeCursorViewable> cursor;
    State<std::shared_ptr<WorldViewable>> world;
    Event<Slot&> onMoveToSlot;
    Event<Area&> onMoveToArea;

    World& shownWorld() const;

    /// These move the camera.
    void MoveToSlot(Slot& slot) const { onMoveToSlot.Raise(slot); }
    void MoveToArea(Area& area) const { onMoveToArea.Raise(area); }

    void OnContext() override;
};

}  // namespace VSK
