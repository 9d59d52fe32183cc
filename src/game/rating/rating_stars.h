#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/namespaces.h"

namespace Engine {
class Button;
}

namespace VSK {

class RatingStarsManager;

/// One star, as two buttons of which one shows. The stars are only for show: the rating is given in the store.
class StarButton final : public Component {
public:
    static void Describe(Type<StarButton>& type);

    Button* ratedStar = nullptr;
    Button* unRatedStar = nullptr;
    RatingStarsManager* manager = nullptr;  ///< Defaults to the nearest one above.

    bool isRated() const { return isRated_; }
    void SetRated(bool rated);

    void OnHostFirstFrame() override;
    void OnEditorValidate() override;

private:
    bool isRated_ = false;
    Subscription rating_;
    Subscription unrating_;
};

class RatingStarsManager final : public Component {
public:
    static void Describe(Type<RatingStarsManager>& type);

    std::vector<StarButton*> stars;  ///< Left to right.

    /// Rates the stars before this one and not those after it; the star itself as told.
    void RateUpTo(const StarButton& star, bool rated) const;
};

}  // namespace VSK
