#pragma once

#include <memory>
#include <string>

#include "corvane/reactive/view.h"
#include "game/namespaces.h"

namespace Engine {
class Sprite;
}

namespace VSK {

class BuildeeConfig;
class CraftPage;
class FlaggerSource;
class FlaggerStateViewable;

namespace Pages::Craft {

/// What every card of the craft page shows of the building it sells: its name, price, icon and badge.
class CraftCardViewable : public Viewable {
public:
    static void Describe(Type<CraftCardViewable>& type);

    CraftPage& page;
    std::string name;  ///< A text key, like `description`.
    std::string description;
    std::string price;
    const Sprite* buildeeIcon;
    State<bool> purchased;
    State<bool> locked;
    std::shared_ptr<FlaggerStateViewable> flagger;

protected:
    /// `icon` stands in for the building's own icon, which some cards replace.
    CraftCardViewable(CraftPage& owner, const BuildeeConfig& sold, double cost, const Sprite* icon, bool bought,
                      bool shut, FlaggerSource& badge);
};

}  // namespace Pages::Craft

}  // namespace VSK
