#pragma once

#include "corvane/navigator/page_view.h"
#include "game/namespaces.h"

namespace VSK {

/// What lies over the world while no other screen does.
class HomePage final : public Page {};

class HomePageView final : public PageViewOf<HomePage> {};

}  // namespace VSK
