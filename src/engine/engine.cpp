/*
 * Hooks the engine into a program in two steps: RegisterTypes announces the classes of each area,
 * and AddSystems then fills one stage. The systems hold no links to one another here; the order of
 * the AddSystem calls alone settles which runs first in a frame.
 */
#include "engine/engine.h"

#include "engine/animation/animation_system.h"
#include "engine/animation/types.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/types.h"
#include "engine/render/render_system.h"
#include "engine/render/types.h"
#include "engine/scene/stage.h"
#include "engine/ui/input_system.h"
#include "engine/ui/layout_system.h"
#include "engine/ui/widget_types.h"
#include "platform/host.h"

namespace Engine {

void RegisterTypes() {
    Register<SceneObject, Transform, RectTransform>();
    RegisterRenderTypes();
    RegisterWidgetTypes();
    RegisterAnimationTypes();
    RegisterAudioTypes();
}

void AddSystems(Stage& stage) {
    // First, since the canvases must stand in place before anything is laid out on them.
    stage.AddSystem<RenderSystem>(stage);
    stage.AddSystem<LayoutSystem>(stage.scene());
    stage.AddSystem<InputSystem>(stage);
    stage.AddSystem<AnimationSystem>();
    // Host and options are read at this point, so the stage must have both by now.
    stage.AddSystem<AudioSystem>(stage.host().audio, stage.options().bakedFolder / "sound");
}

}  // namespace Engine
