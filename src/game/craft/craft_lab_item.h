#pragma once

#include "game/craft/craft_card.h"

namespace VSK {

class LabRecipe;

namespace Pages::Craft {

/// The card of one recipe of the lab: for sale, bought, or still to be found.
class CraftLabItemViewable final : public CraftCardViewable {
public:
    static void Describe(Type<CraftLabItemViewable>& type);

    CraftLabItemViewable(CraftPage& owner, LabRecipe& shown);

    LabRecipe& recipe;
    State<bool> notPurchased;

    /// Buys the plant, and closes the page so that it is seen.
    void Purchase();
};

class CraftLabItemView final : public ViewOf<CraftLabItemViewable> {
private:
    void OnViewOpen() override { transform().SetLocalScale(Vec2(1)); }
};

}  // namespace Pages::Craft

}  // namespace VSK
