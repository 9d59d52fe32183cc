#include "game/plant/plant.h"

#include "engine/render/sprite.h"
#include "game/plant/plant_page.h"

namespace VSK {

void PlantConfig::Describe(Type<PlantConfig>& type) {
    type.Base<UpgradableBuildeeConfig>();
    type.Field("tea", &PlantConfig::tea);
    type.Field("price", &PlantConfig::price);
    type.Field("icon", &PlantConfig::icon);
}

void PlantConfig::OnEditorValidate() {
    UpgradableBuildeeConfig::OnEditorValidate();
    Require(tea, "tea");
    Require(price, "price");
    RequireNotNegativeAtAnyLevel(*price, "price");
    if (!buildeeIcon) buildeeIcon = icon;
}

std::shared_ptr<Page> Plant::GetPage() {
    return std::make_shared<PlantPage>(*this);
}

}  // namespace VSK
