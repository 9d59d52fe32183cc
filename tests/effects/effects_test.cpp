/*
 * Plays the scenery and interface effects by stepping time in frames or seconds and compares
 * poses, colours and states with values worked out beforehand. EffectsTest registers the effect
 * types before a test spawns its YAML, and TreeWobbleTest adds a finished tree whose fruit is
 * taken stock of before a wobble starts. Many checks sample an effect in mid-course and again at
 * its end, so one wait counts towards the next, and moving a step shifts what the later ones see.
 */
#include "effects/item_animator.h"
#include "effects/pulse_alarm.h"
#include "effects/statue_gnome_swing.h"
#include "effects/tree_wobble.h"
#include "effects/types.h"
#include "effects/wind_mill_animation.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "tests/support/stage_fixture.h"

namespace {

using namespace Engine;
using testing::ElementsAre;

constexpr float kClose = 1e-3f;

class EffectsTest : public StageTest {
protected:
    EffectsTest() { RegisterEffectTypes(); }
};

TEST_F(EffectsTest, AnEffectWithoutItsPartsWarnsAndSwitchesItselfOff) {
    SceneObject& bare =
        Spawn("{name: Bare, components: [TreeWobble, WindMillAnimation, InfoTabSequenceV2, PulseAlarm]}");
    bare.GetComponent<TreeWobble>()->TriggerWobble();
    bare.GetComponent<TreeWobble>()->ResetAll();
    bare.GetComponent<PulseAlarm>()->PingOnce();
    RunFrames(2);

    EXPECT_THAT(
        log.warnings,
        ElementsAre("Bare: Assign treeVisual, log, and shade.",
                    "Bare: WindmillWind needs a Blades transform assigned. Disabling.", "Bare: No boxes assigned.",
                    "Bare: PulseAlarm needs an Image (assign Source Image or add Image component)."));
    EXPECT_FALSE(bare.GetComponent<WindMillAnimation>()->enabled());
}

class TreeWobbleTest : public EffectsTest {
protected:
    // The fields below are already built when this body runs, so the tree can take stock of the
    // fruit at rest, the pose it later returns it to.
    TreeWobbleTest() { tree.UpdateFruits(); }

    float AppleAlpha() const { return apple.GetComponent<SpriteRenderer>()->color.a; }

    void ExpectAppleHanging() const {
        EXPECT_TRUE(apple.activeSelf());
        EXPECT_EQ(apple.transform().localPosition(), Vec3(1, 3, 0));
        EXPECT_EQ(apple.transform().localRotation(), 15);
        EXPECT_EQ(AppleAlpha(), 1);
    }

    // Must stay above tree and apple, which look things up in it, since fields are initialised in
    // the order of declaration. The jitters are 0 so that the landing place can be compared
    // exactly.
    SceneObject& root = Spawn(R"(
components:
  - TreeWobble: {treeVisual: Crown, log: Log, shade: Shade, fruits: [Apple], groundYJitter: 0, shadeXJitter: 0,
                 leafBurstTemplate: /templates/effects/leaf_burst}
children:
  - {name: Crown, scale: 2}
  - {name: Log}
  - {name: Shade, position: [0.5, 0]}
  - {name: Apple, position: [1, 3], rotation: 15, components: [SpriteRenderer]}
  - {name: Pear}
)");
    TreeWobble& tree = *root.GetComponent<TreeWobble>();
    SceneObject& apple = *root.Find("Apple");
};

TEST_F(TreeWobbleTest, TheCrownSwingsByTheIntensityAndSettles) {
    // Three frames are a twelfth of the wobble, giving sin(75 degrees) * exp(-0.29) = 0.72. At
    // strength 1 the crown tilts 6 * 0.72 = 4.3 degrees and its scale of 2 stretches to about
    // 2.12; the log leans the other way by 0.35 of the tilt.
    const float wave = std::sin(2 * kPi * 2.5f / 12) * std::exp(-3.5f / 12);
    // Intensity 0 still swings at a tenth of full strength. From the second pass on the trigger
    // comes in mid-swing, so the wobble has to start over for the same wave to fit.
    for (const auto& [intensity, strength] : {std::pair{0.0f, 0.1f}, {1.0f, 1.0f}, {2.0f, 2.0f}}) {
        tree.TriggerWobble(intensity);
        RunFrames(3);
        EXPECT_NEAR(std::abs(tree.treeVisual->localRotation()), 6 * wave * strength, kClose);
        EXPECT_NEAR(tree.treeVisual->localScale().y, 2 * (1 + 0.08f * wave * strength), kClose);
        EXPECT_NEAR(tree.log->localRotation(), -0.35f * tree.treeVisual->localRotation(), kClose);
    }
    RunSeconds(0.7);
    EXPECT_EQ(tree.treeVisual->localScale(), Vec2(2));
    EXPECT_EQ(tree.treeVisual->localRotation(), 0);
}

TEST_F(TreeWobbleTest, AFruitFallsFadesAndGrowsBackAndTheLeavesAreClearedAway) {
    // Counted from this trigger, the apple has landed at 0.8 s, at the shade's x of 0.5, is half
    // faded at 1.4 s, hidden at 2.4 s and hanging again at 3.4 s.
    tree.TriggerWobble();
    EXPECT_EQ(tree.fruitState(0), FruitState::Dropping);
    RunSeconds(0.8);
    EXPECT_EQ(apple.transform().localPosition(), Vec3(0.5, -2, 0));
    EXPECT_GT(stage.scene().FindComponent<ParticleSystem>()->particleCount(), 0);

    tree.TriggerWobble();
    RunSeconds(0.6);
    EXPECT_NEAR(AppleAlpha(), 0.5, 0.1) << "a second trigger leaves the drop alone";
    RunSeconds(1);
    EXPECT_FALSE(apple.activeSelf());
    RunSeconds(1);
    ExpectAppleHanging();
    EXPECT_FALSE(stage.scene().FindComponent<ParticleSystem>());
}

TEST_F(TreeWobbleTest, ANewStagePutsBackTheFruitsOfTheOldOne) {
    tree.TriggerWobble();
    RunSeconds(1.4);
    // The apple is half faded here, and UpdateFruits has to put it back though it is no longer
    // listed. The null entry keeps its index and counts as Gone, so Pear is fruit 1.
    tree.fruits = {nullptr, root.Find("Pear")};
    tree.UpdateFruits();
    ExpectAppleHanging();

    RunSeconds(0.5);
    ExpectAppleHanging();
    EXPECT_EQ(tree.fruitState(0), FruitState::Gone);
    EXPECT_EQ(tree.fruitState(1), FruitState::Ready);
}

TEST_F(TreeWobbleTest, ATreeHiddenInMidDropComesBackWhole) {
    tree.TriggerWobble();
    RunSeconds(0.4);
    // No frame runs between hiding and showing, so the drop and the swing must be undone by the
    // switch itself.
    root.SetActive(false);
    root.SetActive(true);
    ExpectAppleHanging();
    EXPECT_EQ(tree.fruitState(0), FruitState::Ready);
    EXPECT_EQ(tree.treeVisual->localScale(), Vec2(2));
}

TEST_F(EffectsTest, AMillTurnsClockwiseAndChangesSpeedAndSoundWithTheWind) {
    auto& mill = *Spawn(R"(
components:
  - AudioSource
  - WindMillAnimation: {blades: ., audioSource: ., AudioGust: ambience/mill_gust, stateWeights: [0, 0, 1], perlinJitter: 0,
                        minIdleRPM: 2, maxIdleRPM: 2, idleDuration: 1, gustRPM: 60, gustDuration: 9}
)")
                      .GetComponent<WindMillAnimation>();
    // 2 turns a minute are 12 degrees a second, so half a second gives 6, negative because the
    // mill turns clockwise.
    RunSeconds(0.5);
    EXPECT_NEAR(mill.blades->localRotation(), -6, kClose);
    EXPECT_TRUE(headless.audio.played.empty());

    // The idle second has passed and the weights leave gust as the one choice; a second into it
    // the speed has climbed from 2 towards 60.
    RunSeconds(1.5);
    EXPECT_NEAR(mill.currentRPM(), 47, 1);
    ASSERT_EQ(headless.audio.played.size(), 1U);
    EXPECT_TRUE(headless.audio.played[0].loop);

    mill.PauseMomentarily(2);
    mill.stateWeights = Vec3(0);
    RunSeconds(1.9);
    EXPECT_EQ(mill.currentRPM(), 0);
    RunSeconds(0.2);
    EXPECT_EQ(mill.state(), WindState::Idle);

    mill.SetWindFactor(1);
    RunSeconds(0.7);
    EXPECT_FLOAT_EQ(mill.currentRPM(), 19);
}

TEST_F(EffectsTest, ADesignerEventSwingsAStatueWithOrWithoutAnIntensity) {
    // The text is spliced into the event's mapping, where ", with: 2" adds an argument. Without
    // one the intensity acts as 1, since 2 doubles the tilt at the same frame.
    const auto tiltAfter = [this](const std::string& call) {
        SceneObject& statue = Spawn(
            "{components: [StatueGnomeSwing, Timeline], pivot: ., playOnAwake: true, events: "
            "[{calls: [{call: StatueGnomeSwing.TriggerSwing" +
            call + "}]}]}");
        RunFrames(5);
        const float tilt = std::abs(statue.transform().rotation());
        RunSeconds(0.8);
        EXPECT_EQ(statue.transform().rotation(), 0);
        return tilt;
    };
    const float plain = tiltAfter("");
    EXPECT_GT(plain, 5);
    EXPECT_NEAR(tiltAfter(", with: 2"), 2 * plain, kClose);
}

TEST_F(EffectsTest, StoppedTimeFreezesTheAmbientEffectsButNotThePointer) {
    SceneObject& sky = Spawn(R"(
children:
  - {name: First, components: [CloudIdle]}
  - {name: Second, components: [CloudIdle]}
  - {name: Spinner, components: [LoadingSpinner]}
  - {name: Light, components: [SpriteRenderer, MushroomLightPulse], lights: [.]}
  - {name: Pointer, components: [PointerAnimation], rect: {position: [0, 50]}}
)");
    RunSeconds(0.5);
    const Vec3 cloud = sky.Find("First")->transform().position();
    EXPECT_NE(cloud, sky.Find("Second")->transform().position());

    // Scaled time stands at 0.5 s while frames go on for 0.1 s. The pointer swings twice per
    // unscaled second, so at 0.6 s it is at 50 + 10 * sin(2.4 pi) = 59.5; had it stopped with the
    // others it would be at 50.
    Time::SetScale(0);
    RunSeconds(0.1);
    EXPECT_EQ(sky.Find("First")->transform().position(), cloud);
    EXPECT_NEAR(sky.Find("Spinner")->transform().rotation(), 150, kClose);
    EXPECT_NEAR(sky.GetComponentInChildren<SpriteRenderer>()->color.a, 0.7 + 0.3 * std::sin(0.5), kClose);
    EXPECT_NEAR(sky.Find("Pointer")->rect()->anchoredPosition().y, 50 + 10 * std::sin(2.4 * kPi), kClose);
}

TEST_F(EffectsTest, ASelectorWrapsItsIndexAndShowsNothingForANegativeOne) {
    // 4 wraps round the three items to 1, which is B; -3 is not wrapped to 0 but hides them.
    for (const auto& [index, expected] : {std::pair{"4", "B"}, {"0", "A"}, {"-3", ""}}) {
        const SceneObject& selector = Spawn(std::string("{components: [{SingleSelector: {items: ['*'], index: ") +
                                            index + "}}], children: [{name: A}, {name: B}, {name: C}]}");
        std::string shown;
        for (const SceneObject& item : selector.children()) shown += item.activeSelf() ? item.name : "";
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(EffectsTest, AnItemGoesBackToIdleAfterItsUse) {
    auto& item = *Spawn(
                      "{components: [ItemAnimator, SkeletonAnimation], skeletonAnimation: ., "
                      "animations: {tea1: {length: 1}, tea2: {length: 0.5}}}")
                      .GetComponent<ItemAnimator>();
    RunFrames();
    item.PlayUseAnimation();
    RunSeconds(0.4);
    EXPECT_EQ(item.skeletonAnimation->CurrentAnimation(0), "tea2");
    RunSeconds(0.2);
    EXPECT_EQ(item.skeletonAnimation->CurrentAnimation(0), "tea1");
}

TEST_F(EffectsTest, BoxesSwingOnByOnePlaceAndReturnToRestWhenHidden) {
    SceneObject& strip = Spawn(R"(
components: [{InfoTabSequenceV2: {boxes: [A, B, C], curvedArrows: [Arrow]}}]
children:
  - {name: A, rect: {position: [0, 0]}}
  - {name: B, rect: {position: [100, 0]}}
  - {name: C, rect: {position: [200, 0]}}
  - {name: Arrow, components: [{Image: {color: [white, 0.3]}}]}
)");
    const auto places = [&] {
        return std::vector{strip.child(0).rect()->anchoredPosition().x, strip.child(1).rect()->anchoredPosition().x,
                           strip.child(2).rect()->anchoredPosition().x};
    };
    const Image& arrow = *strip.GetComponentInChildren<Image>();
    // The YAML gives C no CanvasGroup, so the sequence has added one itself, and the last box
    // starts invisible.
    EXPECT_EQ(strip.child(2).GetComponent<CanvasGroup>()->alpha, 0);
    RunSeconds(0.9);
    EXPECT_EQ(arrow.color.a, 1);
    RunSeconds(0.2);
    EXPECT_GT(strip.child(1).transform().rotation(), 0);
    EXPECT_LT(strip.child(2).transform().rotation(), 0);

    strip.SetActive(false);
    EXPECT_THAT(places(), ElementsAre(0, 100, 200));
    EXPECT_FLOAT_EQ(arrow.color.a, 0.3f);
    strip.SetActive(true);
    RunSeconds(3);
    EXPECT_THAT(places(), ElementsAre(100, 200, 0));
}

TEST_F(EffectsTest, AnAlarmReusesItsPulsesAndTakesThemAlongWhenItGoes) {
    SceneObject& page = Spawn("children: [{name: Alarm, components: [Image, PulseAlarm], rect: {size: [60, 40]}}]");
    SceneObject& alarm = page.child(0);
    // Pulses are siblings of the alarm, not its children, hence the one taken off; it is also why
    // destroying the alarm has to remove them expressly.
    const auto pulses = [&] { return page.childCount() - 1; };
    const std::size_t objects = SceneObject::LiveCount();
    RunSeconds(0.6);
    ASSERT_EQ(pulses(), 3);
    EXPECT_EQ(page.child(1).rect()->size(), Vec2(60, 40));
    RunSeconds(0.6);
    EXPECT_EQ(pulses(), 1);
    RunSeconds(5);
    // After 6.2 s the count is as it was before the first frame, so spent pulses do not pile up.
    EXPECT_EQ(SceneObject::LiveCount(), objects);

    alarm.GetComponent<PulseAlarm>()->PingOnce();
    RunSeconds(1.5);
    EXPECT_EQ(pulses(), 0);

    alarm.GetComponent<PulseAlarm>()->StartPulsing();
    RunSeconds(0.3);
    page.SetActive(false);
    EXPECT_EQ(pulses(), 0);
    page.SetActive(true);
    RunSeconds(0.3);
    alarm.Destroy();
    EXPECT_EQ(page.childCount(), 0);
}

}  // namespace
