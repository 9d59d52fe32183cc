/*
 * Registers the roadmap's configs and the component that unlocks page parts.
 */
#include "game/types.h"

#include "game/roadmap/roadmap.h"
#include "game/roadmap/unlock_by_roadmap.h"

void VSK::RegisterRoadmapTypes() {
    Register<RoadmapConfig, RoadmapItemConfig>();
    Register<UnlockByRoadmap>();
}
