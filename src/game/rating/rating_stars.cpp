/*
 * Runs a row of stars in which tapping one sets the whole row. Each star swaps between two buttons
 * and reports a tap to its manager, which then sets every star from its place in the list.
 */
#include "game/rating/rating_stars.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"

namespace VSK {

void StarButton::Describe(Type<StarButton>& type) {
    type.Base<Component>();
    type.Field("ratedStar", &StarButton::ratedStar, Required{});
    type.Field("unRatedStar", &StarButton::unRatedStar, Required{});
    type.Field("manager", &StarButton::manager);
}

void StarButton::OnEditorValidate() {
    if (!manager) manager = object().GetComponentInParent<RatingStarsManager>();
}

void StarButton::OnHostFirstFrame() {
    // Every star starts unrated. Without a manager it stays so, since no clicks are subscribed.
    SetRated(false);
    if (!manager) return;
    rating_ = unRatedStar->onClick.Subscribe([this] { manager->RateUpTo(*this, true); });
    unrating_ = ratedStar->onClick.Subscribe([this] { manager->RateUpTo(*this, false); });
}

void StarButton::SetRated(bool rated) {
    isRated_ = rated;
    ratedStar->object().SetActive(rated);
    unRatedStar->object().SetActive(!rated);
}

void RatingStarsManager::Describe(Type<RatingStarsManager>& type) {
    type.Base<Component>();
    type.Field("stars", &RatingStarsManager::stars);
}

void RatingStarsManager::RateUpTo(const StarButton& star, bool rated) const {
    // Stays true until the tapped star is reached. Of five stars, tapping an unrated third lights
    // three, and tapping it again leaves two.
    bool before = true;
    for (StarButton* each : stars) {
        before = before && each != &star;
        each->SetRated(each == &star ? rated : before);
    }
}

}  // namespace VSK
