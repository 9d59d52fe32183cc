#pragma once

#include <vector>

#include "corvane/list/list_loader.h"
#include "game/gnome/gnome_manager.h"

namespace VSK {

/// A place on the map where a gnome may stand.
class GnomeSpot final : public Component {};

/// Puts the gnomes on spots that the camera does not see, and moves them about while it looks away.
class GnomeManagerView final : public ViewOf<GnomeManagerViewable> {
public:
    static void Describe(Type<GnomeManagerView>& type);

    ListLoader* gnomes = nullptr;
    float spotRadius = 0.5f;

    /// Whether a corner of the square around the point is in view.
    static bool IsInCameraView(Vec2 point, float radius);

    void OnHostEnable() override;
    void OnHostFrame() override;

private:
    void OnRender() override;

    /// Answers whether any spot came into view or left it.
    bool RefreshSpotsVisible();
    int GetFreeSpot();
    void PlaceGnomes() const;

    std::vector<GnomeSpot*> spots_;
    std::vector<bool> spotsVisible_;
    std::vector<int> shuffledSpots_;
    double nextUpdate_ = 0;
};

}  // namespace VSK
