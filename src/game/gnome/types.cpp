/*
 * Declares the classes for each kind of gnome from one list of names and registers them together
 * with the shared gnome types. The list is expanded twice, once to declare and once to register,
 * so a name added to it reaches both.
 */
#include "game/types.h"

#include "game/gnome/gnome_manager_view.h"

// Every kind of gnome. A new kind is one name here, and its content.
#define VSK_GNOME_KINDS(KIND) \
    KIND(BlueGuardian)        \
    KIND(BlueMerlin) KIND(Friday) KIND(Goldie) KIND(Mushgnome) KIND(PurpleT) KIND(Simple) KIND(Tinkerton)

namespace VSK {

// For Simple this gives SimpleGnomeConfig, SimpleGnome, SimpleGnomeViewable and SimpleGnomeView.
// The config is declared ahead because the gnome's base names it, while the config's own base
// names the gnome.
#define VSK_DECLARE_GNOME(Kind)                                                   \
    class Kind##GnomeConfig;                                                      \
    class Kind##Gnome final : public GnomeOf<Kind##GnomeConfig> {};               \
    class Kind##GnomeViewable final : public GnomeViewable {};                    \
    class Kind##GnomeView final : public GnomeViewOf<Kind##GnomeViewable> {};     \
    class Kind##GnomeConfig final : public KindConfig<GnomeConfig, Kind##Gnome> { \
        std::shared_ptr<GnomeViewable> DoCreateViewable() const override {        \
            return std::make_shared<Kind##GnomeViewable>();                       \
        }                                                                         \
    };
VSK_GNOME_KINDS(VSK_DECLARE_GNOME)

void RegisterGnomeTypes() {
    Register<GnomeManager, GnomeManagerConfig, GnomeManagerView, GnomeView, GnomeSpot>();
#define VSK_REGISTER_GNOME(Kind) Register<Kind##GnomeConfig, Kind##GnomeView>();
    VSK_GNOME_KINDS(VSK_REGISTER_GNOME)
}

}  // namespace VSK
