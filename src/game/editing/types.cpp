/*
 * Registers the views of both editing pages and of a stored building.
 */
#include "game/types.h"

#include "game/editing/edit_world_page.h"
#include "game/editing/storage_page.h"

void VSK::RegisterEditingTypes() {
    Register<EditWorldPageView, StoragePageView, StorageItemView>();
}
