#include "game/types.h"

#include "game/roadmap/roadmap.h"

void VSK::RegisterRoadmapTypes() {
    Register<RoadmapConfig, RoadmapItemConfig>();
}
