#pragma once

#include "overlay/debuggers/debugger.h"

namespace VSK {

/// Fills the honey pots at once.
class HoneyDebugger final : public BaseDebugger {
public:
    static void Describe(Type<HoneyDebugger>& type) { DescribeAs(type); }

    std::string name() const override { return "Honey"; }

private:
    void DrawControls(ImUI::ImUIBuilder& ui) override;
};

/// Completes the day's missions.
class DailyMissionsDebugger final : public BaseDebugger {
public:
    static void Describe(Type<DailyMissionsDebugger>& type) { DescribeAs(type); }

    std::string name() const override { return "DailyMissions"; }

private:
    void DrawControls(ImUI::ImUIBuilder& ui) override;
};

/// Sets the game's speed, and previews what time away would earn.
class GameDebugger final : public BaseDebugger {
public:
    static void Describe(Type<GameDebugger>& type) { DescribeAs(type); }

    int comebackTicks = 0;

    std::string name() const override { return "Game"; }

private:
    void DrawControls(ImUI::ImUIBuilder& ui) override;
    void DrawComeback(ImUI::ImUIBuilder& ui);
};

/// Brings up the rating prompt.
class RatingUsPageDebugger final : public BaseDebugger {
public:
    static void Describe(Type<RatingUsPageDebugger>& type) { DescribeAs(type); }

    std::string name() const override { return "RatingUsPage"; }

private:
    void DrawControls(ImUI::ImUIBuilder& ui) override;
};

/// Grants resources, time away and buildings.
class WorldDebugger final : public BaseDebugger {
public:
    static void Describe(Type<WorldDebugger>& type) { DescribeAs(type); }

    std::string name() const override { return "World"; }
    /// These buy everything for nothing.
    void UnlockAll() const;
    void UnlockAllLab() const;

private:
    void DrawControls(ImUI::ImUIBuilder& ui) override;
    void DrawComebacks(ImUI::ImUIBuilder& ui) const;
};

/// Sets the frame rate, starts a new game, or skips a day.
class MainDebugger final : public BaseDebugger {
public:
    static void Describe(Type<MainDebugger>& type) { DescribeAs(type); }

    std::string name() const override { return "Main"; }
    /// Deletes the save and starts a new game.
    void ResetAll() const;

private:
    void DrawControls(ImUI::ImUIBuilder& ui) override;
};

}  // namespace VSK
