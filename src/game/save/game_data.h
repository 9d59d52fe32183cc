/*
 * Defines the save as plain records. GameData holds what all worlds share, and a map of WorldData
 * holds the currencies, progress and entities of each one. GameDataLoader gives the document its
 * loading and writing.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/ads/no_ad.h"
#include "game/audio/settings.h"
#include "game/boost/boost.h"
#include "game/missions/daily_missions.h"
#include "game/rating/rating_us.h"
#include "game/roadmap/roadmap.h"
#include "game/save/data_loader.h"
#include "game/shop/shop.h"
#include "game/tea/tea.h"
#include "game/tea_book/tea_book.h"
#include "game/tutorial/tutorial.h"
#include "game/world/area.h"
#include "game/world/entity.h"

namespace VSK {

struct WorldData {
    static void Describe(Type<WorldData>& type);

    // As a double, a whole amount is exact up to 2^53; beyond that, adding 1 may change nothing.
    double coins = 0;
    double energy = 0;
    double fusion = 0;
    int level = 0;
    // Needs 64 bits: the 240 seconds that ComebackPage compares with are already 2,400,000,000
    // ticks, more than a 32-bit int holds.
    std::int64_t comebackTime = 0;  ///< In 100-nanosecond ticks.
    int lastId = 0;
    JsonMap<AreaData> areas;

    // An empty optional differs from a record with default values: no roadmap data is not the same
    // as a progress of 0.
    std::optional<RoadmapData> roadmap;
    std::optional<TeaBookData> teaBook;
    std::optional<DailyMissionsData> dailyMissions;
    std::optional<BoostData> boost;
    std::optional<ShopData> shop;
    std::optional<TutorialManagerData> tutorialManager;

    std::vector<EntityData> entities;
    std::vector<TeaData> teas;
};

/// The save document. The order of each record's description is the order of its keys.
struct GameData {
    static void Describe(Type<GameData>& type);

    std::int64_t time = 0;  ///< In 100-nanosecond ticks since the start of year 1.
    double gems = 0;
    std::optional<SettingsData> settings;
    std::optional<NoAdData> noAd;
    std::optional<RatingUsData> ratingUs;

    JsonMap<WorldData> worlds;
};

// A class of its own and not an alias, so other headers can declare it by name without including
// this one.
class GameDataLoader final : public DataLoader<GameData> {};

}  // namespace VSK
