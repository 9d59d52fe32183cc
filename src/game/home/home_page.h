#pragma once

#include "corvane/navigator/page.h"
#include "game/namespaces.h"

namespace VSK {

/// What lies over the world while no other screen does.
class HomePage final : public Page {};

}  // namespace VSK
