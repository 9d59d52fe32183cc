/*
 * Gives turbines their own info page type, holding a typed reference to a turbine that must
 * outlive it.
 */
#pragma once

#include "game/buildee/buildee_info_page.h"
#include "game/turbine/turbine.h"

namespace VSK {

class TurbinePage final : public BuildeeInfoPage {
public:
    explicit TurbinePage(Turbine& shown) : BuildeeInfoPage(shown), turbine(shown) {}

    Turbine& turbine;
};

class TurbinePageView final : public PageViewOf<TurbinePage> {};

}  // namespace VSK
