#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/draw_order.h"
#include "engine/scene/stage.h"

namespace Engine {

class GlyphAtlas;
class SpriteLibrary;
class Typeface;

/// Places the canvases, draws the scene, and says what lies under a point of the screen.
class RenderSystem final : public System {
public:
    explicit RenderSystem(Stage& stage);
    ~RenderSystem() override;

    static RenderSystem& Current() { return Stage::Current().GetSystem<RenderSystem>(); }

    /// Off, frames draw nothing, for tests that play for hours; hit tests and screenshots still work.
    bool drawing = true;

    /// Fills `hits` with the raycast targets under the point, the topmost first.
    void Raycast(Vec2 screenPoint, std::vector<Graphic*>& hits);
    /// Of the colliders under the point, the nearest in depth; null when there is none.
    Collider* PickCollider(Vec2 screenPoint);

    /// Draws the scene as it stands and reads the window back.
    Platform::Image Capture();
    void SaveScreenshot(const std::filesystem::path& file) { Capture().SavePng(file); }

    /// Of the frame drawn last.
    int drawCalls() const { return list_.drawCalls(); }
    int triangles() const { return list_.triangles(); }

    /// Each is loaded when it is first asked for.
    const SpriteLibrary& sprites();
    Typeface& typeface();
    GlyphAtlas& glyphs();

    void Layout() override { PlaceCanvases(); }
    void Draw() override;

private:
    friend class Canvas;

    void PlaceCanvases();
    /// Loads the atlases again when the window has grown or shrunk past the size that theirs was chosen for.
    void FitTexturesToScreen();
    void Render();
    void DrawSideBars();

    Stage& stage_;
    Platform::Gpu& gpu_;
    std::vector<Canvas*> liveCanvases_;
    DrawOrder order_;
    DrawList list_;
    std::unique_ptr<SpriteLibrary> sprites_;
    std::unique_ptr<Typeface> typeface_;
    std::unique_ptr<GlyphAtlas> glyphs_;
};

}  // namespace Engine
