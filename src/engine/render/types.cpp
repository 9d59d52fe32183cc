/*
 * Registers the camera, renderer and collider classes in one call and the interface's drawn
 * classes in another, behind a single function for both groups.
 */
#include "engine/render/types.h"

#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Engine {

void RegisterRenderTypes() {
    Register<Camera, Renderer, SpriteRenderer, RibbonRenderer, SortingGroup, Collider, BoxCollider, CircleCollider>();
    Register<Canvas, CanvasGroup, RectMask, Graphic, Image, RawImage, Label>();
}

}  // namespace Engine
