/*
 * Registers the scene's components and views in one call; the view models TabViewable and
 * TimerViewable are not among them, though each has its own Describe.
 */
#include "game/types.h"

#include "game/scene/animation_players.h"
#include "game/scene/keep_clear.h"
#include "game/scene/sprite_layer_controller.h"
#include "game/scene/tab.h"
#include "game/scene/timer.h"
#include "game/scene/world_locator.h"
#include "game/scene/world_space_button.h"

void VSK::RegisterSceneTypes() {
    Register<WorldAnchor, WorldLocator, CameraSizeFitter, WorldSpaceButton, IgnoreUIBlocker>();
    Register<ClearZone, KeepClear>();
    Register<SingleAnimationPlayable, FrameAnimator, SpriteLayerController, TimerView, TabView, TabItemView>();
}
