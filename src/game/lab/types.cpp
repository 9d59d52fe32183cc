/*
 * Registers the lab's configs, the lab itself, its views and the drag component; its viewables are
 * not in these lists.
 */
#include "game/types.h"

#include "game/lab/combine_tab.h"
#include "game/lab/lab_page.h"
#include "game/lab/lab_view.h"
#include "game/lab/recipes_tab.h"

void VSK::RegisterLabTypes() {
    using namespace Pages::LabPage;
    Register<LabConfig, LabRecipeConfig, Lab, LabView, LabPageView, LabInfoPageView>();
    Register<CombineTabView, PlantItemView, DragAndDropItems, RecipesTabView, RecipeItemView, RecipeItemPlantView>();
}
