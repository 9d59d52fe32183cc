/*
 * Registers the rating dialog's config and view and the star components.
 */
#include "game/types.h"

#include "game/rating/rating_stars.h"
#include "game/rating/rating_us.h"

void VSK::RegisterRatingTypes() {
    Register<RatingUsConfig, RatingUsPageView, StarButton, RatingStarsManager>();
}
