#include "game/roadmap/roadmap.h"
#include "game/types.h"

void VSK::RegisterRoadmapTypes() {
    Register<RoadmapConfig, RoadmapItemConfig>();
}
