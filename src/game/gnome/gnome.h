#pragma once

#include <memory>
#include <vector>

#include "corvane/reactive/view.h"
#include "corvane/scope/thing.h"
#include "game/signals/signal_broker.h"
#include "game/world/reward.h"

namespace VSK {

class Gnome;
class GnomeManager;
class GnomeViewable;

struct GnomePose {
    static void Describe(Type<GnomePose>& type);

    Reward reward;  ///< May be none.
};

class GnomeConfig : public Config, public IThingCreator {
public:
    static void Describe(Type<GnomeConfig>& type);

    int unlockAt = 0;  ///< The roadmap's progress from which he appears.
    std::vector<GnomePose> poses;

    void OnEditorValidate() override;

    std::shared_ptr<GnomeViewable> CreateViewable(Gnome& gnome) const;

protected:
    virtual std::shared_ptr<GnomeViewable> DoCreateViewable() const = 0;
};

/// Stands somewhere in the garden; in some poses he holds out a gift.
class Gnome : public ThingOf<GnomeConfig> {
public:
    static constexpr int kNoSpot = -1;

    State<int> poseIndex;
    State<int> spot{kNoSpot};
    GnomeManager* gnomeManager = nullptr;

    /// Of the current pose; none when there is no such pose.
    Reward reward() const;
    /// He gives his gift and leaves; without one he stays.
    void Tap();
    void RandomizePose();
    std::shared_ptr<GnomeViewable> CreateViewable() { return config().CreateViewable(*this); }
};

template <class T>
using GnomeOf = ThingOf<T, Gnome>;

class GnomeViewable : public Viewable {
public:
    static void Describe(Type<GnomeViewable>& type);

    StateSelector<int> poseIndex;
    std::shared_ptr<Gnome> gnome;

    void Tap() { gnome->Tap(); }
};

class GnomeView : public View {
public:
    static void Describe(Type<GnomeView>& type);

    std::vector<SceneObject*> poses;

protected:
    void OnRender() override;
};

template <class T>
using GnomeViewOf = ViewOf<T, GnomeView>;

struct TapGnomeSignal : Signal {
    Gnome& gnome;
};

}  // namespace VSK
