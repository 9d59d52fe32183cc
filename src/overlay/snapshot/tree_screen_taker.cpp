/*
 * Photographs a list of scene objects one at a time through one camera and saves each as a
 * numbered PNG. Run checks the size, makes the camera the drawing one, shrinks every item to
 * nothing, and then shows each in turn while TakeSnapshot captures the screen. The capture covers
 * the whole screen, so MiddleOf cuts out the wanted part.
 */
#include "overlay/snapshot/tree_screen_taker.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "platform/image.h"

namespace VSK::DebugOverlay {

namespace {

Platform::Image MiddleOf(const Platform::Image& whole, Vec2i size) {
    constexpr std::ptrdiff_t kPixelBytes = 4;
    // For a 1920x1080 screen and a size of 512x512 the corner is (704, 284), so row 0 of the part
    // is copied from pixel 284 * 1920 + 704.
    const Vec2i corner = (whole.size - size) / 2;
    Platform::Image part(size);
    for (int y = 0; y < size.y; ++y) {
        std::copy_n(whole.rgba.begin() + kPixelBytes * ((corner.y + y) * whole.size.x + corner.x), kPixelBytes * size.x,
                    part.rgba.begin() + kPixelBytes * y * size.x);
    }
    return part;
}

}  // namespace

void TreeScreenTaker::Describe(Type<TreeScreenTaker>& type) {
    type.Base<Component>();
    type.Field("cam", &TreeScreenTaker::cam, Required{});
    type.Field("size", &TreeScreenTaker::size);
    type.Field("assetsPath", &TreeScreenTaker::assetsPath);
    type.Field("items", &TreeScreenTaker::items);
}

void TreeScreenTaker::OnEditorValidate() {
    RequireAtLeast(std::min(size.x, size.y), 1, "size");
}

std::vector<std::filesystem::path> TreeScreenTaker::Run(const std::filesystem::path& dataFolder) const {
    // The minimum is taken for each axis, so one side that is too long is enough to throw.
    // Otherwise MiddleOf would get a negative corner.
    if (const Vec2i screen = Screen::Size(); glm::min(size, screen) != size) {
        throw std::invalid_argument(Format("{0}: 'size' can be {1}x{2} at most", ToString(), screen.x, screen.y));
    }
    // The camera that was enabled last is the one that draws.
    cam->SetEnabled(false);
    cam->SetEnabled(true);

    std::vector<std::filesystem::path> files;
    ScaleAll(0);
    for (const SceneObject* item : items) {
        item->transform().SetLocalScale(Vec2(1));
        // The number is formatted before the path joins the list, so the first file gets 00.
        TakeSnapshot(files.emplace_back(dataFolder / assetsPath / Format("{0:00}_{1}.png", files.size(), item->name)));
        item->transform().SetLocalScale(Vec2(0));
    }
    ScaleAll(1);
    return files;
}

/// The view is widened so that what the camera is set to see fills just the part of the screen that is kept.
void TreeScreenTaker::TakeSnapshot(const std::filesystem::path& file) const {
    const float viewSize = cam->orthographicSize;
    // With a view size of 5, a screen 1080 high and a picture 512 high, the view grows to about
    // 10.55, and the middle 512 rows again show 5.
    cam->orthographicSize *= static_cast<float>(Screen::Size().y) / static_cast<float>(size.y);
    const Platform::Image screen = RenderSystem::Current().Capture();
    cam->orthographicSize = viewSize;
    MiddleOf(screen, size).SavePng(file);
}

void TreeScreenTaker::ScaleAll(float scale) const {
    for (const SceneObject* item : items) item->transform().SetLocalScale(Vec2(scale));
}

}  // namespace VSK::DebugOverlay
