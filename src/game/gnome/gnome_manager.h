#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "corvane/reactive/state_list.h"
#include "game/gnome/gnome.h"
#include "game/world/entity.h"

namespace VSK {

class GnomeManager;

class GnomeManagerConfig final : public KindConfig<EntityConfig, GnomeManager> {
public:
    void OnEditorValidate() override;
    static void Describe(Type<GnomeManagerConfig>& type);

    int maxVisibleGnomes = 3;
    int gnomeMoveTime = 5;  ///< Seconds between checks of who is out of sight.
    /// How many may appear in three hours, by the roadmap's progress.
    const NumberFunction* maxGnomes = nullptr;
    std::vector<const GnomeConfig*> gnomes;
};

/// Chooses which gnomes are out in the garden. It picks anew at each start and each step of the roadmap.
class GnomeManager final : public EntityOf<GnomeManagerConfig>, public IEntityViewable {
public:
    static void Describe(Type<GnomeManager>& type);

    StateList<std::shared_ptr<Gnome>> visibleGnomes;
    StateList<std::shared_ptr<Gnome>> gnomes;  ///< Every one that is unlocked.
    int createdGnomes = 0;                     ///< Since the cap was last reset.
    std::int64_t resetAt = 0;                  ///< In time ticks.

    void BuildGnomes();
    void PickGnomes();
    /// Tries the next in turn; adds nobody when he is out already or the cap is reached.
    void AddVisibleGnome();
    void RemoveGnome(Gnome& gnome);

    std::shared_ptr<Viewable> GetViewable() override;

private:
    void Setup() override;
    void OnTick() override;
    void Load(const JsonData& data) override;

    bool IsCapReached() const;

    std::vector<std::shared_ptr<Gnome>> shuffled_;
    std::size_t counter_ = 0;
    std::shared_ptr<Context> gnomesContext_;
};

class GnomeManagerViewable final : public Viewable {
public:
    static void Describe(Type<GnomeManagerViewable>& type);

    explicit GnomeManagerViewable(GnomeManager& shown);

    GnomeManager& gnomeManager;
    StateSelector<std::vector<std::shared_ptr<GnomeViewable>>> gnomes;
};

}  // namespace VSK
