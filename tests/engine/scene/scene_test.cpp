/*
 * Checks the life of scene objects: the order of component hooks, tasks and their waits, time,
 * loading and placement. Probes write down the hooks they receive, and small coroutines append to
 * a shared string, so an expected text states both what ran and in which order. Callbacks inside a
 * probe let a test destroy, activate or fail in the middle of a frame.
 */
#include "tests/support/stage_fixture.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Probe final : public Component {
public:
    void OnHostCreate() override { calls += "create "; }
    void OnHostEnable() override { calls += "enable "; }
    void OnHostFirstFrame() override { calls += "first "; }
    void OnHostFrame() override {
        // Noted before the callback runs, so the call stays on record even if the callback throws
        // or destroys the object.
        calls += "frame ";
        if (onFrame) onFrame();
    }
    void OnHostLateFrame() override {
        calls += "late ";
        if (onLateFrame) onLateFrame();
    }
    void OnHostDisable() override { calls += "disable "; }
    void OnHostDestroy() override { calls += "destroy "; }
    void OnHostPause(bool paused) override { calls += paused ? "pause " : "resume "; }

    std::string calls;
    std::function<void()> onFrame;
    std::function<void()> onLateFrame;
};

class SceneTest : public StageTest {
protected:
    Probe& NewProbe(std::string name = "Probe") { return stage.scene().Create(std::move(name)).AddComponent<Probe>(); }
};

// The wait and the note are taken by value because the coroutine outlives the caller's arguments;
// the string behind the pointer must outlive the task.
Task<> Note(std::string* notes, Wait wait, std::string note) {
    co_await wait;
    *notes += note;
}

Task<int> Doubled(Completion<int> source) {
    co_return 2 * co_await source;
}

Task<> Store(int* result, Task<int> task) {
    *result = co_await task;
}

// The name is read after Destroy, which needs the object to stay in memory for the rest of the
// frame. The last line must not run, since the task ends with its owner.
Task<> DestroyOwnObject(Component* owner, std::string* notes) {
    co_await NextFrame();
    owner->object().Destroy();
    *notes += owner->object().name;
    co_await NextFrame();
    *notes += " again";
}

TEST_F(SceneTest, AnObjectThatDestroysItselfStaysReadableUntilTheFrameEnds) {
    const std::size_t before = SceneObject::LiveCount();
    Probe& probe = NewProbe();
    const Handle<Probe> handle = probe;
    // Destroy empties handles and runs the last two hooks before it returns, while the memory
    // lasts until the frame ends.
    probe.onFrame = [&] {
        probe.object().Destroy();
        EXPECT_FALSE(handle);
        EXPECT_EQ(probe.calls, "create enable first frame disable destroy ");
    };

    RunFrames(2);

    EXPECT_EQ(SceneObject::LiveCount(), before);
}

TEST_F(SceneTest, AnObjectActivatedInAPassGetsItsRemainingHooksInThatFrame) {
    Probe& sleeper = NewProbe();
    sleeper.object().SetActive(false);
    // Drops the hooks from being created and switched off, leaving just what the activation
    // causes.
    sleeper.calls.clear();
    NewProbe().onLateFrame = [&] { sleeper.object().SetActive(true); };

    RunFrames();

    // There is no "frame " because that pass was already over when the other probe woke this one.
    EXPECT_EQ(sleeper.calls, "enable first late ");
}

TEST_F(SceneTest, AFailingHookIsLoggedWithItsPathAndTheFrameGoesOn) {
    NewProbe("Faulty").onFrame = [] { throw std::runtime_error("no tea"); };
    const Probe& next = NewProbe();

    RunFrames();

    // The log names the object, then its class, then the message.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Faulty (Probe): no tea"));
    EXPECT_THAT(next.calls, HasSubstr("frame late"));
}

TEST_F(SceneTest, TimeStandsStillWhilePaused) {
    const Probe& probe = NewProbe();
    RunFrames();
    stage.SetPaused(true);
    RunSeconds(5);
    stage.SetPaused(false);
    RunFrames();

    EXPECT_EQ(probe.calls, "create enable first frame late pause resume frame late ");
    // Of all the frames run, just the two outside the pause advance the clock.
    EXPECT_NEAR(Time::Now(), 2 * kFrameTime, 1e-6);
}

TEST_F(SceneTest, OnlyMarkedObjectsSurviveALoad) {
    const Handle<Probe> ordinary = NewProbe();
    const Handle<Probe> survivor = NewProbe();
    stage.scene().DontDestroyOnLoad(survivor->object());

    stage.scene().Load(Template("name: Next"));

    EXPECT_FALSE(ordinary);
    EXPECT_TRUE(survivor);
}

TEST_F(SceneTest, WaitsEndInTheirTurnAndWithTheirOwner) {
    std::string notes;
    Probe& lasting = NewProbe();
    Probe& hidden = NewProbe();
    lasting.StartTask(Note(&notes, Seconds(0.5), "seconds "));
    // Waits on the shared string, so it ends after the first note, "end ", though it was started
    // earlier.
    lasting.StartTask(Note(&notes, Until([&] { return !notes.empty(); }), "until "));
    lasting.StartTask(Note(&notes, EndOfFrame(), "end "));
    lasting.StartTask(Note(&notes, Seconds(0.1), "cancelled ")).Cancel();
    hidden.StartTask(Note(&notes, Seconds(0.1), "hidden "));
    // Switching the object off ends its task, so "hidden " must not appear.
    hidden.object().SetActive(false);

    // After 29 frames half a second is not yet over; the thirtieth completes it.
    RunFrames(29);
    EXPECT_EQ(notes, "end until ");
    RunFrames();
    EXPECT_EQ(notes, "end until seconds ");
}

TEST_F(SceneTest, ATaskThatDestroysItsOwnerRunsOnToItsNextWait) {
    std::string notes;
    Probe& probe = NewProbe("Owner");
    probe.StartTask(DestroyOwnObject(&probe, &notes));

    RunFrames(3);

    EXPECT_EQ(notes, "Owner");
}

TEST_F(SceneTest, ACompletionResumesOutsideTheCompletingCallAndCarriesErrors) {
    int result = 0;
    const Completion<int> good;
    const Completion<int> bad;
    Probe& probe = NewProbe();
    probe.StartTask(Store(&result, Doubled(good)));
    probe.StartTask(Store(&result, Doubled(bad)));

    good.Complete(21);
    bad.Fail(std::make_exception_ptr(std::runtime_error("spilt")));
    // Completing only marks the value as ready. The waiting task resumes in the next frame, where
    // 2 * 21 = 42 is stored and the error passes through both tasks to the log.
    EXPECT_EQ(result, 0);
    RunFrames();

    EXPECT_EQ(result, 42);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Probe (Probe): spilt"));
}

TEST_F(SceneTest, WorldPlacementFollowsAncestorsAndSurvivesAChangeOfParent) {
    SceneObject& top =
        Spawn("{position: [1, 0, 2], scale: 2, children: [{children: [{name: Leaf, position: [1, 0, 1]}]}]}");
    SceneObject& leaf = *top.Find("Leaf");
    // Scale acts on x and y but not on z: 1 + 2 * 1 = 3, and 2 + 1 = 3.
    EXPECT_EQ(leaf.transform().position(), Vec3(3, 0, 3));

    top.transform().SetLocalRotation(90);
    leaf.SetParent(nullptr);

    // The turn takes the scaled offset (2, 0) to (0, 2), giving (1, 2) in the world. Without a
    // parent, local values equal world values.
    EXPECT_LT(glm::distance(leaf.transform().localPosition(), Vec3(1, 2, 3)), 1e-5);
    EXPECT_EQ(leaf.transform().localScale(), Vec2(2));
    EXPECT_EQ(leaf.transform().localRotation(), 90);
}

TEST_F(SceneTest, RectanglesFollowTheirAnchors) {
    SceneObject& panel = Spawn(R"(
rect: {size: [400, 200]}
children:
  - {name: Bar, rect: {anchor: top_fill, size: [0, 50], position: [0, -10], margin: [20, 0, 40, 0]}}
  - {name: Cover}
)");
    panel.rect()->SetSize({600, 200});

    // The panel now runs from -300 to 300, and margins of 20 and 40 leave -280 to 260. Its top is
    // at 100, so a position of -10 and a height of 50 give 40 to 90.
    EXPECT_EQ(panel.Find("Bar")->rect()->WorldBounds(), (Rect{{-280, 40}, {260, 90}}));
    // A child without a rect of its own fills its parent, also after a resize.
    EXPECT_EQ(panel.Find("Cover")->rect()->size(), Vec2(600, 200));
}

}  // namespace
}  // namespace Engine
