/*
 * Keeps a list of short-lived texts, each with its own closing time. Toast appends and Tick drops
 * the expired, so texts stay until Tick is called.
 */
#include "game/dialogs/toaster.h"

#include "corvane/list/list_loader.h"
#include "engine/core/time.h"

namespace VSK {

namespace {
constexpr int kMostToasts = 30;
}

void ToastItemViewable::Describe(Type<ToastItemViewable>& type) {
    type.Base<Viewable>();
    type.Field("toastText", &ToastItemViewable::toastText);
    type.Field("closeAt", &ToastItemViewable::closeAt);
}

ToastItemViewable::ToastItemViewable(std::string text, double duration)
    : toastText(std::move(text)), closeAt(Time::Now() + duration), startTime(Time::Now()) {}

void ToasterViewable::Describe(Type<ToasterViewable>& type) {
    type.Base<Viewable>();
    type.Field("items", &ToasterViewable::items, ListLoaderCrewAttribute{});
}

void ToasterViewable::Toast(std::string text, double duration) {
    items.Add(std::make_shared<ToastItemViewable>(std::move(text), duration));
    // The 31st toast pushes out the oldest, even if its time isn't up.
    if (items.Count() > kMostToasts) items.RemoveAt(0);
}

void ToasterViewable::Tick() {
    // Goes backwards, because a removal shifts only the items after it, which have been checked
    // already. A toast made at 10 for 2 seconds goes at the first Tick from 12 on.
    for (int i = items.Count() - 1; i >= 0; --i) {
        if (items[i]->closeAt <= Time::Now()) items.RemoveAt(i);
    }
}

}  // namespace VSK
