/*
 * Puts the visible gnomes on spots in the world and moves them about while nobody is looking. The
 * spots are gathered on enabling, and a gnome's `spot` is an index into that list. OnRender gives
 * a spot to those without one; OnHostFrame checks from time to time and moves those out of view.
 * Both rely on RefreshSpotsVisible having run before GetFreeSpot, which reads its results.
 */
#include "game/gnome/gnome_manager_view.h"

#include <numeric>
#include <optional>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/world/world_view.h"
#include "utility/camera/the_camera.h"
#include "utility/extensions.h"

namespace VSK {

namespace {

// A spot outside any area, or in one whose view is not open, does not count as covered.
bool IsUnderClouds(const GnomeSpot& spot) {
    const auto* area = spot.object().GetComponentInParent<AreaView>();
    return area && area->isOpen() && area->viewable().locked;
}

}  // namespace

void GnomeManagerView::Describe(Type<GnomeManagerView>& type) {
    type.Base<ViewOf>();
    type.Field("gnomes", &GnomeManagerView::gnomes, Required{});
    type.Field("spotRadius", &GnomeManagerView::spotRadius);
}

void GnomeManagerView::OnHostEnable() {
    const auto* world = object().GetComponentInParent<WorldView>();
    spots_ = world ? world->object().GetComponentsInChildren<GnomeSpot>(Inactive::Include) : std::vector<GnomeSpot*>();
    View::OnHostEnable();
}

void GnomeManagerView::OnRender() {
    if (!TheCamera::current() || spots_.empty()) return;
    gnomes->UpdateItems(viewable().gnomes);
    for (const auto& gnome : viewable().gnomeManager.visibleGnomes) {
        if (gnome->spot != Gnome::kNoSpot) continue;
        RefreshSpotsVisible();
        gnome->spot.SetValue(GetFreeSpot());
    }
    PlaceGnomes();
}

void GnomeManagerView::OnHostFrame() {
    if (!isOpen() || spots_.empty() || Time::Now() < nextUpdate_) return;
    const GnomeManager& manager = viewable().gnomeManager;
    // Set before the check below, so the full wait applies even when nothing has changed.
    nextUpdate_ = Time::Now() + manager.config().gnomeMoveTime;
    if (!RefreshSpotsVisible()) return;

    for (const auto& gnome : manager.visibleGnomes) {
        // A gnome in view stays put; one out of view gets another spot and pose, so the player
        // finds him elsewhere.
        if (gnome->spot < 0 || spotsVisible_[gnome->spot % spots_.size()]) continue;
        gnome->spot.SetValue(GetFreeSpot());
        gnome->RandomizePose();
    }
    PlaceGnomes();
}

void GnomeManagerView::PlaceGnomes() const {
    for (const ListLoaderItem& item : gnomes->items()) {
        const int spot = static_cast<GnomeViewable&>(*item.viewable()).gnome->spot;
        if (!item.view() || spot < 0) continue;
        // The remainder keeps an index chosen from a longer list in range: 12 with 10 spots means
        // 2.
        item.view()->transform().SetPosition(spots_[spot % spots_.size()]->transform().position());
    }
}

bool GnomeManagerView::RefreshSpotsVisible() {
    // Compared before resizing, so the first call reports a change even if no spot is in view.
    bool changed = spotsVisible_.size() != spots_.size();
    spotsVisible_.resize(spots_.size());
    for (std::size_t i = 0; i < spots_.size(); ++i) {
        const bool visible = IsInCameraView(spots_[i]->transform().position(), spotRadius);
        changed |= spotsVisible_[i] != visible;
        spotsVisible_[i] = visible;
    }
    return changed;
}

// Takes the first free spot out of view, in random order, and falls back on a free one in view. A
// gnome's present spot counts as used, so he really moves. If 3 is free but in view, 0 is taken
// and 2 is free and unseen, the answer is 2.
int GnomeManagerView::GetFreeSpot() {
    if (shuffledSpots_.size() != spots_.size()) {
        shuffledSpots_.resize(spots_.size());
        std::iota(shuffledSpots_.begin(), shuffledSpots_.end(), 0);
    }
    std::optional<int> inView;
    for (const int spot : Extensions::ShuffleInPlace(shuffledSpots_)) {
        const auto standsThere = [&](const auto& gnome) { return gnome->spot == spot; };
        const bool used = std::ranges::any_of(viewable().gnomeManager.visibleGnomes, standsThere);
        // Nobody could find him in an area that is still locked.
        if (used || IsUnderClouds(*spots_[spot])) continue;
        if (!spotsVisible_[spot]) return spot;
        inView = spot;
    }
    // Better to be seen arriving than to stand on another gnome.
    return inView.value_or(0);
}

// Tests the corners of a square around the point: one inside the viewport is enough, so a corner
// at x 0.98 counts though its neighbour lies at 1.02. Without a camera nothing is in view, and the
// lambda is not called.
bool GnomeManagerView::IsInCameraView(Vec2 point, float radius) {
    const Camera* camera = TheCamera::current();
    const auto inView = [&](Vec2 corner) {
        const Vec2 seen = camera->WorldToViewport(point + corner * radius);
        return seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;
    };
    return camera && (inView({-1, -1}) || inView({-1, 1}) || inView({1, -1}) || inView({1, 1}));
}

}  // namespace VSK
