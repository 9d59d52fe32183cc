/*
 * Registers the camera, input, layout and recycler components with the engine, one call for each
 * group. A new component needs its header included here and its name in one of the calls;
 * SceneField is described too, but is no component and is not listed.
 */
#include "utility/types.h"

#include "utility/camera/the_camera.h"
#include "utility/camera/the_camera_canvas.h"
#include "utility/input/drag_rect.h"
#include "utility/input/joystick.h"
#include "utility/input/real_click.h"
#include "utility/input/resizeable_tab.h"
#include "utility/layout/adjust_grid_layout_cell_size.h"
#include "utility/layout/animator_lister.h"
#include "utility/layout/content_size_fitter_helper.h"
#include "utility/layout/transform_curve_lerp.h"
#include "utility/recycler/recycler_samples.h"

void RegisterUtilityTypes() {
    Engine::Register<TheCamera, UhCamera, TheCameraCanvas>();
    Engine::Register<DragRect, RealClick, ResizeableTab, Joystick>();
    Engine::Register<AdjustGridLayoutCellSize, ContentSizeFitterHelper, TransformCurveLerp, AnimatorLister>();
    Engine::Register<RecyclerListLoader, RecyclerListItem, RecyclerListItemTest, RecyclerViewTest>();
}
