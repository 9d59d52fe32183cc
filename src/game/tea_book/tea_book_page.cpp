/*
 * Shows a row for each unlocked tea, with its bonus, price and upgrade cost, and marks the
 * cheapest upgrade. The page has the makers brew sample cups, builds rows from the book's entries
 * and those samples, and then derives the recommended row from the rows. Each row's texts follow
 * the entry's level, so a purchase refreshes them without rebuilding the list. A change in the
 * world's entities does rebuild it.
 */
#include "game/tea_book/tea_book_page.h"

#include "corvane/langer/langer_text.h"
#include "corvane/list/list_loader.h"
#include "corvane/members/graphic_members.h"
#include "corvane/members/scene_members.h"
#include "corvane/members/view_members.h"
#include "corvane/ui/ui_member.h"
#include "engine/core/format.h"
#include "game/audio/audio_manager.h"
#include "game/flagger/flagger.h"
#include "game/numbers/number.h"
#include "game/tea_book/tea_book.h"
#include "game/world/world.h"
#include "services/analytics_service.h"

namespace VSK {

namespace Pages::TeaBook {

void TeaBookItemViewable::Describe(Type<TeaBookItemViewable>& type) {
    type.Base<Viewable>();
    type.Field("name", &TeaBookItemViewable::name, LangerTextCrewAttribute{});
    type.Field("multiplier", &TeaBookItemViewable::multiplier, TextCrewAttribute{});
    type.Field("cost", &TeaBookItemViewable::cost, TextCrewAttribute{});
    type.Field("price", &TeaBookItemViewable::price, TextCrewAttribute{});
    type.Field("level", &TeaBookItemViewable::level, TextCrewAttribute{});
    type.Field("recommended", &TeaBookItemViewable::recommended, SceneObjectCrewAttribute{});
    type.Field("canUpgrade", &TeaBookItemViewable::canUpgrade, SceneObjectCrewAttribute{});
    type.Field("teaIcon", &TeaBookItemViewable::teaIcon, ImageCrewAttribute{});
    type.Field("cupIcon", &TeaBookItemViewable::cupIcon, ImageCrewAttribute{});
    type.Field("flagger", &TeaBookItemViewable::flagger, ViewCrewAttribute{});
    type.Method("Upgrade", &TeaBookItemViewable::Upgrade, CrewMethodAttribute{});
}

// The entry must have been through OnContext, since its flagger and level are dereferenced here.
// The selectors capture this, so a row has to stay at one address, and the page holds it by shared
// pointer.
TeaBookItemViewable::TeaBookItemViewable(TeaBookPage& page, TeaBookItem& shown, std::shared_ptr<Tea> sample)
    : name(shown.teaKind().title),
      teaIcon(shown.teaKind().icon),
      cupIcon(shown.teaKind().cup),
      flagger(std::make_shared<FlaggerStateViewable>(*shown.flagger)),
      item(shown),
      teaBookPage(page),
      tea(std::move(sample)) {
    const State<int>& reached = item.level().level;
    multiplier.Create([this] { return Format("+{0:P0}", item.GetMultiplier()); }, reached);
    cost.Create([this] { return FormatNumber(item.level().GetCost()); }, reached);
    // The sample keeps its own price and the bonus is worked out afresh each time, so repeated
    // upgrades do not compound it.
    price.Create([this] { return "+" + FormatNumber(teaBookPage.world.teaBook->GetPriceWithBonus(*tea)); }, reached);
    // Levels count from zero inside the game and from one on the page: level 0 reads "Level: 1".
    level.Create([&reached] { return Format("Level: {0}", reached + 1); }, reached);
    recommended.Create([this] { return teaBookPage.recommendedItem == this; }, teaBookPage.recommendedItem);
    canUpgrade.Create([this] { return teaBookPage.world.energy >= item.level().GetCost(); }, reached,
                      teaBookPage.world.energy);
}

bool TeaBookItemViewable::Upgrade() {
    const bool bought = item.TryUpgrade();
    if (onUpgrade) onUpgrade();
    return bought;
}

}  // namespace Pages::TeaBook

void TeaBookPage::Describe(Type<TeaBookPage>& type) {
    type.Base<Page>();
    type.Field("items", &TeaBookPage::items, ListLoaderCrewAttribute{});
    type.Method("OpenInfo", &TeaBookPage::OpenInfo, CrewMethodAttribute{});
    type.Method("Back", &TeaBookPage::Back, CrewMethodAttribute{});
}

void TeaBookPage::OnContext() {
    Page::OnContext();
    TakeSamples();
    items.Create([this] { return MakeRows(); }, world.entities);
    // Comes after items, which it reads and depends on. It holds a bare pointer to a row that
    // items owns, so it has to be found again whenever the rows are replaced.
    recommendedItem.Create([this] { return FindCheapestRow(); }, items);
    Analytics().NewDesignEvent("page_teaBook:teaBook_open");
}

void TeaBookPage::TakeSamples() {
    // The number of samples held is the number of makers skipped: with three samples and five
    // makers, the fourth and fifth are asked. This relies on the world listing earlier makers in
    // the same order. Makers that are not activated are sampled too, and CheckItem later decides
    // which teas get a row.
    for (ITeaCreator* maker : world.GetTeaCreators() | std::views::drop(std::ssize(teas))) {
        teas.push_back(maker->CreateTea());
        teas.back()->context().Dispose();
    }
}

bool TeaBookPage::CheckItem(const TeaBookItem& item) const {
    return item.unlocked;
}

std::vector<std::shared_ptr<TeaBookPage::Row>> TeaBookPage::MakeRows() {
    TakeSamples();
    std::vector<std::shared_ptr<Row>> rows;
    for (const auto& item : world.teaBook->items) {
        // The first matching sample wins, so when several makers brew the same tea, the row's
        // price comes from the earliest of them.
        const auto sample = std::ranges::find_if(teas, [&](auto& tea) { return &tea->config() == &item->teaKind(); });
        if (!CheckItem(*item) || sample == teas.end()) continue;
        rows.push_back(std::make_shared<Row>(*this, *item, *sample));
        // A purchase changes a cost but not the list of rows, which is all that the recommendation
        // depends on, so it has to be told by hand.
        rows.back()->onUpgrade = [this] { recommendedItem.Changed(); };
    }
    return rows;
}

// Only the cost counts, not whether the energy for it is there. Costs of 30, 20 and 20 give the
// second row.
TeaBookPage::Row* TeaBookPage::FindCheapestRow() const {
    const auto& rows = items.value();
    const auto cheapest = std::ranges::min_element(rows, {}, [](auto& row) { return row->item.level().GetCost(); });
    return cheapest == rows.end() ? nullptr : cheapest->get();
}

void TeaBookPage::OpenInfo() {
    AudioManager::PlayUI(world.teaBook->config().audioTeaBookInfo);
    navigatorContext->PushDialog(std::make_shared<TeaBookInfoPage>());
    Analytics().NewDesignEvent("page_teaBook:teaBook_info_tap");
}

void TeaBookInfoPage::Describe(Type<TeaBookInfoPage>& type) {
    type.Base<Page>();
    type.Method("Back", &TeaBookInfoPage::Back, CrewMethodAttribute{});
}

}  // namespace VSK
