#pragma once

#include "game/craft/craft_card.h"

namespace VSK {

class RoadmapItem;

namespace Pages::Craft {

/// The card of one step of the roadmap: bought, for sale, or still to come.
class CraftRoadmapItemViewable final : public CraftCardViewable {
public:
    static void Describe(Type<CraftRoadmapItemViewable>& type);

    CraftRoadmapItemViewable(CraftPage& owner, RoadmapItem& shown);

    RoadmapItem& item;
    State<bool> current;

    /// Buys the step that is for sale, and closes the page so that the new building is seen.
    void Purchase();
};

class CraftRoadmapItemView final : public ViewOf<CraftRoadmapItemViewable> {};

}  // namespace Pages::Craft

}  // namespace VSK
