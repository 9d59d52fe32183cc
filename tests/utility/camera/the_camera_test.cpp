/*
 * Checks how the registry, its cameras and the canvases that follow it keep in step. A registry
 * comes with a default camera as its child; other cameras are spawned beside it and take over by
 * Activate. After the first frame, the tests look for changes right after each call, with no frame
 * between.
 */
#include "utility/camera/the_camera.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "tests/support/stage_fixture.h"
#include "utility/types.h"

namespace {

class TheCameraTest : public StageTest {
protected:
    // The types have to be registered before a template can name them.
    TheCameraTest() { RegisterUtilityTypes(); }

    Engine::SceneObject& SpawnRegistry() {
        return Spawn(
            "{components: [TheCamera: {defaultCamera: Default}], children: [{name: Default, components: [Camera, "
            "UhCamera]}]}");
    }
    UhCamera& SpawnCamera() { return *Spawn("components: [Camera, UhCamera]").GetComponent<UhCamera>(); }
};

TEST_F(TheCameraTest, OneCameraShowsAtATimeAndCanvasesFollowIt) {
    UhCamera& standard = *SpawnRegistry().GetComponentInChildren<UhCamera>();
    UhCamera& cutscene = SpawnCamera();
    auto& canvas = *Spawn("components: [Canvas, TheCameraCanvas]").GetComponent<Engine::Canvas>();
    RunFrames();
    // With the default camera showing, a newly spawned one is switched off by the end of the
    // frame.
    EXPECT_FALSE(cutscene.object().activeSelf());
    EXPECT_TRUE(canvas.camera == standard.cam());

    cutscene.Activate();
    EXPECT_FALSE(standard.object().activeSelf());
    EXPECT_TRUE(canvas.camera == cutscene.cam());

    // A further camera that comes and goes must not take the view from the cutscene.
    SpawnCamera().object().Destroy();
    EXPECT_EQ(TheCamera::current(), cutscene.cam());

    // When the camera in use is destroyed, the default one is switched on again and the canvas
    // returns to it.
    cutscene.object().Destroy();
    EXPECT_TRUE(standard.object().activeSelf());
    EXPECT_TRUE(canvas.camera == standard.cam());
}

TEST_F(TheCameraTest, SecondRegistryRemovesItselfAndTheFirstEndsWithItsObject) {
    Engine::SceneObject& first = SpawnRegistry();
    RunFrames();
    // The second registry is already marked as destroyed when Spawn returns, and the first stays
    // the instance.
    EXPECT_TRUE(SpawnRegistry().destroyed());
    EXPECT_EQ(TheCamera::instance, first.GetComponent<TheCamera>());

    first.Destroy();
    EXPECT_EQ(TheCamera::instance, nullptr);
    EXPECT_EQ(TheCamera::current(), nullptr);
}

}  // namespace
