#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace Bench {

/// What became of one new game. Times are in seconds from its start, and infinite for what never happened.
struct Playthrough {
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    struct Purchase {
        std::string name;
        bool isRecipe = false;  ///< Or else a step of the roadmap.
        bool isPlant = false;
        double time = 0;  ///< Time away included.
        double played = 0;
        /// Coins a second, with every plant grown and every cup sold by hand.
        double incomeBefore = 0;
        double incomeAfter = 0;
    };

    std::vector<Purchase> purchases;
    double firstCup = kNever;
    double firstPlant = kNever;
    double lab = kNever;
    double roadmapEnd = kNever;
    double recipesEnd = kNever;
    double longestEarlyWait = 0;  ///< With nothing to afford, in the first ten minutes.
    int recipesLeft = 0;
    int buildingsWithoutSlot = 0;
};

/// Whether the player knows the lab's recipes, or tries pairs of plants at random.
enum class Recipes { Known, Guessed };

/// Plays until everything is bought, or for 30 days, as a casual player would: half an hour at first, then ten minutes
/// at a time. On the first day the breaks last 20 minutes, an hour and three hours; from then on there are four visits
/// a day, four to five hours apart, and a night.
///
/// The agent does the buying. Besides, the player claims the comeback, and every five minutes takes the gnomes' gifts,
/// claims the missions, and spends gems on fusion points if they have run out. No reward is doubled, and no ad is
/// watched for a boost or in the shop.
Playthrough PlayCasually(std::uint64_t seed, Recipes recipes);

}  // namespace Bench
