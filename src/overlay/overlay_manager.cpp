/*
 * Runs the overlay: its panel, its tabs, the frame rate and the error mark. The panel is hidden as
 * soon as the singleton is set up. On the first frame the manager destroys its object if the
 * overlay service is not there, and otherwise sets up each tab and selects the first. SetTab
 * stores the chosen index, and the tabs and their items work out from it whether they are
 * selected.
 */
#include "overlay/overlay_manager.h"

#include "corvane/binding/member_binder.h"
#include "engine/core/time.h"
#include "overlay/overlay_service.h"
#include "utility/jotwell/jotwell.h"

namespace VSK::DebugOverlay {

namespace {
constexpr Color kDangerColor{1, 0, 0};
constexpr Color kCalmColor{1, 1, 1};
}  // namespace

bool DebugOverlayTab::selected() const {
    // The manager is null until _Setup, so a tab asked earlier answers false.
    return manager && manager->selectedTabIndex == index;
}

void DebugOverlayTab::_Setup(DebugOverlayManager& owner, int place) {
    MemberBinder::Bind(*this);
    manager = &owner;
    index = place;
    // Comes last, since a tab's own Setup may use its manager, as the console does to start its
    // task.
    Setup();
}

void DebugOverlayTab::SetTab() const {
    manager->SetTab(index);
}

void DebugOverlayTabItem::Describe(Type<DebugOverlayTabItem>& type) {
    type.Base<Component>();
    type.Field("tab", &DebugOverlayTabItem::tab, Required{});
    type.Field("tabName", &DebugOverlayTabItem::tabName);
    type.Field("selected", &DebugOverlayTabItem::selected);
    type.Method("Select", &DebugOverlayTabItem::Select, MemberAttribute{});
}

void DebugOverlayTabItem::UpdateView() {
    MemberBinder::Bind(*this);
    tabName.SetText(tab->object().name);
    selected.SetActive(tab->selected());
}

void DebugOverlayManager::Describe(Type<DebugOverlayManager>& type) {
    type.Base<SceneSingleton>();
    type.Field("dangerFps", &DebugOverlayManager::dangerFps);
    type.Field("hasError", &DebugOverlayManager::hasError);
    type.Field("fpsText", &DebugOverlayManager::fpsText);
    type.Field("panel", &DebugOverlayManager::panel, Required{});
    type.Field("tabItems", &DebugOverlayManager::tabItems);
    type.Field("tabs", &DebugOverlayManager::tabs);
    type.Method("TogglePanel", &DebugOverlayManager::TogglePanel, MemberAttribute{});
}

void DebugOverlayManager::SetupSingleton() {
    instance = this;
    SetPanel(false);
}

void DebugOverlayManager::OnHostFirstFrame() {
    // Remembered so that OnHostDestroy stops the logger only if this overlay really ran.
    running_ = ServiceManager::instance && ServiceManager::instance->HasService<DebugOverlayService>();
    if (!running_) return object().Destroy();
    MemberBinder::Bind(*this);
    for (int i = 0; i < std::ssize(tabs); ++i) tabs[i]->_Setup(*this, i);
    hasError.SetActive(false);
    SetTab(0);
}

void DebugOverlayManager::OnHostFrame() {
    // A frame without elapsed time would mean a division by zero.
    if (Time::UnscaledDelta() <= 0) return;
    const float fps = 1 / Time::UnscaledDelta();
    // Rounded down: 0.017 seconds gives 58.8 and shows 58. The color goes by the unrounded rate,
    // so at a limit of 58 this frame still counts as calm.
    fpsText.SetText(std::to_string(SaturatingCast<int>(std::floor(fps))));
    fpsText.For([&](TextAdapter& text) { text.SetColor(fps <= dangerFps ? kDangerColor : kCalmColor); });
}

void DebugOverlayManager::OnHostDestroy() {
    if (running_) Jotwell::Stop();
}

void DebugOverlayManager::SetTab(int index) {
    // Stored before the items update, because their view compares each tab's index with it.
    selectedTabIndex = index;
    for (int i = 0; i < std::ssize(tabs); ++i) tabs[i]->SetActive(i == index);
    for (DebugOverlayTabItem* item : tabItems) item->UpdateView();
}

void DebugOverlayManager::TogglePanel() {
    SetPanel(!panel->activeSelf());
    // Clears the mark on hiding as well as on showing, so errors that came while the panel was
    // open do not leave it lit.
    hasError.SetActive(false);
}

}  // namespace VSK::DebugOverlay
