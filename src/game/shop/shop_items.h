#pragma once

#include <memory>
#include <string>

#include "corvane/members/scene_members.h"
#include "corvane/reactive/view.h"
#include "corvane/ui/ui_member.h"
#include "game/scene/countdown_text.h"
#include "game/shop/shop.h"

namespace VSK {
class ShopCostViewable;
}

namespace VSK::Pages::NSShop {

/// An offer as the shop page shows it.
class ShopItemViewable : public Viewable {
public:
    static void Describe(Type<ShopItemViewable>& type);

    std::shared_ptr<ShopCostViewable> cost;
    std::shared_ptr<ShopItem> item;
    Context* context = nullptr;  ///< The page's, and gone once that is popped.

    void _Setup(Context& scope, ShopItem& shown);

protected:
    virtual void Setup() {}
};

/// The model of one kind of offer.
template <class T>
class ShopItemViewableOf : public ShopItemViewable {
public:
    /// Throws when the template pairs this model with an offer of another kind.
    T& item() const {
        ShopItem& offer = *ShopItemViewable::item;
        if (auto* typed = dynamic_cast<T*>(&offer)) return *typed;
        throw std::invalid_argument("The offer '" + offer.config().key() + "' is not a " + ClassName(typeid(T)));
    }
};

/// Shows an offer's buy button, or the time until it is back.
class ShopItemView : public View {
public:
    static void Describe(Type<ShopItemView>& type);

    TextMember timer;
    SceneObjectMember isTimer;
    SceneObjectMember isNotTimer;
    SceneObjectMember isEmpty;  ///< Shown in place of the price while the offer would give nothing.

    /// A new model of the kind that this view shows.
    virtual std::shared_ptr<ShopItemViewable> GetViewable() const = 0;
    void OnHostFrame() override;

protected:
    /// Every frame, for as long as the offer exists.
    virtual void ShowState(const ShopItem& item);

private:
    void OnRender() override { OnHostFrame(); }

    CountdownText countdown_;
};

template <class T>
class ShopItemViewOf : public ViewOf<T, ShopItemView> {
public:
    std::shared_ptr<ShopItemViewable> GetViewable() const override { return std::make_shared<T>(); }
};

/// A fixed amount of a resource.
class SimpleItemViewable final : public ShopItemViewableOf<RewardShopItem> {
public:
    static void Describe(Type<SimpleItemViewable>& type);

    std::string amount;

private:
    void Setup() override;
};

class SimpleItemView final : public ShopItemViewOf<SimpleItemViewable> {};

/// So many hours of what the garden earns now.
class ClockItemViewable final : public ShopItemViewableOf<RewardShopItem> {
public:
    static void Describe(Type<ClockItemViewable>& type);

    static std::string FormatTime(TimeSpan span);

    std::string time;
    std::string value;
    bool coin = false;
    bool energy = false;

private:
    void Setup() override;
};

class ClockItemView final : public ShopItemViewOf<ClockItemViewable> {};

/// Days without ads.
class NoAdItemViewable final : public ShopItemViewableOf<NoAdShopItem> {
public:
    static void Describe(Type<NoAdItemViewable>& type);

    std::string title;

private:
    void Setup() override;
};

class NoAdItemView final : public ShopItemViewOf<NoAdItemViewable> {
public:
    static void Describe(Type<NoAdItemView>& type);

    SceneObjectMember isActive;
    SceneObjectMember isNotActive;

private:
    void ShowState(const ShopItem& item) override;
};

}  // namespace VSK::Pages::NSShop
