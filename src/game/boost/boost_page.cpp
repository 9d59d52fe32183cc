/*
 * Turns the boost model into the rows of its dialog. When the page gets its context it wraps the
 * items of `boost` in viewables, which hold the texts and icon as plain values and the active
 * flags as selectors. An open row's view then refreshes the countdown by itself, reading ticks
 * straight from the item.
 */
#include "game/boost/boost_page.h"

#include "corvane/langer/langer_text.h"
#include "corvane/list/list_loader.h"
#include "corvane/members/graphic_members.h"
#include "corvane/members/scene_members.h"
#include "corvane/members/view_members.h"
#include "engine/render/sprite.h"
#include "game/ads/ad_button.h"
#include "game/main/game.h"
#include "services/analytics_service.h"

namespace VSK {

namespace Pages::NSBoost {

void BoostItemViewable::Describe(Type<BoostItemViewable>& type) {
    type.Base<Viewable>();
    type.Field("name", &BoostItemViewable::name, LangerTextCrewAttribute{});
    type.Field("description", &BoostItemViewable::description, LangerTextCrewAttribute{});
    type.Field("icon", &BoostItemViewable::icon, ImageCrewAttribute{});
    type.Field("active", &BoostItemViewable::active, SceneObjectCrewAttribute{});
    type.Field("notActive", &BoostItemViewable::notActive, SceneObjectCrewAttribute{});
    type.Field("adButton", &BoostItemViewable::adButton, ViewCrewAttribute{});
}

// `item` is a reference, and `notActive` reads it through `this` whenever `isActive` changes, so
// the boost item must outlive its row.
BoostItemViewable::BoostItemViewable(BoostItem& shown)
    : item(shown),
      name(shown.config().title),
      description(shown.config().description),
      icon(shown.config().icon),
      active(shown.isActive),
      notActive([this] { return !item.isActive; }, shown.isActive),
      adButton(shown.adButton) {
    // The button belongs to the item and is used without a null check, so it has to exist before
    // the row is built.
    adButton->Ensure();
}

void BoostItemView::Describe(Type<BoostItemView>& type) {
    type.Base<ViewOf>();
    type.Field("timer", &BoostItemView::timer);
}

// `isOpen()` is tested first because `viewable()` needs an open view. An inactive boost leaves the
// timer text untouched.
void BoostItemView::OnHostFrame() {
    if (!isOpen() || !viewable().active) return;
    const BoostItem& item = viewable().item;
    countdown_.Show(timer, Game::Of(item.context()).TickToTime(item.leftTime));
}

}  // namespace Pages::NSBoost

void BoostPage::Describe(Type<BoostPage>& type) {
    type.Base<Page>();
    type.Field("items", &BoostPage::items, ListLoaderCrewAttribute{});
    type.Method("Back", &BoostPage::Back, CrewMethodAttribute{});
}

// Rows are appended to whatever `items` holds, so this counts on running once per page.
void BoostPage::OnContext() {
    Page::OnContext();
    for (const auto& item : boost.items) items.push_back(std::make_shared<Pages::NSBoost::BoostItemViewable>(*item));
    Analytics().NewDesignEvent("page_boost:boost_open");
}

}  // namespace VSK
