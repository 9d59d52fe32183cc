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
class RoadmapItem;

namespace Pages::Craft {

/// The card of one step of the roadmap: bought, for sale, or still to come.
class CraftRoadmapItemViewable final : public Viewable {
public:
    static void Describe(Type<CraftRoadmapItemViewable>& type);

    CraftRoadmapItemViewable(CraftPage& owner, RoadmapItem& shown);

    CraftPage& page;
    RoadmapItem& item;
    std::string name;  ///< A text key, like `description`.
    std::string description;
    std::string price;
    const Sprite* buildeeIcon;
    State<bool> current;
    State<bool> purchased;
    State<bool> locked;
    std::shared_ptr<FlaggerStateViewable> flagger;

    /// Buys the step that is for sale, and closes the page so that the new building is seen.
    void Purchase();
};

class CraftRoadmapItemView final : public ViewOf<CraftRoadmapItemViewable> {};

}  // namespace Pages::Craft

}  // namespace VSK
