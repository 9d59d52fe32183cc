/*
 * Describes and validates what a plant is configured with, and opens its info page.
 */
#include "game/plant/plant.h"

#include "engine/render/sprite.h"
#include "game/plant/plant_page.h"

namespace VSK {

void PlantConfig::Describe(Type<PlantConfig>& type) {
    type.Base<UpgradableBuildeeConfig>();
    type.Field("tea", &PlantConfig::tea, Required{});
    type.Field("price", &PlantConfig::price, Required{});
    type.Field("icon", &PlantConfig::icon);
}

void PlantConfig::OnEditorValidate() {
    UpgradableBuildeeConfig::OnEditorValidate();
    // The whole curve is checked here, so a price that turns negative at a high level throws
    // before the icon is filled in.
    RequireNotNegativeAtAnyLevel(*price, "price");
    if (!buildeeIcon) buildeeIcon = icon;
}

std::shared_ptr<Page> Plant::GetPage() {
    return std::make_shared<PlantPage>(*this);
}

}  // namespace VSK
