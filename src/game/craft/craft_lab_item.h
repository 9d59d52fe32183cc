#pragma once

#include <memory>
#include <string>

#include "corvane/reactive/view.h"
#include "game/namespaces.h"

namespace Engine {
class Sprite;
}

namespace VSK {

class CraftPage;
class FlaggerStateViewable;
class LabRecipe;

namespace Pages::Craft {

/// The card of one recipe of the lab: for sale, bought, or still to be found.
class CraftLabItemViewable final : public Viewable {
public:
    static void Describe(Type<CraftLabItemViewable>& type);

    CraftLabItemViewable(CraftPage& owner, LabRecipe& shown);

    CraftPage& page;
    LabRecipe& recipe;
    std::string name;  ///< A text key, like `description`.
    std::string description;
    std::string price;
    const Sprite* buildeeIcon;
    State<bool> notPurchased;
    State<bool> purchased;
    State<bool> locked;
    std::shared_ptr<FlaggerStateViewable> flagger;

    /// Buys the plant, and closes the page so that it is seen.
    void Purchase();
};

class CraftLabItemView final : public ViewOf<CraftLabItemViewable> {
private:
    void OnViewOpen() override { transform().SetLocalScale(Vec2(1)); }
};

}  // namespace Pages::Craft

}  // namespace VSK
