#pragma once

#include <memory>
#include <string>
#include <vector>

#include "corvane/list/list_loader.h"
#include "corvane/ui/ui_member.h"
#include "game/lab/lab.h"
#include "game/lab/plant_item.h"
#include "game/scene/countdown_text.h"

namespace VSK::Pages::LabPage {

/// Where the mix is put together from the plants that the player owns, and is fused, waited for and claimed.
class CombineTabViewable final : public Viewable {
public:
    using Cards = std::vector<std::shared_ptr<PlantItemViewable>>;

    static void Describe(Type<CombineTabViewable>& type);

    explicit CombineTabViewable(Lab& shown);

    StateSelector<Cards> allPlants;  ///< Those that are not in the mix.
    StateSelector<Cards> selectedPlants;
    StateSelector<bool> infuse;
    StateSelector<std::string> result;  ///< A text key, or the text itself.
    StateSelector<const Sprite*> resultIcon;
    StateSelector<bool> hasResult;
    StateSelector<bool> hasNotResult;
    StateSelector<bool> isUnlocked;  ///< The mix makes a plant that has been found already.
    StateSelector<bool> isIdle;
    StateSelector<bool> IsInfusing;
    StateSelector<bool> isFinished;
    StateSelector<bool> isCooldown;
    StateSelector<std::string> infuseCost;
    StateSelector<std::string> skipInfuseCost;
    StateSelector<std::string> skipCooldownCost;
    Lab& lab;
    Cards plantsPool;

    /// Null for a plant that the player does not own.
    std::shared_ptr<PlantItemViewable> FindCard(const PlantConfig& plant) const;

    void TogglePlant(PlantItemViewable& card);
    void Infuse() { lab.Infuse(); }
    void Claim() { lab.Claim(); }
    void SkipInfusing() { lab.SkipInfusing(); }
    void SkipCooldown() { lab.SkipCooldown(); }

private:
    void DealCards();
    void FollowMix();
    void FollowResult();
    void FollowState();
};

class CombineTabView final : public ViewOf<CombineTabViewable> {
public:
    static void Describe(Type<CombineTabView>& type);

    TextMember timer;
    ListLoader* allPlants = nullptr;
    ListLoader* selectedPlants = nullptr;

    void OnHostFrame() override;

private:
    void OnViewOpen() override;
    void OnRender() override;

    /// Shows the plant's card in the list `to`, flying in from where it was in `from`.
    void MoveCard(const PlantConfig& plant, ListLoader& from, ListLoader& to);
    void RenderList(ListLoader& list) const;

    CountdownText leftTime_;
};

}  // namespace VSK::Pages::LabPage
