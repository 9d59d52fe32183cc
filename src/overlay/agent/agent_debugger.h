#pragma once

#include "engine/core/event.h"
#include "overlay/debuggers/debugger.h"

namespace VSK {

/// Plays the game by itself, for soak tests and balance checks, and skips a few hours whenever it finds nothing to do.
/// It needs no overlay: make one once the main scene is loaded, and set `active`. Its chance is the stage's.
class AgentDebugger final : public BaseDebugger {
public:
    static constexpr int kOrder = 100;

    static void Describe(Type<AgentDebugger>& type) { DescribeAs(type, kOrder); }

    AgentDebugger();

    bool active = false;
    int tickCounter = 0;     ///< Game ticks since the last thinking step.
    int boredom = 0;         ///< Game ticks spent in steps that achieved nothing.
    int thinkingTicks = 60;  ///< Between steps.

    std::string name() const override { return "Agent"; }
    /// After every game tick.
    void OnTick();

private:
    void DrawControls(ImUI::ImUIBuilder& ui) override { active = ui.Toggle("Active", active); }

    void SkipTime() const;
    /// This and the actions answer whether anything was achieved.
    bool Think() const;
    bool PurchaseRoadmap() const;
    bool InfuseLab() const;
    bool PurchaseLab() const;
    bool UpgradeTeaBook() const;
    bool OpenTreasureChest() const;
    bool ClaimHoney() const;
    bool UpgradeBest() const;
    void SellTea() const;
    void CollectEnergy() const;

    Subscription ticks_;
};

}  // namespace VSK
