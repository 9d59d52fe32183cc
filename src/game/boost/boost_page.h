/*
 * Declares the boost dialog in two layers, viewables with the data to show and views that draw it.
 * The page owns its row viewables, while the boost and its items are held by reference and stay
 * owned elsewhere.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "corvane/navigator/page_view.h"
#include "corvane/ui/ui_member.h"
#include "game/boost/boost.h"
#include "game/scene/countdown_text.h"

namespace VSK {

namespace Pages::NSBoost {

class BoostItemViewable final : public Viewable {
public:
    static void Describe(Type<BoostItemViewable>& type);

    explicit BoostItemViewable(BoostItem& shown);

    BoostItem& item;
    std::string name;
    std::string description;
    const Sprite* icon;
    StateSelector<bool> active;
    // The negation of `active`, kept as its own state because a bound scene object follows one
    // flag.
    StateSelector<bool> notActive;
    std::shared_ptr<AdButtonViewable> adButton;
};

class BoostItemView final : public ViewOf<BoostItemViewable> {
public:
    static void Describe(Type<BoostItemView>& type);

    TextMember timer;

    void OnHostFrame() override;

private:
    // Draws the countdown at once on render instead of leaving it to the next host frame.
    void OnRender() override { OnHostFrame(); }

    CountdownText countdown_;
};

}  // namespace Pages::NSBoost

class BoostPage final : public Page {
public:
    static void Describe(Type<BoostPage>& type);

    explicit BoostPage(Boost& shown) : boost(shown) {}

    Boost& boost;
    std::vector<std::shared_ptr<Pages::NSBoost::BoostItemViewable>> items;

    void Back() { PopPage(); }

    void OnContext() override;
};

class BoostPageView final : public PageViewOf<BoostPage> {};

}  // namespace VSK
