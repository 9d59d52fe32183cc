/*
 * Declares a tea class and its config for each plant kind and registers them with the tea
 * machine's types. Both steps expand the same list, so a kind cannot be declared and left
 * unregistered.
 */
#include "game/types.h"

#include "game/plant/plant_kinds.h"
#include "game/tea/tea_machine_page.h"
#include "game/tea/tea_machine_view.h"

// Each kind has a namespace of its own, so a kind named Mint would give VSK::Teas::Mint::MintTea
// and MintTeaConfig.
#define VSK_DECLARE_TEA(Kind)                                                 \
    namespace VSK::Teas::Kind {                                               \
    class Kind##Tea final : public Tea {};                                    \
    class Kind##TeaConfig final : public KindConfig<TeaConfig, Kind##Tea> {}; \
    }
VSK_PLANT_KINDS(VSK_DECLARE_TEA)

void VSK::RegisterTeaTypes() {
    Register<TeaEntry, TeaMachine, TeaMachineConfig, TeaMachineView>();
#define VSK_REGISTER_TEA(Kind) Register<Teas::Kind::Kind##TeaConfig>();
    VSK_PLANT_KINDS(VSK_REGISTER_TEA)
    Register<TeaMachinePageView>();
}
