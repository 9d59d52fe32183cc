/*
 * Passes the building entry, the views of buildings and their cursor, the upgrade panel's view and
 * the activation page's view to `Register`.
 */
#include "game/types.h"

#include "game/buildee/buildee.h"
#include "game/buildee/buildee_activation_page.h"
#include "game/buildee/buildee_cursor.h"
#include "game/buildee/buildee_view.h"
#include "game/buildee/upgradable_viewable.h"

void VSK::RegisterBuildeeTypes() {
    Register<BuildeeEntry>();
    Register<BuildeeView, BuildeeCursorView, BuildeeCursorItemView, UpgradeCursorItemView, OpenCursorItemView,
             MoveCursorItemView, StoreCursorItemView, ConfirmCursorItemView>();
    Register<UpgradableView>();
    Register<BuildeeActivationPageView>();
}
