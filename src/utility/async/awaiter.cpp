/*
 * Runs a wait as a task on one shared component and reports its end through a callback. GetAwaiter
 * starts the wait at once and returns a completion, which that callback fulfils with 0.
 */
#include "utility/async/awaiter.h"

#include "engine/scene/scene.h"

namespace {

Engine::Task<> WaitThenCall(Engine::Wait wait, std::function<void()> done) {
    co_await wait;
    done();
}

}  // namespace

Awaiter& Awaiter::instance() {
    static Engine::Handle<Awaiter> awaiter;
    if (!awaiter) {
        Engine::Scene& scene = Engine::Scene::Current();
        awaiter = scene.Create("Awaiter").AddComponent<Awaiter>();
        scene.DontDestroyOnLoad(awaiter->object());
    }
    return *awaiter;
}

void Awaiter::AwaitYield(Engine::Wait yieldInstruction, std::function<void()> done) {
    StartTask(WaitThenCall(std::move(yieldInstruction), std::move(done)));
}

Engine::Completion<int> AwaiterExtensions::CreateAwaiter(Engine::FunctionRef<void(std::function<void()>)> action) {
    const Engine::Completion<int> source;
    action([source] { source.Complete(0); });
    return source;
}

Engine::Completion<int> AwaiterExtensions::GetAwaiter(Engine::Wait yieldInstruction) {
    // Capturing by reference works because CreateAwaiter runs the action before it returns, while
    // `yieldInstruction` still exists.
    return CreateAwaiter([&](std::function<void()> done) {
        Awaiter::instance().AwaitYield(std::move(yieldInstruction), std::move(done));
    });
}
