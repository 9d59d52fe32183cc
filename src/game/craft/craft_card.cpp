/*
 * Fills in what the roadmap and lab cards have in common and binds it to the scene by name. The
 * derived cards work out the price, icon and state from their own source and pass them to the
 * constructor here, then add their own fields and purchase method.
 */
#include "game/craft/craft_card.h"

#include "corvane/langer/langer_text.h"
#include "corvane/members/graphic_members.h"
#include "corvane/members/scene_members.h"
#include "corvane/members/view_members.h"
#include "game/buildee/buildee.h"
#include "game/flagger/flagger.h"
#include "game/numbers/number.h"

namespace VSK::Pages::Craft {

void CraftCardViewable::Describe(Type<CraftCardViewable>& type) {
    type.Base<Viewable>();
    type.Field("name", &CraftCardViewable::name, LangerTextCrewAttribute{});
    type.Field("description", &CraftCardViewable::description, LangerTextCrewAttribute{});
    type.Field("price", &CraftCardViewable::price, TextCrewAttribute{});
    type.Field("buildeeIcon", &CraftCardViewable::buildeeIcon, ImageCrewAttribute{});
    type.Field("purchased", &CraftCardViewable::purchased, SceneObjectCrewAttribute{});
    type.Field("locked", &CraftCardViewable::locked, SceneObjectCrewAttribute{});
    type.Field("flagger", &CraftCardViewable::flagger, ViewCrewAttribute{});
}

// The price is formatted once and the two flags are only given their starting values here, so the
// card does not follow later changes by itself. When `bought` and `shut` are both false, the card
// is for sale.
CraftCardViewable::CraftCardViewable(CraftPage& owner, const BuildeeConfig& sold, double cost, const Sprite* icon,
                                     bool bought, bool shut, FlaggerSource& badge)
    : page(owner),
      name(sold.title),
      description(sold.description),
      price(FormatNumber(cost)),
      buildeeIcon(icon),
      purchased(bought),
      locked(shut),
      flagger(std::make_shared<FlaggerStateViewable>(badge)) {}

}  // namespace VSK::Pages::Craft
