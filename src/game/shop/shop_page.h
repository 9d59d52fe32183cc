#pragma once

#include <memory>
#include <vector>

#include "corvane/navigator/page_view.h"
#include "game/namespaces.h"

namespace VSK {

class NoAdViewable;
class Shop;

namespace Pages::NSShop {
class ShopItemView;
}

/// The shop's offers, and the time left without ads.
class ShopPage final : public Page {
public:
    static void Describe(Type<ShopPage>& type);

    explicit ShopPage(Shop& shown) : shop(shown) {}

    std::shared_ptr<NoAdViewable> noAd;
    Shop& shop;

    void Back() { PopPage(); }
    void OnContext() override;

private:
    void RefreshAdButtons() const;
};

/// Pairs each of its item views with the offer whose key is the view's name; a view without one stays closed.
class ShopPageView final : public PageViewOf<ShopPage> {
public:
    static void Describe(Type<ShopPageView>& type);

    std::vector<Pages::NSShop::ShopItemView*> items;  ///< Defaults to all that are below it.

    void OnEditorValidate() override;

private:
    void OnViewOpen() override;
};

}  // namespace VSK
