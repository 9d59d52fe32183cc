#include "game/types.h"

#include "game/home/home_page.h"

void VSK::RegisterHomeTypes() {
    Register<HomePageView>();
}
