/*
 * Measures what it costs to write a state that a view listens to, and how often the view renders
 * after many writes in one frame. The view counts its own renders, and a frame is run after it is
 * opened so that the first render is over before the count is set back to zero.
 */
#include "app/folders.h"
#include "bench/benchmark.h"
#include "corvane/reactive/view.h"
#include "engine/scene/stage.h"
#include "platform/headless_host.h"

namespace Bench {

namespace {

using namespace Corvane;

constexpr int kWritesInAFrame = 1000;

class Counter final : public Viewable {
public:
    static void Describe(Engine::Type<Counter>& type) {
        type.Base<Viewable>();
        type.Field("count", &Counter::count);
    }

    State<int> count;
};

class CounterView final : public ViewOf<Counter> {
public:
    int renders = 0;

private:
    void OnRender() override { ++renders; }
};

}  // namespace

Figures MeasureFramework() {
    Platform::HeadlessHost headless;
    Engine::Stage stage(headless.host(), {App::DefaultContentFolder(), App::BakedFolder()});
    const auto counter = std::make_shared<Counter>();
    auto& view = stage.scene().Create("Counter").AddComponent<CounterView>();
    view.OpenView(counter);
    stage.Frame();

    const auto write = [&] { counter->count.SetValue(1); };
    // Runs no frame in between, so that the writes all fall into the one that follows.
    const auto writeMany = [&] {
        for (int i = 0; i < kWritesInAFrame; ++i) write();
    };
    view.renders = 0;
    writeMany();
    stage.Frame();

    // Braced values are evaluated from left to right, so the renders are read before the two
    // measurements below write again.
    return {
        {"renders after 1,000 writes in a frame", static_cast<double>(view.renders), 1},
        {"allocations of a write to a state with one listener", Allocations(write), 0},
        {"1,000 writes to a state with one listener, ms", Milliseconds(writeMany)},
    };
}

}  // namespace Bench
