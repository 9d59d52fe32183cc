/*
 * Sizes a grid's cells along one axis so that they, their gaps and the padding add up to the
 * object's rect. UpdateCellSize works from the current values on each call, so it can be repeated
 * after every resize.
 */
#include "utility/layout/adjust_grid_layout_cell_size.h"

#include <stdexcept>

#include "engine/scene/scene_object.h"
#include "engine/ui/layout_group.h"

void AdjustGridLayoutCellSize::Describe(Engine::Type<AdjustGridLayoutCellSize>& type) {
    type.Base<Component>();
    type.Field("expand", &AdjustGridLayoutCellSize::expand);
    type.Field("ratioMode", &AdjustGridLayoutCellSize::ratioMode);
    type.Field("cellRatio", &AdjustGridLayoutCellSize::cellRatio);
    type.Field("count", &AdjustGridLayoutCellSize::count);
}

void AdjustGridLayoutCellSize::OnEditorValidate() {
    if (count < 1) throw std::invalid_argument("count must be at least 1");
}

void AdjustGridLayoutCellSize::UpdateCellSize() {
    auto* grid = object().GetComponent<Engine::GridLayout>();
    if (!grid) return;
    const auto axis = static_cast<int>(expand);
    const auto cells = static_cast<float>(count);
    // Four cells have three gaps: 320 wide, less 10 padding and 3 * 10 spacing, leaves 280, or 70
    // a cell.
    const float room = object().rect()->size()[axis] - grid->padding.Total(axis) - grid->spacing[axis] * (cells - 1);
    grid->cellSize[axis] = room / cells;
    if (ratioMode == RatioMode::Fixed) grid->cellSize[1 - axis] = grid->cellSize[axis] * cellRatio;
}
