/*
 * Exercises the tree of scopes: how contents are found, what disposal reaches and in which order,
 * and how things are made from configurations. Below hangs a child scope with a named Tenant under
 * a parent, and the tenant notes its name when the scope is disposed. Disposal takes effect at
 * once, but memory is released after the frame, so tests run frames before they count live scopes.
 */
#include "corvane/reactive/state.h"
#include "corvane/scope/thing.h"
#include "tests/corvane/framework_fixture.h"

namespace {

using namespace Corvane;

class Tenant final : public Engine::Object, public IWithContext, public IWithContextDispose {
public:
    explicit Tenant(std::string given) : name(std::move(given)) {}
    void OnContextDispose() override { FrameworkTest::Note(name); }

    std::string name;
};

class StoveConfig final : public Config {};
class Stove final : public ThingOf<StoveConfig> {};

class ScopeTest : public FrameworkTest {
protected:
    static Context& Below(Context& parent, const char* name) {
        return WithContext::AppendToContext(std::make_shared<Tenant>(name), parent);
    }

    std::shared_ptr<Context> root = std::make_shared<Context>();
};

TEST_F(ScopeTest, TheNearestAndThenTheFirstContentIsFound) {
    Context& middle = Below(Below(*root, "far"), "near");
    middle.Put(std::make_shared<Tenant>("later"));
    const auto leaf = middle.AppendToContext();
    // Get looks in the scope itself, while Of also climbs to its parents. "near" wins over "far"
    // by distance and over "later" because it was put first.
    EXPECT_EQ(leaf->Get<Tenant>(), nullptr);
    EXPECT_EQ(leaf->Of<Tenant>()->name, "near");
    EXPECT_THROW(root->Require<Tenant>(), std::logic_error);

    const auto housed = root->Put(std::make_shared<Tenant>("housed"));
    // A content that already lives in one scope cannot open another.
    EXPECT_THROW(WithContext::AppendToContext(housed, middle), std::logic_error);
}

TEST_F(ScopeTest, DisposalTellsContentsThenChildrenOnceAndFreesThemAfterTheFrame) {
    const std::size_t scopes = Context::LiveCount();
    Context& top = Below(*root, "top");
    Below(Below(top, "first"), "inner");
    Below(top, "second");
    // Made with a parent but never appended to it, so disposing root does not reach its tenant. It
    // is the one extra scope in the count below.
    const auto unlisted = std::make_shared<Context>(root.get());
    unlisted->Put(std::make_shared<Tenant>("unlisted"));

    top.Dispose();
    top.Dispose();
    EXPECT_EQ(TakeNotes(), "top, first, inner, second");
    RunFrames();
    EXPECT_EQ(Context::LiveCount(), scopes + 1);
    root->Dispose();
    EXPECT_EQ(TakeNotes(), "");
}

Engine::Task<> NoteLater() {
    co_await Engine::NextFrame();
    FrameworkTest::Note("task");
}

TEST_F(ScopeTest, AScopeDisposedFromInsideANotificationEndsItsListenersAndTasks) {
    State<int> coins;
    Context& scope = Below(*root, "gone");
    scope.StartTask(NoteLater());
    // Disposing the scope ends this very subscription while its function is running, so the
    // captures must live until it returns.
    scope.Keep(coins.onChanged.Subscribe([&scope, after = std::string("carried on, with its captures alive")] {
        scope.Dispose();
        Note(after);
    }));
    // Comes later in the same notification and must already be skipped.
    scope.Keep(coins.onChanged.Subscribe([] { Note("too late"); }));

    coins += 1;
    // The task would resume in these frames if the disposal had not ended it.
    RunFrames(2);
    coins += 1;
    EXPECT_EQ(TakeNotes(), "gone, carried on, with its captures alive");
}

TEST_F(ScopeTest, ThingsAreMadeFromTheOutermostConfigurationBelowTheirMaker) {
    Engine::Register<StoveConfig>();
    auto& configs = *Template(R"(
components: [ConfigContainer: {configs: [iron], containers: [Nested]}]
children:
  - {name: Nested, components: [ConfigContainer: {configs: [clay]}]}
  - {name: clay, components: [StoveConfig: {_key: oven}]}
  - {name: iron, components: [StoveConfig]}
)")
                         .GetComponent<ConfigContainer>();
    // Has to run before things are made from the container.
    configs.LoadEntries();

    const auto stove = configs.CreateThing<Stove, StoveConfig>(*root);
    // iron sits in the outer container and so wins over the nested clay. Without a _key the
    // object's name is the key, and the type is the class name without Config.
    EXPECT_EQ(stove->config().key(), "iron");
    EXPECT_EQ(stove->config().type(), "stove");
    const auto second = stove->CreateThing<Stove>(*configs.object().Find("clay")->GetComponent<StoveConfig>());
    EXPECT_EQ(second->config().key(), "oven");
    // The maker's scope becomes the parent, here that of the first stove.
    EXPECT_EQ(second->context().parent(), &stove->context());

    EXPECT_THAT(ErrorOf("components: [ConfigContainer: {containers: [.]}]"), testing::HasSubstr("nested in itself"));
}

}  // namespace
