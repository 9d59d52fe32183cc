#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/save/payload_owner.h"
#include "game/signals/signal_broker.h"

namespace VSK {

class Game;
class World;

struct TutorialData {
    static void Describe(Type<TutorialData>& type);

    JsonData data;
};

struct TutorialManagerData {
    static void Describe(Type<TutorialManagerData>& type);

    JsonMap<TutorialData> tutorials;
};

class TutorialConfig : public Config, public IThingCreator {};

/// Listens to the game and, when its moment has come, plays a scenario or keeps a hint alive. Tutorials know nothing of
/// each other; what they remember is their members marked for JSON.
class Tutorial : public ThingOf<TutorialConfig>, public PayloadOwner, public ISaveable<TutorialData> {
public:
    TutorialData SaveData() const override { return {SavePayload(*this)}; }
    void LoadData(const TutorialData& data) override { LoadPayload(*this, data.data); }

protected:
    Game& game() const;
    World& world() const;
    bool IsHomeOnTop() const;

    template <class T>
    void Listen(std::function<void(const T&)> action) const {
        SignalBroker::WithContext(context()).Listen<T>(std::move(action));
    }

    /// At the end of the frame, when all that came with a signal has happened.
    TaskHandle Defer(std::function<void()> check) const;
    /// Once at the end of each frame in which a balance changed.
    void AfterResourcesChange(std::function<void()> check) const;
};

template <class T>
using TutorialOf = ThingOf<T, Tutorial>;

class TutorialManagerConfig final : public Config {
public:
    static void Describe(Type<TutorialManagerConfig>& type);

    std::vector<TutorialConfig*> tutorials;
    bool _fetch = false;  ///< Fills `tutorials` from below this object.

    void OnEditorValidate() override;
};

/// A world's tutorials.
class TutorialManager final : public ThingOf<TutorialManagerConfig>, public ISaveable<TutorialManagerData> {
public:
    std::vector<std::shared_ptr<Tutorial>> tutorials;

    TutorialManagerData SaveData() const override;
    void LoadData(const TutorialManagerData& data) override;
    void OnContext() override { tutorials = CreateThings<Tutorial>(config().tutorials); }
};

}  // namespace VSK
