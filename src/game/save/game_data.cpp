/*
 * Ties the members of the save records to their JSON keys. GameData describes the whole document
 * and reaches WorldData through its `worlds` map, so a member has to be listed here to be part of
 * the save.
 */
#include "game/save/game_data.h"

namespace VSK {

void WorldData::Describe(Type<WorldData>& type) {
    // The string is the key in stored saves. The member may be renamed freely, but with another
    // string existing saves would no longer supply the value.
    type.Field("coins", &WorldData::coins, JsonDataAttribute{});
    type.Field("energy", &WorldData::energy, JsonDataAttribute{});
    type.Field("fusion", &WorldData::fusion, JsonDataAttribute{});
    type.Field("level", &WorldData::level, JsonDataAttribute{});
    type.Field("comebackTime", &WorldData::comebackTime, JsonDataAttribute{});
    type.Field("lastId", &WorldData::lastId, JsonDataAttribute{});
    type.Field("areas", &WorldData::areas, JsonDataAttribute{});
    // Nested records bring their own descriptions. RoadmapData lists one member, so a progress of
    // 3 is stored as an object with "progress": 3 under this key.
    type.Field("roadmap", &WorldData::roadmap, JsonDataAttribute{});
    type.Field("teaBook", &WorldData::teaBook, JsonDataAttribute{});
    type.Field("dailyMissions", &WorldData::dailyMissions, JsonDataAttribute{});
    type.Field("boost", &WorldData::boost, JsonDataAttribute{});
    type.Field("shop", &WorldData::shop, JsonDataAttribute{});
    type.Field("tutorialManager", &WorldData::tutorialManager, JsonDataAttribute{});
    type.Field("entities", &WorldData::entities, JsonDataAttribute{});
    type.Field("teas", &WorldData::teas, JsonDataAttribute{});
}

void GameData::Describe(Type<GameData>& type) {
    type.Field("time", &GameData::time, JsonDataAttribute{});
    type.Field("gems", &GameData::gems, JsonDataAttribute{});
    type.Field("settings", &GameData::settings, JsonDataAttribute{});
    type.Field("noAd", &GameData::noAd, JsonDataAttribute{});
    type.Field("ratingUs", &GameData::ratingUs, JsonDataAttribute{});
    // Each value in this map is a WorldData and uses the description above.
    type.Field("worlds", &GameData::worlds, JsonDataAttribute{});
}

}  // namespace VSK
