/*
 * Declares the chest's page, the card for each step, and their views. The page and its cards refer
 * to a live chest instead of copying its state, so the chest must outlive them. The page view adds
 * only the countdown text.
 */
#pragma once

#include <memory>
#include <vector>

#include "corvane/navigator/page_view.h"
#include "corvane/ui/ui_member.h"
#include "game/scene/countdown_text.h"

namespace VSK {

class AdButtonViewable;
class RewardViewable;
class TreasureChest;
struct TreasureChestItem;

namespace Pages::TreasureChestPage {

class TreasureChestItemViewable final : public Viewable {
public:
    static void Describe(Type<TreasureChestItemViewable>& type);

    TreasureChestItemViewable(TreasureChest& chest, int step);

    Context& context;  ///< The chest's.
    TreasureChest& treasureChest;
    // Points into the config's `items`, so that list must not be resized while the card lives.
    const TreasureChestItem& item;
    // Counted from 0, and the place of the step in both the config's `items` and the chest's
    // `rewards`.
    const int index;
    StateSelector<bool> received;
    StateSelector<bool> current;
    StateSelector<bool> locked;
    /// Follows the chest into a new cycle.
    StateSelector<std::shared_ptr<RewardViewable>> reward;
};

class TreasureChestItemView final : public ViewOf<TreasureChestItemViewable> {};

}  // namespace Pages::TreasureChestPage

class TreasureChestPage final : public Page {
public:
    static void Describe(Type<TreasureChestPage>& type);

    explicit TreasureChestPage(TreasureChest& shown);

    TreasureChest& treasureChest;
    StateSelector<bool> canWatch;
    StateSelector<bool> waiting;
    // Shared with the chest, whose claim it triggers; the page does not make its own.
    std::shared_ptr<AdButtonViewable> adButton;
    std::vector<std::shared_ptr<Pages::TreasureChestPage::TreasureChestItemViewable>> items;

    void Back() { PopPage(); }

    void OnContext() override;

private:
    void OnPageOpen() override;
};

class TreasureChestPageView final : public PageViewOf<TreasureChestPage> {
public:
    static void Describe(Type<TreasureChestPageView>& type);

    TextMember waitingText;

    void OnHostFrame() override;

private:
    // Fills in the countdown with the render itself, without waiting for the next frame.
    void OnRender() override { OnHostFrame(); }

    CountdownText countdown_;
};

}  // namespace VSK
