#pragma once

#include <string>

#include "game/buildee/buildee.h"
#include "game/buildee/buildee_view.h"

namespace VSK {

class AdButtonViewable;
class Honey;
class HoneyViewable;

class HoneyConfig final : public BuildeeKindConfig<BuildeeConfig, Honey, HoneyViewable> {
public:
    static void Describe(Type<HoneyConfig>& type);

    /// The wait in game ticks and the number of jars, each drawn from a range without its upper end.
    Vec2i time{0};
    Vec2i count{0};
    int adMultiplier = 20;
    std::string adKey;

    void OnEditorValidate() override;
};

/// A pot that fills with jars after a random wait; a jar is worth the garden's average cup.
class Honey final : public BuildeeOf<HoneyConfig>, public IMovable {
public:
    static void Describe(Type<Honey>& type);

    State<bool> ready;  ///< Follows `leftTime` at each tick.
    int leftTime = 0;   ///< Game ticks until the jars are ready.
    State<int> count;
    std::shared_ptr<AdButtonViewable> adButton;

    /// Starts the next wait.
    void Generate();
    double GetTeaPrice() const;
    /// These pay the jars out and start the next wait. They do nothing until this one is over.
    void Claim();
    void ClaimAd();
    void EnsureAd() const;

    std::shared_ptr<Page> GetPage() override;
    void PassedTicks(int ticks) override;
    void OnContext() override;

private:
    void OnAdded() override;
    void OnTick() override;
    void Load(const JsonData& data) override;

    bool PayOut(int multiplier, std::string_view source, std::string_view event);
};

class HoneyViewable final : public BuildeeViewable {
public:
    static void Describe(Type<HoneyViewable>& type);

    StateSelector<bool> isReady;  ///< And the home page is on top.

    Honey& honey() const { return static_cast<Honey&>(buildee()); }
    void OpenHoneyPage() { honey().OpenPage(); }

private:
    void Setup() override;
};

class HoneyView final : public BuildeeViewOf<HoneyViewable> {};

struct HoneyReadySignal : Signal {
    Honey& honey;
};

struct HoneyClaimSignal : Signal {
    Honey& honey;
};

}  // namespace VSK
