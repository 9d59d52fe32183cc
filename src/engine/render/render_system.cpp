/*
 * Draws the scene in sorted order and answers hit tests from the same order, so that what is seen
 * on top is also hit first. Sprites, typeface and glyph atlas are made on first use, and Render
 * refits the textures to the screen before it queues anything. Layout places the canvases ahead of
 * Draw, while Raycast and Capture place them themselves. Renderers and graphics go through one
 * draw list, which is flushed at the end of each frame.
 */
#include "engine/render/render_system.h"

#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_library.h"
#include "engine/render/typeface.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "platform/host.h"

namespace Engine {

namespace {

constexpr const char* kFontFile = "fonts/Quicksand-Bold.ttf";
constexpr Color kSideBarColor{0.2f, 0.13f, 0.09f};

bool IsOnScreen(Vec2 screenPoint) {
    return Rect{Vec2(0), Screen::Size()}.Contains(screenPoint);
}

/// The art is drawn for a screen of the canvas's reference size, and the garden's camera keeps its density in step
/// with the screen. A screen half that size or less never shows the finest texels any closer than such a screen would
/// show the halved ones, so the GPU needs only those.
int HalvingsFor(Vec2i screen) {
    const Vec2 scale = Vec2(screen) / Canvas::kReferenceSize;
    constexpr float kRoundingSlack = 0.001f;
    // The tighter direction decides. A scale of 0.5 gives 1 and 0.6 gives 0; the slack keeps an
    // exact half from falling just short of 1, and the clamp turns the negative results of large
    // screens into 0.
    const auto halvings = static_cast<int>(std::floor(kRoundingSlack - std::log2(std::min(scale.x, scale.y))));
    return std::clamp(halvings, 0, SpriteLibrary::kMostHalvings);
}

}  // namespace

RenderSystem::RenderSystem(Stage& stage) : stage_(stage), gpu_(stage.host().gpu), list_(gpu_) {}

// Defined here because the header only declares the types that the unique pointers delete.
RenderSystem::~RenderSystem() = default;

const SpriteLibrary& RenderSystem::sprites() {
    if (!sprites_) {
        sprites_ = std::make_unique<SpriteLibrary>(gpu_, stage_.options().bakedFolder, HalvingsFor(Screen::Size()));
    }
    return *sprites_;
}

Typeface& RenderSystem::typeface() {
    if (!typeface_) typeface_ = std::make_unique<Typeface>(stage_.options().bakedFolder / kFontFile);
    return *typeface_;
}

// Loads the typeface and the sprites if need be, since the atlas keeps references to the font and
// the letter page.
GlyphAtlas& RenderSystem::glyphs() {
    if (!glyphs_)
        glyphs_ = std::make_unique<GlyphAtlas>(gpu_, typeface().font(), list_, sprites().letterPage(),
                                               sprites().letterRoomTop());
    return *glyphs_;
}

void RenderSystem::PlaceCanvases() {
    for (Canvas* canvas : liveCanvases_) canvas->Place();
}

void RenderSystem::Raycast(Vec2 screenPoint, std::vector<Graphic*>& hits) {
    // Cleared before the first return, so that a point off the screen leaves no stale hits.
    hits.clear();
    if (!IsOnScreen(screenPoint)) return;
    PlaceCanvases();
    order_.Update(stage_.scene());
    const Vec2 point = CameraView::Main().ScreenToWorld().Apply(screenPoint);
    // Last drawn is topmost, hence the reverse order. Entries of renderers have no graphic and are
    // skipped.
    for (const auto& [renderer, graphic, surroundings] : order_.entries() | std::views::reverse) {
        if (!graphic || !graphic->raycastTarget || !surroundings->blocksRaycasts) continue;
        if (surroundings->clip && !surroundings->clip->Contains(point)) continue;
        if (graphic->Contains(point)) hits.push_back(graphic);
    }
}

Collider* RenderSystem::PickCollider(Vec2 screenPoint) {
    if (!IsOnScreen(screenPoint)) return nullptr;
    order_.Update(stage_.scene());
    const Vec2 point = CameraView::Main().ScreenToWorld().Apply(screenPoint);
    Collider* nearest = nullptr;
    for (Collider* collider : order_.colliders()) {
        if (!collider->Contains(point)) continue;
        // At equal depth the later collider in the order wins.
        if (!nearest || collider->transform().depth() <= nearest->transform().depth()) nearest = collider;
    }
    return nearest;
}

// Ignores `drawing`, and reads the frame back without presenting it.
Platform::Image RenderSystem::Capture() {
    PlaceCanvases();
    Render();
    return gpu_.ReadFrame();
}

void RenderSystem::Draw() {
    if (!drawing) return;
    Render();
    gpu_.Present();
}

void RenderSystem::FitTexturesToScreen() {
    const int halvings = HalvingsFor(Screen::Size());
    // Without a library there is nothing to refit: sprites() picks the halvings for the screen
    // when it makes one.
    if (!sprites_ || sprites_->halvings() == halvings) return;
    sprites_->SetHalvings(halvings);
    // The reload clears the letter rows and may move their top, so the cached glyphs no longer
    // match the texture.
    if (glyphs_) glyphs_->Restart(sprites_->letterRoomTop());
}

void RenderSystem::Render() {
    // Comes before the list begins, so that no quad of this frame uses a texture that is about to
    // be replaced.
    FitTexturesToScreen();
    order_.Update(stage_.scene());
    const CameraView view = CameraView::Main();
    const Vec2 size = Screen::Size();
    // Turns y over and skips the left bar: with a margin of 100 and a height of 800, screen point
    // (0, 30) is pixel (100, 770).
    const Affine screenToPixels{.y = {0, -1}, .origin = {Screen::Margin(), size.y}};

    gpu_.Clear(DrawList::Premultiplied(view.backgroundColor.WithAlpha(1)));
    list_.Begin(screenToPixels * view.WorldToScreen(), {Vec2(0), gpu_.size()});
    for (const auto& [renderer, graphic, surroundings] : order_.entries()) {
        if (renderer) {
            renderer->Draw(list_);
        } else if (surroundings->alpha > 0) {
            list_.SetClip(surroundings->clip);
            graphic->Draw(list_, surroundings->alpha);
            // Renderers set no clip of their own, so one left behind would cut them.
            list_.SetClip(std::nullopt);
        }
    }
    // Drawn last, to cover whatever the scene has put outside the column.
    DrawSideBars();
    list_.Flush();
}

void RenderSystem::DrawSideBars() {
    const Vec2i window = gpu_.size();
    const int left = Screen::Margin();
    const int right = left + Screen::Size().x;
    // A window 1000 wide with a column of 600 gets bars from 0 to 200 and from 800 to 1000. If a
    // single pixel is left over, the margin rounds to 0 and only the right bar has any width.
    if (right >= window.x) return;
    list_.AddFlatQuad({}, {Vec2(0), {left, window.y}}, kSideBarColor);
    list_.AddFlatQuad({}, {{right, 0}, window}, kSideBarColor);
}

}  // namespace Engine
