/*
 * Keeps a level for each tea and turns it into a bonus on the price of its cups. The book first
 * derives the teas being made from the world's entities, then creates its entries, which watch
 * that list, their own level and the world's energy to set their flaggers. An upgrade spends
 * energy through the world, and the level's own signal then announces it. Saved levels are matched
 * to entries by key.
 */
#include "game/tea_book/tea_book.h"

#include "engine/audio/audio_clip.h"
#include "game/buildee/upgradable_buildee.h"
#include "game/flagger/flagger.h"
#include "game/numbers/level.h"
#include "game/numbers/number.h"
#include "game/save/keyed_records.h"
#include "game/world/world.h"
#include "services/analytics_service.h"
#include "utility/extensions.h"

namespace VSK {

void TeaBookItemData::Describe(Type<TeaBookItemData>& type) {
    type.Field("level", &TeaBookItemData::level, JsonDataAttribute{});
}

void TeaBookData::Describe(Type<TeaBookData>& type) {
    type.Field("items", &TeaBookData::items, JsonDataAttribute{});
}

void TeaBookItemConfig::Describe(Type<TeaBookItemConfig>& type) {
    type.Base<Config>();
    type.Field("tea", &TeaBookItemConfig::tea, Required{});
    type.Field("level", &TeaBookItemConfig::level, Required{});
    type.Field("multiplier", &TeaBookItemConfig::multiplier);
}

void TeaBookItemConfig::OnEditorValidate() {
    // This default is why Describe does not mark the field as required. It must be filled before
    // the checks below, the second of which dereferences it.
    if (!multiplier) multiplier = object().GetComponent<NumberFunction>();
    Require(multiplier, "multiplier");
    RequireNotNegativeAtAnyLevel(*multiplier, "multiplier", "a bonus");
}

void TeaBookConfig::Describe(Type<TeaBookConfig>& type) {
    type.Base<Config>();
    type.Field("audioUpgrade", &TeaBookConfig::audioUpgrade);
    type.Field("audioTeaBookInfo", &TeaBookConfig::audioTeaBookInfo);
    type.Field("items", &TeaBookConfig::items);
}

void TeaBookConfig::OnEditorValidate() {
    RefuseRepeatedKeys(items);
}

void TeaBookItem::OnContext() {
    const World& world = World::Of(context());
    // The level exists only from here on, so GetMultiplier, TryUpgrade, SaveData and LoadData must
    // not be called before OnContext.
    level_ = CreateThing<Level>(*config().level);
    context().Keep(level_->onLevelUp.Subscribe([this](int) { OnLevelUp(); }));

    const TeaBook& book = context().Require<TeaBook>();
    // Teas are compared by the address of their config, so an entry and a maker must refer to the
    // same config object.
    unlocked.Create(
        [this, &book] { return std::ranges::find(book.madeTeas.value(), &teaKind()) != book.madeTeas.value().end(); },
        book.madeTeas);

    flagger = &world.GetFlaggerSource("tea_book/item_" + config().key());
    const auto refresh = [this, &world] { flagger->Set(unlocked && world.energy >= level_->GetCost()); };
    unlocked.onChanged.AddListener(refresh);  // Its own state, which goes with it.
    context().Keep(level_->level.onChanged.Subscribe(refresh));
    context().Keep(world.energy.onChanged.Subscribe(refresh));
    // The listeners run only on later changes, so the flagger needs this first call for its
    // starting state.
    refresh();
}

bool TeaBookItem::TryUpgrade() {
    if (!World::Of(context()).TryPurchaseEnergy(*level_, "upgrade")) return false;
    Analytics().NewDesignEvent("page_teaBook:teaBook_upgrade_" + config().key(), static_cast<float>(level_->level));
    return true;
}

void TeaBookItem::OnLevelUp() {
    AnnounceUpgrade(context(), *this, teaKind().title, context().Require<TeaBook>().config().audioUpgrade);
}

void TeaBook::OnContext() {
    const World& world = World::Of(context());
    // This comes before the entries are created, since their OnContext looks up the book and
    // selects from this list.
    madeTeas.Create(
        [&world] {
            std::vector<const TeaConfig*> made;
            for (const auto& entity : world.entities) {
                const auto* maker = dynamic_cast<const ITeaCreator*>(entity.get());
                if (maker && maker->activated()) Extensions::AddContains(made, &maker->teaKind());
            }
            return made;
        },
        world.entities);
    items = CreateThings<TeaBookItem>(config().items);
}

TeaBookItem* TeaBook::GetItem(const TeaConfig& tea) const {
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return &item->teaKind() == &tea; });
    return found == items.end() ? nullptr : found->get();
}

// The cup itself is left unchanged. A price of 10 with a multiplier of 0.25 gives 10 * 1.25 =
// 12.5, and a tea without an entry keeps a factor of 1. Storing the result in the cup and calling
// this again would add the bonus twice.
double TeaBook::GetPriceWithBonus(const Tea& tea) const {
    const TeaBookItem* item = GetItem(tea.config());
    return SaneAmount(tea.price * (1 + (item ? item->GetMultiplier() : 0)));
}

TeaBookData TeaBook::SaveData() const {
    return {SaveByKey(items)};
}

// The entries must already exist, because the data is loaded into them.
void TeaBook::LoadData(const TeaBookData& data) {
    LoadByKey(items, data.items, context());
}

}  // namespace VSK
