/*
 * Plays clips, mixed graphs, timelines, skeletons and particles and compares the fields they drive
 * after set amounts of time. Lantern is the main target: it offers a float, a colour and a whole
 * number to animate, a text that must be refused, and a method for timeline events, and it counts
 * its change notices. Clip wraps YAML fields into a template and hands out its component, and Glow
 * narrows that to one linear track on Lantern.glow, so expected values can be worked out by hand.
 */
#include <set>

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/animation/timeline.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "tests/support/stage_fixture.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr float kClose = 1e-3f;

class Lantern final : public Component {
public:
    static void Describe(Type<Lantern>& type) {
        type.Base<Component>();
        type.Field("glow", &Lantern::glow);
        type.Field("tint", &Lantern::tint);
        type.Field("wicks", &Lantern::wicks);
        type.Field("label", &Lantern::label);
        type.Method("AddWick", &Lantern::AddWick);
    }

    void AddWick() { ++wicks; }
    void OnFieldsChanged() override { ++changes; }

    float glow = 0;
    Color tint;
    int wicks = 0;
    std::string label;
    int changes = 0;
};

class AnimationTest : public StageTest {
protected:
    AnimationTest() { Register<Lantern>(); }

    const AnimationClip& Clip(const std::string& fields) {
        return *Template("{components: [AnimationClip], " + fields + "}").GetComponent<AnimationClip>();
    }

    const AnimationClip& Glow(const std::string& keys) {
        return Clip("tracks: [{field: Lantern.glow, ease: Linear, keys: " + keys + "}]");
    }
};

TEST_F(AnimationTest, AClipMovesEachKindOfFieldAndOnlyTheChannelsItKeys) {
    SceneObject& lamp = Spawn(R"(
components:
  - Lantern: {tint: "#ff0000"}
  - Animator:
      clip:
        tracks:
          - {field: Lantern.glow, keys: [[0, 0], [2, 1]]}
          - {field: Lantern.tint.a, ease: Linear, keys: [[0, 1], [2, 0]]}
          - {field: Lantern.wicks, keys: [[0, 1], [1, 5]]}
          - {target: Arm, field: Transform.position, relative: true, ease: Linear, keys: [[0, [0, 0]], [1, [2, 4]]]}
          - {target: Arm/Hook, field: active, keys: [[0, true], [0.4, false]]}
children: [{name: Arm, position: [10, 0, 7], children: [{name: Hook}]}]
)");
    RunSeconds(0.5);

    const Lantern& lantern = *lamp.GetComponent<Lantern>();
    // At a quarter of the way, x = 0.25, the smooth curve gives 3 * 0.0625 - 2 * 0.015625 =
    // 0.15625.
    EXPECT_NEAR(lantern.glow, 0.15625, kClose) << "a smooth track starts slowly";
    EXPECT_NEAR(lantern.tint.a, 0.75, kClose);
    EXPECT_EQ(lantern.tint.WithAlpha(1), Color::Parse("#ff0000"));
    // Whole numbers hold the last key passed: blending from 1 to 5 would give 3 here.
    EXPECT_EQ(lantern.wicks, 1);
    // A relative track adds to the rest position: half of (2, 4) on top of (10, 0), with z left at
    // 7.
    EXPECT_LT(glm::distance(lamp.Find("Arm")->transform().position(), Vec3(11, 2, 7)), kClose);
    EXPECT_FALSE(lamp.Find("Hook")->activeSelf());
}

TEST_F(AnimationTest, AClipShowsItsFirstPoseAtOnceAndLeavesTheFieldAloneOnceItHasEnded) {
    SceneObject& lamp = Spawn("components: [Lantern, Animator]");
    Lantern& lantern = *lamp.GetComponent<Lantern>();
    const int changesBefore = lantern.changes;
    lamp.GetComponent<Animator>()->Play(&Glow("[[0, 3], [0.2, 4]]"));
    EXPECT_EQ(lantern.glow, 3);
    EXPECT_EQ(lantern.changes, changesBefore + 1);

    RunSeconds(0.3);
    EXPECT_EQ(lantern.glow, 4);
    // An ended clip must not write its last key again, or it would overwrite this value on the
    // next frame.
    lantern.glow = 9;
    RunFrames();
    EXPECT_EQ(lantern.glow, 9);
}

TEST_F(AnimationTest, ALoopOutlivesOneOfItsTargets) {
    SceneObject& lamp = Spawn(R"(
components:
  - Lantern
  - Animator:
      speed: 2
      clip:
        loop: true
        tracks:
          - {target: Arm, field: Transform.rotation, keys: [[0, 0], [1, 90]]}
          - {field: Lantern.glow, ease: Linear, keys: [[0, 0], [1, 1]]}
children: [{name: Arm}]
)");
    // Arm's track has lost its target and must not stop the other one. At speed 2, 1.25 s make 2.5
    // passes of the one-second loop, which leaves glow at 0.5.
    lamp.Find("Arm")->Destroy();
    RunSeconds(1.25);
    EXPECT_NEAR(lamp.GetComponent<Lantern>()->glow, 0.5, kClose);
}

TEST_F(AnimationTest, MistakesInATrackAreNamedWithTheirLine) {
    // Pairs a faulty track with a part of the message it must bring. For misspelt names that part
    // is the nearest known name. The Animator stands on the third line of the text, hence the 3
    // below.
    const std::pair<std::string, std::string> cases[] = {
        {"field: Lanturn.glow, keys: [[0, 1]]", "Lantern"},
        {"field: Lantern.glov, keys: [[0, 1]]", "'glow'"},
        {"field: Lantern.label, keys: [[0, a]]", "cannot be animated"},
        {"field: Transform.scale.z, keys: [[0, 1]]", "no part 'z'"},
        {"field: Lantern.glow, keys: []", "at least one key"},
        {"field: Lantern.glow, keys: [[0]]", "[time, value]"},
        {"target: Arm, field: Lantern.glow, keys: [[0, 1]]", "finds no Lantern"},
    };
    for (const auto& [track, message] : cases) {
        EXPECT_THAT(ErrorOf("components:\n- Lantern\n- Animator: {clip: {tracks: [{" + track + "}]}}"),
                    AllOf(HasSubstr(".yaml:3"), HasSubstr(message)));
    }
}

TEST_F(AnimationTest, AMixerBlendsByWeightUntilItsGraphIsDestroyed) {
    SceneObject& lamp = Spawn("{components: [Lantern, Animator], glow: 100}");
    const Lantern& lantern = *lamp.GetComponent<Lantern>();
    AnimationGraph graph;
    AnimationMixer& mixer = graph.CreateMixer(2);
    ClipPlayer& rising = graph.CreateClipPlayer(Glow("[[0, 0], [50, 20]]"));
    mixer.Connect(0, graph.CreateClipPlayer(Glow("[[0, 4]]")));
    mixer.Connect(1, rising);
    graph.SetOutput("Animation", *lamp.GetComponent<Animator>(), mixer);
    graph.Play();

    // Input 1 has no weight yet, so 0.75 * 4 = 3 is filled up with 0.25 of the resting 100, giving
    // 28. With 0.25 on input 1 at its end value of 20 the sum is 3 + 5 = 8, and the rest value
    // drops out.
    mixer.SetInputWeight(0, 0.75f);
    RunFrames();
    EXPECT_FLOAT_EQ(lantern.glow, 28) << "the value at rest makes up the missing weight";

    rising.SetTime(rising.duration());
    mixer.SetInputWeight(1, 0.25f);
    RunFrames();
    EXPECT_FLOAT_EQ(lantern.glow, 8);

    // Winding back would bring glow to 3 if the graph still wrote to it; staying at 8 shows that
    // destroying it cuts the output.
    rising.SetTime(0);
    graph.Destroy();
    RunFrames();
    EXPECT_FALSE(graph.IsValid());
    EXPECT_FLOAT_EQ(lantern.glow, 8);
}

TEST_F(AnimationTest, ATimelineMissesNothingInALongFrameAndStopsOnItsDuration) {
    SceneObject& film = Spawn(R"(
components:
  - Timeline:
      clips:
        - {at: 1, target: Lamp, clip: {tracks: [{field: Lantern.glow, keys: [[0, 2], [0.5, 6]]}]}}
      events:
        - {at: 0, calls: [{target: Lamp, call: Lantern.AddWick}]}
        - {at: 2, calls: [{target: Lamp, call: Lantern.AddWick}]}
children: [{name: Lamp, components: [Lantern]}]
)");
    Timeline& timeline = *film.GetComponent<Timeline>();
    const Lantern& lantern = *film.GetComponentInChildren<Lantern>();
    timeline.Play();
    RunSeconds(0.5);
    EXPECT_EQ(lantern.glow, 0);
    EXPECT_EQ(lantern.wicks, 1);

    // One step of 10 s jumps over the clip and the last event. Both must still take effect, the
    // event once, and time halts at 2, which is the later of the clip's end at 1.5 and the event
    // at 2.
    headless.clock.Advance(10);
    RunFrames(3);
    EXPECT_EQ(lantern.glow, 6);
    EXPECT_EQ(lantern.wicks, 2);
    EXPECT_EQ(timeline.time(), 2);
    EXPECT_EQ(timeline.duration(), 2);
}

TEST_F(AnimationTest, ASkeletonQueuesReportsCompletionAndPutsPartsBackToRest) {
    SceneObject& pot = Spawn(R"(
components:
  - SkeletonAnimation:
      animations:
        shake: {tracks: [{target: Lid, field: Transform.rotation, keys: [[0, 20], [0.5, 30]]}]}
        pour: {tracks: [{target: Spout, field: Transform.rotation, keys: [[0, 0], [0.5, 45]]}]}
children: [{name: Lid, rotation: 5}, {name: Spout}]
)");
    auto& skeleton = *pot.GetComponent<SkeletonAnimation>();
    std::vector<std::string> completed;
    skeleton.onComplete.AddListener([&](int, std::string_view name) { completed.emplace_back(name); });
    skeleton.SetAnimation(0, "shake", false);
    skeleton.AddAnimation(0, "pour", true);
    EXPECT_EQ(pot.Find("Lid")->transform().rotation(), 20);

    // shake ends at 0.5 s, and the looping pour reports at 1.0 and 1.5. pour has no key for Lid,
    // so Lid goes back to its own 5 instead of staying at 30.
    RunSeconds(1.7);
    EXPECT_THAT(completed, ElementsAre("shake", "pour", "pour"));
    EXPECT_EQ(pot.Find("Lid")->transform().rotation(), 5);
    EXPECT_THAT([&] { skeleton.SetAnimation(0, "poor", false); },
                testing::ThrowsMessage<std::invalid_argument>(HasSubstr("'pour'")));
}

TEST_F(AnimationTest, PlayStartsTheParticlesBelowTooAndEachEndsWithItsLifetime) {
    SceneObject& effect = Spawn(R"(
components: [{ParticleSystem: {sprite: effects/star, playOnAwake: false, bursts: [{at: 0.5, count: 4}, {count: 3}]}}]
children: [{name: Trail, components: [{ParticleSystem: {sprite: effects/star, playOnAwake: false, loop: true, rate: 10}}]}]
)");
    ParticleSystem& bursts = *effect.GetComponent<ParticleSystem>();
    const ParticleSystem& trail = *effect.child(0).GetComponent<ParticleSystem>();
    bursts.Play();
    // Samples fall at 0.4 s steps. Three particles start at 0 and four at 0.5, and they last a
    // second: 3, then 3 + 4 = 7, then 4 once the first are gone at 1.0, and none after 1.5.
    for (const int expected : {3, 7, 4, 0, 0}) {
        RunSeconds(0.4);
        EXPECT_EQ(bursts.particleCount(), expected);
    }
    EXPECT_NEAR(trail.particleCount(), 10, 1);

    // Stop reaches the child as Play did, so the looping trail runs dry within a lifetime.
    bursts.Stop();
    RunSeconds(1.1);
    EXPECT_EQ(trail.particleCount(), 0);
}

TEST_F(AnimationTest, TheShippedClipsOpenADialogFullyAndFlapAButterfly) {
    SceneObject& page = Spawn("{components: [CanvasGroup, Animator], alpha: 0, children: [{name: Panel}]}");
    const auto& open = stage.content().Load<AnimationClip>("templates/clips/dialog_open");
    page.GetComponent<Animator>()->Play(&open);
    // One frame beyond the length makes sure the last key is reached despite rounding in the frame
    // steps.
    RunSeconds(open.length() + kFrameTime);
    EXPECT_EQ(page.GetComponent<CanvasGroup>()->alpha, 1);
    EXPECT_EQ(page.child(0).transform().scale(), Vec2(1));

    const auto& wings = *Spawn("use: effects/butterfly").GetComponentInChildren<SpriteRenderer>();
    std::set<std::string> shown;
    for (int i = 0; i < 30; ++i) {
        RunFrames();
        shown.insert(wings.sprite->name);
    }
    EXPECT_THAT(shown, ElementsAre("effects/butterfly_closed", "effects/butterfly_open"));
}

}  // namespace
}  // namespace Engine
