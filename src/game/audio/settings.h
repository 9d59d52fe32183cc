#pragma once

#include "corvane/reactive/state.h"
#include "corvane/scope/thing.h"
#include "game/save/saveable.h"

namespace VSK {

struct SettingsData {
    static void Describe(Type<SettingsData>& type);

    bool music = false;
    bool sfx = false;
};

class SettingsConfig final : public Config {};

/// The player's two switches; every change reaches the mixer at once.
class Settings final : public ThingOf<SettingsConfig>, public ISaveable<SettingsData> {
public:
    Settings();

    State<bool> music{true};
    State<bool> sfx{true};

    void Apply() const;

    SettingsData SaveData() const override { return {music, sfx}; }
    void LoadData(const SettingsData& data) override;
};

}  // namespace VSK
