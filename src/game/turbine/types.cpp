/*
 * Declares and registers the turbine kinds from a single list. The kinds add no behaviour of their
 * own: they give the shared turbine, viewable, view and config distinct types, which content can
 * then tell apart.
 */
#include "game/types.h"

#include "game/turbine/turbine_page.h"
#include "game/turbine/turbine_view.h"

// Every kind of turbine. A new kind is one name here, and its content.
#define VSK_TURBINE_KINDS(KIND) KIND(LightningCatcher) KIND(Simple) KIND(SolarPanel) KIND(Wind)

// For Wind this makes WindTurbine, WindTurbineViewable, WindTurbineView and WindTurbineConfig in
// VSK::Turbines::Wind. The config comes last because its base names the turbine and the viewable.
#define VSK_DECLARE_TURBINE(Kind)                                                                                     \
    namespace VSK::Turbines::Kind {                                                                                   \
    class Kind##Turbine final : public TurbineOf<TurbineConfig> {};                                                   \
    class Kind##TurbineViewable final : public TurbineViewable {};                                                    \
    class Kind##TurbineView final : public TurbineViewOf<Kind##TurbineViewable> {};                                   \
    class Kind##TurbineConfig final : public BuildeeKindConfig<TurbineConfig, Kind##Turbine, Kind##TurbineViewable> { \
    };                                                                                                                \
    }
VSK_TURBINE_KINDS(VSK_DECLARE_TURBINE)

void VSK::RegisterTurbineTypes() {
    Register<TurbineEntry, TurbineConfig, TurbineView>();
// The names pasted together here must match those in the declaring macro.
#define VSK_REGISTER_TURBINE(Kind) \
    Register<Turbines::Kind::Kind##Turbine, Turbines::Kind::Kind##TurbineConfig, Turbines::Kind::Kind##TurbineView>();
    VSK_TURBINE_KINDS(VSK_REGISTER_TURBINE)
    Register<TurbinePageView>();
}
