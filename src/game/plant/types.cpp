/*
 * Generates the classes of every plant kind from one list, then registers them. The list macro is
 * expanded twice, once to declare and once to register, so a kind cannot get one without the
 * other. The shared plant types and the page view are registered once, outside the list.
 */
#include "game/types.h"

#include "game/plant/plant_kinds.h"
#include "game/plant/plant_page.h"
#include "game/plant/plant_view.h"

// Mint becomes VSK::Plants::Mint::MintPlant, with its viewable, view and config beside it. The
// config is declared first because the plant's base names it, while the config's own base names
// the plant. The macro opens its own namespace, so it must be expanded at global scope.
#define VSK_DECLARE_PLANT(Kind)                                                                                 \
    namespace VSK::Plants::Kind {                                                                               \
    class Kind##PlantConfig;                                                                                    \
    class Kind##Plant final : public PlantOf<Kind##PlantConfig> {};                                             \
    class Kind##PlantViewable final : public PlantViewable {};                                                  \
    class Kind##PlantView final : public PlantViewOf<Kind##PlantViewable> {};                                   \
    class Kind##PlantConfig final : public BuildeeKindConfig<PlantConfig, Kind##Plant, Kind##PlantViewable> {}; \
    }
VSK_PLANT_KINDS(VSK_DECLARE_PLANT)

void VSK::RegisterPlantTypes() {
    Register<PlantEntry, PlantConfig, PlantView, PlantLevelVisual>();
#define VSK_REGISTER_PLANT(Kind) \
    Register<Plants::Kind::Kind##Plant, Plants::Kind::Kind##PlantConfig, Plants::Kind::Kind##PlantView>();
    VSK_PLANT_KINDS(VSK_REGISTER_PLANT)
    Register<PlantPageView>();
}
