/*
 * Fills in the label of a sale and returns it to its pool once its lifetime has passed.
 */
#include "game/home/sell_tea_effect.h"

#include "engine/core/time.h"
#include "game/home/tea_item.h"
#include "game/numbers/number.h"
#include "game/tea/tea.h"
#include "utility/extensions.h"

namespace VSK {

void SellTeaEffect::Describe(Type<SellTeaEffect>& type) {
    type.Base<PoolObject>();
    type.Field("price", &SellTeaEffect::price, Required{});
    type.Field("percentage", &SellTeaEffect::percentage, Required{});
    type.Field("icon", &SellTeaEffect::icon, Required{});
    type.Field("anchor", &SellTeaEffect::anchor, Required{});
    type.Field("lifeTime", &SellTeaEffect::lifeTime);
    type.Field("anchorRange", &SellTeaEffect::anchorRange);
}

void SellTeaEffect::Setup(const TeaItemView& view, double paid) const {
    const Tea& tea = *view.viewable().tea;
    price->SetText("+" + FormatNumber(paid));
    // A cup priced 200 and sold for 150 shows "-25%", with fractions cut off. At full price the
    // text is emptied, which also clears what an earlier use of this pooled object left.
    percentage->SetText(paid < tea.price ? Format("-{0}%", static_cast<int>((1 - paid / tea.price) * 100)) : "");
    icon->sprite = tea.config().icon;
    anchor->SetLocalRotation(Extensions::Random(anchorRange));
}

void SellTeaEffect::OnSpawned() {
    // Taken at each spawn, since a reused object would otherwise count from its earlier use.
    startTime_ = Time::Now();
}

void SellTeaEffect::OnHostFrame() {
    if (Time::Now() > startTime_ + lifeTime) Pool();
}

}  // namespace VSK
