#include "game/types.h"
#include "game/buildee/buildee_cursor.h"
#include "game/buildee/buildee_view.h"

#include "game/buildee/buildee.h"

void VSK::RegisterBuildeeTypes() {
    Register<BuildeeEntry>();
    Register<BuildeeView, BuildeeCursorView, BuildeeCursorItemView, UpgradeCursorItemView, OpenCursorItemView, MoveCursorItemView, StoreCursorItemView, ConfirmCursorItemView>();
}
