/*
 * Gives the tea machine its own info page type, holding a typed reference to a machine that must
 * outlive it.
 */
#pragma once

#include "game/buildee/buildee_info_page.h"
#include "game/tea/tea_machine.h"

namespace VSK {

class TeaMachinePage final : public BuildeeInfoPage {
public:
    explicit TeaMachinePage(TeaMachine& shown) : BuildeeInfoPage(shown), teaMachine(shown) {}

    TeaMachine& teaMachine;
};

class TeaMachinePageView final : public PageViewOf<TeaMachinePage> {};

}  // namespace VSK
