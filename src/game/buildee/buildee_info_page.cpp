/*
 * Fills the dialog of an upgradable building from its config once the page has a context. The
 * texts and icon are set once, while the upgrade panel keeps itself current through its own
 * states.
 */
#include "game/buildee/buildee_info_page.h"

#include "corvane/langer/langer_text.h"
#include "corvane/members/graphic_members.h"
#include "corvane/members/view_members.h"
#include "engine/render/sprite.h"
#include "game/buildee/upgradable_buildee.h"
#include "game/buildee/upgradable_viewable.h"

namespace VSK {

void BuildeeInfoPage::Describe(Type<BuildeeInfoPage>& type) {
    type.Base<Page>();
    type.Field("name", &BuildeeInfoPage::name, LangerTextCrewAttribute{});
    type.Field("description", &BuildeeInfoPage::description, LangerTextCrewAttribute{});
    type.Field("icon", &BuildeeInfoPage::icon, ImageCrewAttribute{});
    type.Field("upgradable", &BuildeeInfoPage::upgradable, ViewCrewAttribute{});
    type.Method("Back", &BuildeeInfoPage::Back, CrewMethodAttribute{});
}

void BuildeeInfoPage::OnContext() {
    Page::OnContext();
    const BuildeeConfig& kind = buildee_.config();
    // A kind without a title shows its key, so the heading is not blank.
    name = kind.title.empty() ? kind.key() : kind.title;
    description = kind.description.empty() ? "No description available." : kind.description;
    icon = kind.buildeeIcon;
    // The panel takes the page's context, which is why it cannot be made in the constructor.
    upgradable = std::make_shared<UpgradableViewable>(context(), buildee_);
}

}  // namespace VSK
