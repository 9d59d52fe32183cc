/*
 * Follows pooled objects and scene singletons through spawning, pooling, scene changes and
 * destruction by the hooks they note. Spark records the life of a pooled instance, Moon the setup
 * of a singleton that outlives its scene. Comparing addresses shows whether an instance was used
 * again or newly made.
 */
#include "corvane/pooling/object_pool.h"
#include "corvane/pooling/scene_singleton.h"
#include "tests/corvane/framework_fixture.h"

namespace {

using namespace Corvane;

class Spark final : public PoolObject {
    void OnCreated() override { FrameworkTest::Note("created"); }
    void OnSpawned() override { FrameworkTest::Note("spawned"); }
    // Tells apart whether the hook runs before or after the object is hidden; the tests expect it
    // before.
    void OnPooled() override { FrameworkTest::Note(object().activeSelf() ? "pooled" : "pooled while hidden"); }
    void OnDestroyed() override { FrameworkTest::Note("destroyed"); }
};

class Moon final : public SceneSingleton {
    bool dontDestroyOnLoad() const override { return true; }
    void SetupSingleton() override { FrameworkTest::Note("setup"); }
};

class PoolingTest : public FrameworkTest {
protected:
    PoolingTest() { Engine::Register<Spark, Moon>(); }
    const Spark& SparkTemplate() { return *Template("components: [Spark]").GetComponent<Spark>(); }
};

TEST_F(PoolingTest, TheOldestWaitingInstanceIsPlacedAnewAndTheRestEndWithThePool) {
    const Spark& original = SparkTemplate();
    auto& pool = stage.scene().Create("Pool").AddComponent<ObjectPool>();
    Engine::SceneObject& sky = Spawn("position: [5, 0, 0]");
    Spark& first = pool.Spawn(original, &sky);
    pool.Spawn(original, &sky);
    // A handle, because the pool destroys this instance and a plain reference would dangle.
    const Engine::Handle third(pool.Spawn(original, &sky));
    RunFrames();
    EXPECT_EQ(TakeNotes(), "created, spawned, created, spawned, created, spawned");

    first.Pool();
    // Pooling twice counts once, so the notes hold one "pooled" for this instance.
    first.Pool();
    third->Pool();
    EXPECT_FALSE(first.object().activeSelf());
    // first has waited longer than third, so it is the one that comes back.
    EXPECT_EQ(&pool.Spawn(original, {1, 2, 0}, 0, &sky), &first);
    // A world position: the parent's offset of 5 is not added.
    EXPECT_EQ(first.transform().position(), Engine::Vec3(1, 2, 0));
    // The last of three places, so the instance moves behind its siblings, and the waiting third
    // still counts among them.
    EXPECT_EQ(first.object().siblingIndex(), 2);

    pool.object().Destroy();
    EXPECT_FALSE(third);
    // With the pool gone this adds no note.
    first.Pool();
    EXPECT_EQ(TakeNotes(), "pooled, pooled, spawned, destroyed");
}

TEST_F(PoolingTest, TheGlobalPoolKeepsItsInstancesAcrossScenes) {
    const Spark& original = SparkTemplate();
    const Engine::Handle spark(ObjectPool::global().Spawn(original));
    spark->Pool();
    stage.scene().Load(Template("name: Next"));
    EXPECT_EQ(&ObjectPool::global().Spawn(original), spark.get());
}

TEST_F(PoolingTest, AnObjectPlacedByHandIsCreatedAndSpawnedOnce) {
    Engine::Instantiate(SparkTemplate());
    RunFrames(2);
    EXPECT_EQ(TakeNotes(), "created, spawned");
}

TEST_F(PoolingTest, ASecondSingletonRemovesItselfUntilTheFirstIsGone) {
    const Engine::SceneObject& sky = Template("children: [{components: [Moon]}]");
    stage.scene().Load(sky);
    // The first Moon survived this load, so the new one is gone from its scene before Load
    // returns.
    EXPECT_EQ(stage.scene().Load(sky).childCount(), 0);
    EXPECT_EQ(TakeNotes(), "setup");
    stage.scene().FindComponent<Moon>()->object().Destroy();
    stage.scene().Load(sky);
    EXPECT_EQ(TakeNotes(), "setup");
}

}  // namespace
