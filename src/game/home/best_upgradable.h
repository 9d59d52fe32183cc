#pragma once

#include <string>

#include "corvane/reactive/view.h"
#include "game/signals/signal_broker.h"

namespace Engine {
class LayoutElement;
class Sprite;
}  // namespace Engine

namespace VSK {

class Buildee;
class HoldButton;
class IUpgradable;
class World;

/// Offers the cheapest upgrade in the garden, chosen anew whenever a balance changes.
class BestUpgradableViewable final : public Viewable {
public:
    static void Describe(Type<BestUpgradableViewable>& type);

    /// It listens until the scope is disposed, and must last that long.
    explicit BestUpgradableViewable(Context& scope);

    Context& context;
    State<IUpgradable*> upgradable;
    StateSelector<Buildee*> buildee;
    StateSelector<std::string> name;
    StateSelector<std::string> level;
    StateSelector<std::string> cost;
    StateSelector<const Sprite*> icon;
    StateSelector<bool> canUpgrade;
    Event<> onUpgradeFailed;

    void Upgrade();

private:
    void Pick();

    World& world_;
};

class BestUpgradableView final : public ViewOf<BestUpgradableViewable> {
public:
    static void Describe(Type<BestUpgradableView>& type);

    LayoutElement* layoutElement = nullptr;
    HoldButton* holdButton = nullptr;

private:
    void OnViewOpen() override;
    void OnRender() override;
};

/// An upgrade was bought with the home page's button.
struct TryUpgradeSignal : Signal {
    BestUpgradableViewable& bestUpgradableViewable;
};

}  // namespace VSK
