#pragma once

#include <string>

#include "corvane/reactive/state.h"
#include "game/save/payload_owner.h"
#include "game/world/reward.h"

namespace Engine {
struct AudioClip;
}

namespace VSK {

class DailyMissions;
class FlaggerSource;

struct MissionData {
    static void Describe(Type<MissionData>& type);

    std::string name;
    JsonData data;
};

class MissionConfig : public Config, public IThingCreator {
public:
    static void Describe(Type<MissionConfig>& type);

    std::string title;  ///< A text key.
    int unlockAt = 0;   ///< The roadmap's progress from which it can be drawn.
    Reward reward;
    const AudioClip* audioClaim = nullptr;

    void OnEditorValidate() override;
};

/// A task for one day. Its badge is on while it is completed and not claimed.
class Mission : public ThingOf<MissionConfig>, public PayloadOwner, public ISaveable<MissionData> {
public:
    static void Describe(Type<Mission>& type);

    State<bool> completed;
    State<bool> claimed;
    FlaggerSource* flagger = nullptr;
    DailyMissions* dailyMissions = nullptr;

    void Complete();
    /// Pays once.
    void Claim();
    virtual void OnTick() {}

    MissionData SaveData() const override { return {config().key(), SavePayload(*this)}; }
    void LoadData(const MissionData& data) override { LoadPayload(*this, data.data); }
    void OnContext() override;
    void OnContextDispose() override;
};

template <class T>
using MissionOf = ThingOf<T, Mission>;

class ProgressMissionConfig : public MissionConfig {
public:
    static void Describe(Type<ProgressMissionConfig>& type);

    int target = 0;

    void OnEditorValidate() override {
        MissionConfig::OnEditorValidate();
        RequireAtLeast(target, 1, "target");
    }
};

/// A mission that counts up to a target.
class ProgressMission : public MissionOf<ProgressMissionConfig> {
public:
    static void Describe(Type<ProgressMission>& type);

    State<int> progress;

    void Progress();

private:
    void Load(const JsonData& data) override;
};

template <class T>
using ProgressMissionOf = ThingOf<T, ProgressMission>;

}  // namespace VSK
