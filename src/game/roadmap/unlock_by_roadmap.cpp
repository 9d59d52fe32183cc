/*
 * Shows or hides an object by the roadmap's progress while its page is open. OnHostCreate
 * subscribes to the page; each opening builds the selector `unlocked` and follows it, and each
 * closing drops both and hides the object.
 */
#include "game/roadmap/unlock_by_roadmap.h"

#include "game/main/game_page.h"
#include "game/roadmap/roadmap.h"
#include "game/world/world.h"

namespace VSK {

void UnlockByRoadmap::Describe(Type<UnlockByRoadmap>& type) {
    type.Base<Component>();
    type.Field("buildee", &UnlockByRoadmap::buildee);
    type.Field("progress", &UnlockByRoadmap::progress);
    type.Field("page", &UnlockByRoadmap::page);
}

void UnlockByRoadmap::OnEditorValidate() {
    if (!page) page = object().GetComponentInParent<PageView>();
    Require(page, "page");
}

void UnlockByRoadmap::OnHostCreate() {
    opening_ = page->onOpen.Subscribe([this] { HandleOpen(); });
    closing_ = page->onClose.Subscribe([this] { HandleClose(); });
    // On a hidden tab it is created after its page has opened.
    if (page->isOpen()) HandleOpen();
}

void UnlockByRoadmap::HandleOpen() {
    const Roadmap& roadmap = *GamePage::OfWorld(page->page()->context()).roadmap;
    const auto sellsIt = [this](const auto& item) {
        return buildee && &item->config().buildee->config() == &buildee->config();
    };
    // A match overrides the `progress` set on the component. For the item at index 2, the object
    // appears once two items are bought.
    if (const auto item = std::ranges::find_if(roadmap.items, sellsIt); item != roadmap.items.end())
        progress = (*item)->index;

    // An empty roadmap counts as locked, even where the required progress is 0.
    unlocked.Create([this, &roadmap] { return !roadmap.items.empty() && roadmap.progress >= progress; },
                    roadmap.progress);
    unlocking_ = unlocked.onChanged.Subscribe([this] { UpdateView(); });
    // Applies the first value by hand, since the subscription reports only changes.
    UpdateView();
}

void UnlockByRoadmap::HandleClose() {
    unlocked.Dispose();
    unlocking_ = {};
    object().SetActive(false);
}

}  // namespace VSK
