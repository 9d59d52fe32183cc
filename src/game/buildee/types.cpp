#include "game/types.h"

#include "game/buildee/buildee.h"
#include "game/buildee/buildee_cursor.h"
#include "game/buildee/buildee_view.h"

void VSK::RegisterBuildeeTypes() {
    Register<BuildeeEntry>();
    Register<BuildeeView, BuildeeCursorView, BuildeeCursorItemView, UpgradeCursorItemView, OpenCursorItemView,
             MoveCursorItemView, StoreCursorItemView, ConfirmCursorItemView>();
}
