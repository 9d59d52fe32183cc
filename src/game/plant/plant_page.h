/*
 * Pairs an info page with the plant it shows, held by reference, so the plant must outlive the
 * page.
 */
#pragma once

#include "game/buildee/buildee_info_page.h"
#include "game/plant/plant.h"

namespace VSK {

class PlantPage final : public BuildeeInfoPage {
public:
    explicit PlantPage(Plant& shown) : BuildeeInfoPage(shown), plant(shown) {}

    Plant& plant;
};

class PlantPageView final : public PageViewOf<PlantPage> {};

}  // namespace VSK
