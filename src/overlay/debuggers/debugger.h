#pragma once

#include <string>

#include "corvane/imui/imui_builder.h"
#include "game/namespaces.h"

namespace VSK {

class Game;
class Main;
class World;

namespace DebugOverlay {

class DebuggerTab;

/// On a registered Debugger class: the tab makes one, and lists it by `order`.
struct DebuggerAttribute : Mark {
    explicit DebuggerAttribute(int sortKey = 0) : order(sortKey) {}
    int order;
};

/// A section of the debugger tab, which draws its own controls.
class Debugger : public Object {
public:
    DebuggerTab* manager = nullptr;
    int id = 0;
    int order = 0;

    virtual std::string name() const = 0;
    virtual void Setup() {}
    virtual void OnUI(ImUI::ImUIBuilder& ui) = 0;

    void _Setup(DebuggerTab& tab, int givenId);
    /// Hides the overlay's panel.
    void CloseDebugger() const;
};

}  // namespace DebugOverlay

/// A debugger of the running game, which it looks up at every use, since a reset replaces it.
class BaseDebugger : public DebugOverlay::Debugger {
public:
    /// Null in a scene without one.
    Main* main() const;
    /// False until the clock is first set; `game` and `world` need it to be true.
    bool hasGame() const;
    Game& game() const;
    /// The one on screen.
    World& world() const;

    void OnUI(ImUI::ImUIBuilder& ui) final;

protected:
    /// Has the tab list the class.
    template <class T>
    static void DescribeAs(Type<T>& type, int sortKey = 0) {
        type.template Base<BaseDebugger>();
        type.Mark(DebugOverlay::DebuggerAttribute(sortKey));
    }

    /// Called only while there is a game.
    virtual void DrawControls(ImUI::ImUIBuilder& ui) = 0;

private:
    mutable Handle<Main> main_;
};

}  // namespace VSK
