/*
 * Feeds the home screen from the world and turns taps into dialogs, pages and cursor moves.
 * OnContext finds the world, derives the cups, counters and storage button from it, and passes tea
 * signals on as the page's own events. The view draws the cups through a list loader and answers
 * those events by animating a new cup or spawning the amount of a sale. Both look up a cup's view
 * by its tea, in a map that is built on demand and dropped at each render.
 */
#include "game/home/home_page.h"

#include "corvane/members/scene_members.h"
#include "corvane/members/view_members.h"
#include "game/ads/no_ad_view.h"
#include "game/audio/settings_page.h"
#include "game/boost/boost_page.h"
#include "game/buildee/buildee.h"
#include "game/buildee/buildee_activation_page.h"
#include "game/buildee/buildee_cursor.h"
#include "game/craft/craft_page.h"
#include "game/editing/edit_world_page.h"
#include "game/editing/storage_page.h"
#include "game/flagger/flagger.h"
#include "game/home/best_upgradable.h"
#include "game/home/sell_tea_effect.h"
#include "game/home/tea_item.h"
#include "game/lab/lab.h"
#include "game/lab/lab_page.h"
#include "game/main/game.h"
#include "game/main/game_page.h"
#include "game/main/game_viewable.h"
#include "game/missions/daily_missions_page.h"
#include "game/numbers/number.h"
#include "game/shop/shop_page.h"
#include "game/tea/tea.h"
#include "game/tea_book/tea_book_page.h"
#include "game/world/area.h"
#include "game/world/world.h"
#include "game/world/world_viewable.h"

namespace VSK {

namespace {

// The balance is captured by reference and read again on each update, so it must outlive the
// counter.
void ShowBalance(StateSelector<std::string>& counter, const State<double>& balance) {
    counter.Create([&balance] { return FormatNumber(balance); }, balance);
}

}  // namespace

void HomePage::Describe(Type<HomePage>& type) {
    type.Base<Page>();
    type.Field("teas", &HomePage::teas);
    type.Field("bestUpgradable", &HomePage::bestUpgradable, ViewCrewAttribute{});
    type.Field("openStorage", &HomePage::openStorage, SceneObjectCrewAttribute{});
    type.Field("coins", &HomePage::coins, TextCrewAttribute{});
    type.Field("energy", &HomePage::energy, TextCrewAttribute{});
    type.Field("gems", &HomePage::gems, TextCrewAttribute{});
    type.Field("noAd", &HomePage::noAd, ViewCrewAttribute{});
    type.Field("craftFlagger", &HomePage::craftFlagger, ViewCrewAttribute{});
    type.Field("labFlagger", &HomePage::labFlagger, ViewCrewAttribute{});
    type.Field("teaBookFlagger", &HomePage::teaBookFlagger, ViewCrewAttribute{});
    type.Field("dailyMissionsFlagger", &HomePage::dailyMissionsFlagger, ViewCrewAttribute{});

    type.Method("OpenCraft", &HomePage::OpenCraft, CrewMethodAttribute{});
    type.Method("OpenTeaBook", &HomePage::OpenTeaBook, CrewMethodAttribute{});
    type.Method("OpenStorage", &HomePage::OpenStorage, CrewMethodAttribute{});
    type.Method("OpenLab", &HomePage::OpenLab, CrewMethodAttribute{});
    type.Method("OpenEditWorld", &HomePage::OpenEditWorld, CrewMethodAttribute{});
    type.Method("OpenShop", &HomePage::OpenShop, CrewMethodAttribute{});
    type.Method("OpenDailyMissions", &HomePage::OpenDailyMissions, CrewMethodAttribute{});
    type.Method("OpenBoost", &HomePage::OpenBoost, CrewMethodAttribute{});
    type.Method("OpenSettings", &HomePage::OpenSettings, CrewMethodAttribute{});
}

void HomePage::OnContext() {
    Page::OnContext();
    // Set first, since everything below reads it, MatchCups and BadgeOf included.
    world = &GamePage::OfWorld(context());
    teas.Create([this] { return MatchCups(); }, world->teas);
    ShowBalance(coins, world->coins);
    ShowBalance(energy, world->energy);
    ShowBalance(gems, world->game().gems);
    FollowStorage();
    bestUpgradable = std::make_shared<BestUpgradableViewable>(context());
    noAd = std::make_shared<NoAdViewable>(context(), *world->game().noAd);

    craftFlagger = BadgeOf("craft");
    labFlagger = BadgeOf("lab");
    teaBookFlagger = BadgeOf("tea_book");
    dailyMissionsFlagger = BadgeOf("daily_missions");

    context().Keep(
        GameViewable::Of(context()).onSlotSelected.Subscribe([this](SlotViewable& slot) { HandleSlotSelected(slot); }));
    ForwardTeaSignals();
}

void HomePage::OnContextDispose() {
    Page::OnContextDispose();
    // The cursor belongs to the game page and may still mark a slot chosen here, so it is cleared
    // when this page's context goes.
    context().Require<GamePage>().cursor->SetSlot(nullptr);
}

std::shared_ptr<FlaggerStateViewable> HomePage::BadgeOf(std::string_view path) const {
    return std::make_shared<FlaggerStateViewable>(world->GetFlaggerState(path));
}

// Lists the world's teas in their order, reusing the viewable of each tea that was in the previous
// value, matched by pointer. With A and B on the shelf and B and C in the world, B keeps its
// viewable, C gets a new one and A's is left out.
HomePage::Cups HomePage::MatchCups() const {
    std::unordered_map<const Tea*, std::shared_ptr<TeaItemViewable>> before;
    for (const auto& cup : teas.selectorValue()) before.emplace(cup->tea.get(), cup);
    Cups cups;
    cups.reserve(world->teas.Count());
    for (const auto& tea : world->teas) {
        const auto known = before.find(tea.get());
        cups.push_back(known != before.end() ? known->second : std::make_shared<TeaItemViewable>(context(), tea));
    }
    return cups;
}

/// Watches the buildings and the slots themselves, so that no way into or out of storage can be missed.
void HomePage::FollowStorage() {
    // A building can move between a slot and storage without any change to the entities, so they
    // are not enough as a source; the slot subscriptions below cover such moves.
    openStorage.Create([this] { return !world->GetStoredBuildees().empty(); }, world->entities);
    for (const auto& area : world->areas) {
        for (const auto& slot : area->slots)
            context().Keep(slot->buildee.onChanged.Subscribe([this] { StorageChanged(); }));
    }
}

void HomePage::ForwardTeaSignals() {
    // A plain sale carries no amount of its own and is reported at the tea's price. An automatic
    // sale brings the amount paid, which may differ from that price.
    SignalBroker::WithContext(context())
        .Listen<CreateTeaSignal>([this](const auto& signal) { onCreateTea.Raise(signal); })
        .Listen<SellTeaSignal>([this](const auto& signal) { onSellTea.Raise(signal.tea, signal.tea.price); })
        .Listen<AutoSellTeaSignal>([this](const auto& signal) { onSellTea.Raise(signal.tea, signal.price); });
}

void HomePage::HandleSlotSelected(SlotViewable& slot) {
    // The subscription is held by the context, not by the time the page is open, so selections
    // made under another screen have to be turned away here.
    if (!isOpen()) return;
    BuildeeCursorViewable& cursor = *context().Require<GamePage>().cursor;
    Buildee* buildee = slot.slot.buildee;
    // An empty slot clears the cursor, and so does the slot already marked, which makes a second
    // tap on a building take the selection back.
    if (!buildee || cursor.slot == &slot) {
        cursor.SetSlot(nullptr);
    } else if (buildee->activated()) {
        cursor.SetSlot(&slot);
        cursor.LoadBuildeeItems();
    } else {
        // A building not yet activated gets its dialog, and the cursor stays where it was.
        navigatorContext->PushDialog(std::make_shared<BuildeeActivationPage>(*buildee));
    }
    // Follows all three branches, so a tap that deselects a building or opens its activation still
    // counts as a tap on it.
    if (buildee) buildee->OnTap();
}

std::shared_ptr<CraftPage> HomePage::OpenCraft() {
    return navigatorContext->PushDialog(std::make_shared<CraftPage>(*world));
}

std::shared_ptr<TeaBookPage> HomePage::OpenTeaBook() {
    return navigatorContext->PushDialog(std::make_shared<TeaBookPage>(*world));
}

std::shared_ptr<StoragePage> HomePage::OpenStorage() {
    return navigatorContext->PushDialog(std::make_shared<StoragePage>(*world));
}

std::shared_ptr<LabPage> HomePage::OpenLab() {
    Lab* lab = world->GetEntity<Lab>();
    return lab ? navigatorContext->PushDialog(std::make_shared<LabPage>(*lab)) : nullptr;
}

void HomePage::OpenEditWorld() {
    // Pushed as a page, unlike the other screens opened from here, which are dialogs.
    navigatorContext->Push(std::make_shared<EditWorldPage>());
}

void HomePage::OpenShop() {
    navigatorContext->PushDialog(std::make_shared<ShopPage>(*world->shop));
}

void HomePage::OpenDailyMissions() {
    navigatorContext->PushDialog(std::make_shared<DailyMissionsPage>(*world->dailyMissions));
}

void HomePage::OpenBoost() {
    navigatorContext->PushDialog(std::make_shared<BoostPage>(*world->boost));
}

void HomePage::OpenSettings() {
    navigatorContext->PushDialog(std::make_shared<SettingsPage>());
}

void HomePageView::Describe(Type<HomePageView>& type) {
    type.Base<ViewOf>();
    type.Field("teas", &HomePageView::teas);
    type.Field("pool", &HomePageView::pool, Required{});
    type.Field("effectTemplate", &HomePageView::effectTemplate, Required{});
}

void HomePageView::OnHostFirstFrame() {
    View::OnHostFirstFrame();
    // The template serves only as the pattern for spawned effects and must not be seen itself.
    effectTemplate->object().SetActive(false);
}

void HomePageView::OnViewOpen() {
    // Views remembered from an earlier opening may no longer match the list, so they are forgotten
    // before an event can ask for them.
    cups_.reset();
    // The signal holds the tea by reference, while the task goes on after the signal is over.
    // Share gives the task an owner of its own, so the tea lasts across the wait.
    WhileOpen(viewable().onCreateTea.Subscribe(
        [this](const CreateTeaSignal& signal) { StartTask(HandleCreateTea(Share(signal.tea))); }));
    WhileOpen(viewable().onSellTea.Subscribe([this](Tea& tea, double price) { HandleSellTea(tea, price); }));
}

void HomePageView::OnRender() {
    teas.UpdateItems(viewable().teas);
    // Dropped after the update, which may add, remove or reassign views. The next lookup then
    // builds the map from the list as it now stands.
    cups_.reset();
}

TeaItemView* HomePageView::CupOf(const Tea& tea) {
    if (!teas.first()) return nullptr;
    // Found once for all the sales before the list is next brought up to date, as many may come at once.
    if (!cups_) {
        cups_.emplace();
        for (const ListLoaderItem& item : teas.first()->items()) {
            // The map holds bare pointers into the list, which is why it must not be kept past the
            // next update.
            if (auto* cup = dynamic_cast<TeaItemView*>(item.view())) cups_->emplace(cup->viewable().tea.get(), cup);
        }
    }
    const auto found = cups_->find(&tea);
    return found == cups_->end() ? nullptr : found->second;
}

Task<> HomePageView::HandleCreateTea(std::shared_ptr<Tea> tea) {
    // By then the list has a view for it.
    co_await EndOfFrame();
    // The tea may have been sold again by the end of the frame, so a missing cup is normal and
    // simply gets no animation.
    if (TeaItemView* cup = CupOf(*tea)) cup->Animate();
}

void HomePageView::HandleSellTea(const Tea& tea, double price) {
    // Works because the sale is reported before the list is next rendered, while the sold tea
    // still has its view. Without a view there is no place to rise from, and no amount is shown.
    const TeaItemView* cup = CupOf(tea);
    if (!cup) return;
    if (lastSale_) lastSale_->Pool();
    // Placed at the anchor, where the cup is drawn; while the cup is flying, that is not yet its
    // place on the shelf.
    SellTeaEffect& sale = pool->Spawn(*effectTemplate, cup->anchor->position(), 0, effectTemplate->object().parent());
    sale.Setup(*cup, price);
    lastSale_ = Handle(sale);
}

}  // namespace VSK
