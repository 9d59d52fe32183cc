#include "game/plant/plant.h"

#include "engine/render/sprite.h"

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
    if (!buildeeIcon) buildeeIcon = icon;
}

}  // namespace VSK
