/*
 * Reads a cost text into a price and takes the payment for it. Coins, energy and gems go through
 * Purchase, which asks isOnSale, compares the balance, subtracts and then calls onPurchased. An ad
 * cost gets an ad button instead, and its reward leads to the same callback. The viewable turns a
 * cost into flags and a text for the buy button.
 */
#include "game/shop/shop_cost.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "corvane/members/scene_members.h"
#include "corvane/members/view_members.h"
#include "corvane/ui/ui_member.h"
#include "game/ads/ad_button.h"
#include "game/dialogs/alert_page.h"
#include "game/main/game.h"
#include "game/numbers/number.h"
#include "game/world/world.h"

namespace VSK {

namespace {

// First letters must stay distinct: TypeNamed accepts them alone, and the earlier entry would win
// a clash.
constexpr std::array<std::pair<std::string_view, ShopCostType>, 4> kTypeWords{{
    {"coin", ShopCostType::Coin},
    {"energy", ShopCostType::Energy},
    {"gem", ShopCostType::Gem},
    {"ad", ShopCostType::Ad},
}};

std::optional<ShopCostType> TypeNamed(std::string_view written) {
    std::string word(written);
    // The parameter is an unsigned char because tolower is undefined for negative values other
    // than EOF.
    std::ranges::transform(word, word.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [name, type] : kTypeWords) {
        if (word == name || word == name.substr(0, 1)) return type;
    }
    return std::nullopt;
}

/// Takes what comes before the first colon off the text.
std::string_view TakePiece(std::string_view& text) {
    const std::string_view piece = text.substr(0, text.find(':'));
    // Without a colon the piece is the whole text, and size + 1 would run past its end, hence the
    // min. "coin:500" yields "coin" and leaves "500"; the next call yields "500" and leaves
    // nothing.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return Trim(piece);
}

}  // namespace

std::optional<ShopPrice> ShopPrice::Parse(std::string_view text) {
    const std::optional<ShopCostType> type = TypeNamed(TakePiece(text));
    // TakePiece shortens the text, so the type has to be taken before the value.
    const std::string_view value = TakePiece(text);
    if (!type) return std::nullopt;
    // An ad's value is a key and not a number, so it returns before ParseInt. "gem:25" goes on and
    // becomes an amount of 25.0.
    if (type == ShopCostType::Ad) return ShopPrice{.type = *type, .key = std::string(value)};
    const std::optional<int> amount = ParseInt(value);
    if (!amount || *amount < 0) return std::nullopt;
    return ShopPrice{*type, static_cast<double>(*amount)};
}

std::unique_ptr<ShopCost> ShopCost::FromString(const Context& context, std::string_view text) {
    const std::optional<ShopPrice> price = Parse(text);
    if (!price) return nullptr;
    if (price->type == ShopCostType::Ad) return std::make_unique<ShopCost>(context, price->type, price->key);
    return std::make_unique<ShopCost>(context, price->type, price->amount);
}

ShopCost::ShopCost(const Context& context, ShopCostType currency, double price)
    : ShopPrice{currency, price, {}}, context_(context) {
    Init();
}

ShopCost::ShopCost(const Context& context, ShopCostType ad, std::string adKey)
    : ShopPrice{ad, 0, std::move(adKey)}, context_(context) {
    Init();
}

void ShopCost::Init() {
    if (type != ShopCostType::Ad) return;
    // The handler keeps this cost's address, which is why a ShopCost cannot be copied. It skips
    // Purchase, so onPurchased has to check the sale state itself.
    adButton = std::make_shared<AdButtonViewable>(context_, [this](const ServiceAdReward&) { ApplyPurchase(); });
    adButton->Setup(key);
}

void ShopCost::Purchase() const {
    if (context_.disposed() || !isOnSale()) return;
    switch (type) {
        case ShopCostType::Coin:
            return Pay(Game::OfWorld(context_).coins, "Not enough Coins");
        case ShopCostType::Energy:
            return Pay(Game::OfWorld(context_).energy, "Not enough Energy");
        case ShopCostType::Gem:
            return Pay(Game::Of(context_).gems, "Not enough Gem");
        // Nothing is taken here, as watching the ad is the payment.
        case ShopCostType::Ad:
            return;
    }
}

void ShopCost::Pay(State<double>& balance, std::string shortage) const {
    // A balance equal to the amount is enough: 25 gems buy a price of 25 and leave 0.
    if (balance.value() < amount) return AlertPage::Show(context_, std::move(shortage), {});
    // The balance drops before the grant, so a save made inside onPurchased already contains the
    // payment.
    balance -= amount;
    ApplyPurchase();
}

void ShopCostViewable::Describe(Type<ShopCostViewable>& type) {
    type.Base<Viewable>();
    type.Field("coin", &ShopCostViewable::coin, SceneObjectCrewAttribute{});
    type.Field("energy", &ShopCostViewable::energy, SceneObjectCrewAttribute{});
    type.Field("gem", &ShopCostViewable::gem, SceneObjectCrewAttribute{});
    type.Field("isAd", &ShopCostViewable::isAd, SceneObjectCrewAttribute{});
    type.Field("hasValue", &ShopCostViewable::hasValue, SceneObjectCrewAttribute{});
    type.Field("adButton", &ShopCostViewable::adButton, ViewCrewAttribute{});
    type.Field("value", &ShopCostViewable::value, TextCrewAttribute{});
    type.Method("Purchase", &ShopCostViewable::Purchase, CrewMethodAttribute{});
}

ShopCostViewable::ShopCostViewable(std::shared_ptr<const ShopCost> shown)
    : cost(std::move(shown)), value(isAd ? cost->key : FormatNumber(cost->amount)) {
    if (adButton) adButton->Ensure();
}

}  // namespace VSK
