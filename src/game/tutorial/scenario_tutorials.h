#pragma once

#include <memory>

#include "game/tutorial/tutorial.h"

namespace VSK {

class AbcNumbersTutorial;
class Buildee;
class BuildeeEntry;
class HoneyBuildeeTutorial;
class MushroomBuildeeTutorial;
class ScenarioConfig;
class StartupScenarioTutorial;
class TreasureChestTutorial;
class UpgradeHoldTutorial;

/// A tutorial that explains something with a scenario. The guide never talks over a page, a dialog or itself: a
/// scenario waits until the home page is on top and none other runs.
class ScenarioTutorial : public Tutorial {
protected:
    /// A request while one waits is the same request.
    void Play(const ScenarioConfig& scenario) const;
    /// Unless `shown` is set, as it is once the scenario starts.
    void PlayOnce(const ScenarioConfig& scenario, bool& shown) const;
    /// A building that opens a new area takes a while to reach its slot, and until then there is nothing to show.
    Task<> WaitUntilPlaced(std::shared_ptr<const Buildee> buildee) const;
    Task<> Introduce(std::shared_ptr<Buildee> buildee, const ScenarioConfig* scenario) const;

private:
    bool IsGuideFree() const;
    Task<> PlayWhenFree(const ScenarioConfig* scenario, bool* shown) const;

    mutable TaskHandle waiting_;
};

template <class T>
using ScenarioTutorialOf = ThingOf<T, ScenarioTutorial>;

class StartupScenarioTutorialConfig final : public KindConfig<TutorialConfig, StartupScenarioTutorial> {
public:
    static void Describe(Type<StartupScenarioTutorialConfig>& type);

    const ScenarioConfig* scenario = nullptr;
};

/// Welcomes the player to a new garden, once the cutscene is over.
class StartupScenarioTutorial final : public ScenarioTutorialOf<StartupScenarioTutorialConfig> {
public:
    static void Describe(Type<StartupScenarioTutorial>& type);

    bool shown = false;

    void OnContext() override;

private:
    Task<> Welcome();
};

class AbcNumbersTutorialConfig final : public KindConfig<TutorialConfig, AbcNumbersTutorial> {
public:
    static void Describe(Type<AbcNumbersTutorialConfig>& type);

    const ScenarioConfig* openDescriptionStep = nullptr;
    double coins = 2400;  ///< From this many on.

    void OnEditorValidate() override { RequireAtLeast(coins, 0, "coins"); }
};

/// Explains the letters in large numbers.
class AbcNumbersTutorial final : public ScenarioTutorialOf<AbcNumbersTutorialConfig> {
public:
    static void Describe(Type<AbcNumbersTutorial>& type);

    bool Shown = false;

    void OnContext() override;
};

class IntroTutorialConfig : public TutorialConfig {
public:
    static void Describe(Type<IntroTutorialConfig>& type);

    const BuildeeEntry* buildee = nullptr;
    const ScenarioConfig* scenario = nullptr;
};

/// Plays once a kind of building has been bought and the player is back on the home page.
class IntroTutorial : public ScenarioTutorialOf<IntroTutorialConfig> {
public:
    static void Describe(Type<IntroTutorial>& type);

    bool shown = false;
    bool ok = false;  ///< The building has been bought in this run.

    void OnContext() override;

private:
    Task<> GetReady();
    void TryPlay();
};

class BuildeeIntroTutorial final : public IntroTutorial {};
class BuildeeIntroTutorialConfig final : public KindConfig<IntroTutorialConfig, BuildeeIntroTutorial> {};

class TeaHouseIdleTutorial final : public IntroTutorial {};
class TeaHouseIdleTutorialConfig final : public KindConfig<IntroTutorialConfig, TeaHouseIdleTutorial> {};

class MushroomBuildeeTutorialConfig final : public KindConfig<TutorialConfig, MushroomBuildeeTutorial> {
public:
    static void Describe(Type<MushroomBuildeeTutorialConfig>& type);

    const BuildeeEntry* buildee = nullptr;
    const ScenarioConfig* openMushroomStep = nullptr;
};

/// Introduces the first turbine of a kind.
class MushroomBuildeeTutorial final : public ScenarioTutorialOf<MushroomBuildeeTutorialConfig> {
public:
    static void Describe(Type<MushroomBuildeeTutorial>& type);

    bool Shown = false;

    void OnContext() override;

private:
    Task<> Present(std::shared_ptr<Buildee> turbine);
};

class HoneyBuildeeTutorialConfig final : public KindConfig<TutorialConfig, HoneyBuildeeTutorial> {
public:
    static void Describe(Type<HoneyBuildeeTutorialConfig>& type);

    const ScenarioConfig* openHoneyStep = nullptr;
};

/// Introduces each new honey pot.
class HoneyBuildeeTutorial final : public ScenarioTutorialOf<HoneyBuildeeTutorialConfig> {
public:
    void OnContext() override;
};

class TreasureChestTutorialConfig final : public KindConfig<TutorialConfig, TreasureChestTutorial> {
public:
    static void Describe(Type<TreasureChestTutorialConfig>& type);

    const ScenarioConfig* openChestStep = nullptr;
};

/// Introduces each new treasure chest.
class TreasureChestTutorial final : public ScenarioTutorialOf<TreasureChestTutorialConfig> {
public:
    void OnContext() override;
};

class UpgradeHoldTutorialConfig final : public KindConfig<TutorialConfig, UpgradeHoldTutorial> {
public:
    static void Describe(Type<UpgradeHoldTutorialConfig>& type);

    const ScenarioConfig* scenario = nullptr;
    int numOfUpgrades = 0;  ///< Quick taps in a row.

    void OnEditorValidate() override { RequireAtLeast(numOfUpgrades, 1, "numOfUpgrades"); }
};

/// Tells a player who keeps tapping the best upgrade that the button can be held.
class UpgradeHoldTutorial final : public ScenarioTutorialOf<UpgradeHoldTutorialConfig> {
public:
    static void Describe(Type<UpgradeHoldTutorial>& type);

    bool shown = false;
    int num = 0;
    double lastTime = 0;

    void OnContext() override;
};

}  // namespace VSK
