#pragma once

#include <memory>
#include <string_view>

#include "game/buildee/buildee.h"
#include "game/numbers/level.h"

namespace Engine {
struct AudioClip;
}

namespace VSK {

struct UpgradeSignal : Signal {
    IUpgradable& upgradable;
};

/// Raises UpgradeSignal, plays the sound if there is one, and shows the toast for a level just gained. `title` is a
/// text key.
void AnnounceUpgrade(const Context& context, IUpgradable& upgradable, std::string_view title,
                     const AudioClip* sound = nullptr);

class UpgradableBuildeeConfig : public BuildeeConfig {
public:
    static void Describe(Type<UpgradableBuildeeConfig>& type);

    const LevelConfig* level = nullptr;  ///< In coins.
};

/// A building whose levels are bought with coins.
class UpgradableBuildee : public BuildeeOf<UpgradableBuildeeConfig>, public IUpgradable {
public:
    Level& level() const override { return *level_; }
    bool TryUpgrade() override;

    void OnContext() override;

protected:
    /// `price` at the current level.
    double Yield() const;

    void Save(JsonData& data) const override;
    void Load(const JsonData& data) override;

private:
    std::shared_ptr<Level> level_;
};

}  // namespace VSK
