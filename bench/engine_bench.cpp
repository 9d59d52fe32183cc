/*
 * Measures what a frame costs the engine in a scene of many small moving objects, on a headless
 * host whose clock is moved by hand. One closure, which advances the clock and runs a frame, is
 * timed with drawing off, timed with drawing on, counted for allocations, and timed again among
 * inactive objects. The steps share one stage and each changes it for the next, so their order is
 * part of the measurement.
 */
#include "app/folders.h"
#include "bench/benchmark.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "platform/headless_host.h"

namespace Bench {

namespace {

using namespace Engine;

// 10 * 20 objects with 9 sprites each make the 200 and 1,800 in the names of the figures, which
// have to be changed along with these.
constexpr int kColumns = 10;
constexpr int kRows = 20;
constexpr int kSpritesEach = 9;
constexpr int kInactiveObjects = 20'000;
constexpr double kFrameTime = 1.0 / 60;

class Spinner final : public Component {
public:
    void OnHostFrame() override { transform().Rotate(90 * Time::Delta()); }
};

/// A tree with its fruit, well inside the default view so that nothing is culled.
void AddSpinner(Scene& scene, Vec2 place) {
    SceneObject& spinner = scene.Create("Spinner");
    spinner.transform().SetLocalPosition({place, place.y});
    spinner.AddComponent<Spinner>();
    for (int i = 0; i < kSpritesEach; ++i) {
        SceneObject& part = spinner.CreateChild("Part");
        part.transform().SetLocalPosition({0.1f * static_cast<float>(i), 0, 0});
        part.AddComponent<SpriteRenderer>().sprite = Sprite::Find(i == 0 ? "plants/apple_3" : "plants/apple_fruit");
    }
}

void AddInactiveObjects(Scene& scene) {
    for (int i = 0; i < kInactiveObjects; ++i) {
        SceneObject& sleeper = scene.Create("Sleeper");
        // Switched off before it gets its components, so that they are never added to an active
        // object.
        sleeper.SetActive(false);
        sleeper.AddComponent<Spinner>();
        sleeper.AddComponent<SpriteRenderer>();
    }
}

}  // namespace

Figures MeasureEngine() {
    Platform::HeadlessHost headless;
    Stage stage(headless.host(), {App::DefaultContentFolder(), App::BakedFolder()});
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Centres the grid on the origin: columns run from -5 to 4 and rows from -10 to 9,
            // which puts x between -4 and 3.2 and y between -8 and 7.2.
            AddSpinner(stage.scene(), Vec2(column - kColumns / 2, row - kRows / 2) * 0.8f);
        }
    }
    const auto frame = [&] {
        headless.clock.Advance(kFrameTime);
        stage.Frame();
    };

    RenderSystem& renderer = RenderSystem::Current();
    renderer.drawing = false;
    const double hooks = Milliseconds(frame);
    renderer.drawing = true;
    const double whole = Milliseconds(frame);
    const double allocations = Allocations(frame);
    // Comes last because these objects stay in the scene and would weigh on the other
    // measurements.
    AddInactiveObjects(stage.scene());
    const double crowded = Milliseconds(frame);

    // The renderer's counts are read here, after the last measured frame. The percentage compares
    // the two timings with drawing on: 0.22 ms against 0.20 ms is 10.
    return {{"200 spinning objects: hooks and transform writes, ms", hooks, 0.025},
            {"with the draw list of their 1,800 sprites, ms", whole, 0.3},
            {"triangles", static_cast<double>(renderer.triangles())},
            {"draw calls", static_cast<double>(renderer.drawCalls()), 2},
            {"heap allocations per frame", allocations, 0},
            {"added by 20,000 inactive objects, %", (crowded / whole - 1) * 100, 10}};
}

}  // namespace Bench
