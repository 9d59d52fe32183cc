/*
 * Hands the effect component classes to the engine's type registry in a single call, so an effect
 * added here needs both its header and its name in the template list.
 */
#include "effects/types.h"

#include "effects/cloud_idle.h"
#include "effects/info_tab_sequence.h"
#include "effects/item_animator.h"
#include "effects/loading_spinner.h"
#include "effects/mushroom_light_pulse.h"
#include "effects/pointer_animation.h"
#include "effects/pulse_alarm.h"
#include "effects/single_selector.h"
#include "effects/statue_gnome_swing.h"
#include "effects/tree_wobble.h"
#include "effects/wind_mill_animation.h"

void RegisterEffectTypes() {
    Engine::Register<CloudIdle, InfoTabSequenceV2, ItemAnimator, LoadingSpinner, MushroomLightPulse, PointerAnimation,
                     PulseAlarm, SingleSelector, StatueGnomeSwing, TreeWobble, WindMillAnimation>();
}
