/*
 * Pushes, pops and disposes pages on a navigator and checks the order of their hooks, which pages
 * are open and what their views do. Leaf pages write their name and hook into the journal, and
 * OpenPages joins the names of the open ones from bottom to top. Without ShowWith a test works on
 * the page model alone; with it a view follows the navigator, and frames have to run before the
 * change shows in it.
 */
#include "corvane/navigator/navigator_view.h"
#include "corvane/ui/ui_member.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "tests/corvane/framework_fixture.h"

namespace {

using namespace Corvane;

class Leaf final : public Page {
public:
    static void Describe(Engine::Type<Leaf>& type) {
        type.Base<Page>();
        type.Field("coins", &Leaf::coins, TextCrewAttribute{});
        type.Method("Back", &Leaf::PopPage, CrewMethodAttribute{});
    }

    explicit Leaf(std::string given) : name(std::move(given)) {}

    std::string name;
    StateSelector<int> coins;

private:
    // The base hook runs first, so the note marks a page whose context is already set up.
    void OnContext() override {
        Page::OnContext();
        Note("context");
    }
    void OnPageStart() override { Note("start"); }
    void OnPageOpen() override { Note("open"); }
    void OnPageTop() override { Note("top"); }
    void OnPageClose() override { Note("close"); }
    void OnPageRemoved() override { Note("removed"); }
    // Hides the fixture's function of the same name, which is why the call has to be qualified.
    void Note(const char* hook) const { FrameworkTest::Note(name + " " + hook); }
};

class LeafView final : public PageViewOf<Leaf> {};

/// Pushes another page as it goes.
class Farewell final : public Page {
public:
    static void Describe(Engine::Type<Farewell>& type) { type.Base<Page>(); }

    // Holds the navigator by reference, so that must outlive the page, including its last hook.
    Farewell(NavigatorViewable& navigator, std::shared_ptr<Page> next)
        : navigator_(navigator), next_(std::move(next)) {}

private:
    void OnPageRemoved() override { navigator_.Push(next_); }

    NavigatorViewable& navigator_;
    std::shared_ptr<Page> next_;
};

std::shared_ptr<Leaf> Named(const char* name) {
    return std::make_shared<Leaf>(name);
}

class NavigatorTest : public FrameworkTest {
protected:
    NavigatorTest() { Engine::Register<LeafView>(); }

    std::string OpenPages() const {
        std::string names;
        // The cast holds only while the open pages are Leaf objects. Tests that push another type
        // must not call this.
        for (const auto& page : navigator->openPages) names += static_cast<Leaf&>(*page).name;
        return names;
    }

    NavigatorView& ShowWith(const std::string& pageTemplate) {
        stage.content().AddFile("templates/leaf.yaml", pageTemplate);
        auto& view = *Spawn("{use: widgets/navigator, templates: [/templates/leaf]}").GetComponent<NavigatorView>();
        view.OpenView(navigator);
        return view;
    }

    void Press(Platform::Key key) {
        stage.Post(Platform::KeyDown{key});
        RunFrames(2);
    }

    // Declared before the navigator, whose initializer puts it into this scope.
    std::shared_ptr<Context> root = std::make_shared<Context>();
    std::shared_ptr<NavigatorViewable> navigator = root->Put(std::make_shared<NavigatorViewable>());
};

TEST_F(NavigatorTest, HooksComeInOrder) {
    navigator->Push(Named("A"));
    EXPECT_EQ(TakeNotes(), "A open, A top, A start, A context");
    // A full page closes the one below before it opens itself. The dialog further down leaves A
    // open, so no close is noted there.
    const auto cover = navigator->Push(Named("B"));
    EXPECT_EQ(TakeNotes(), "A close, B open, B top, B start, B context");
    // The new page opens before the old one is removed, and the old one gets no close hook.
    cover->ReplacePage(Named("C"));
    EXPECT_EQ(TakeNotes(), "C open, C top, B removed, C start, C context");
    navigator->Pop();
    EXPECT_EQ(TakeNotes(), "A open, A top, C removed");
    navigator->PushDialog(Named("D"));
    EXPECT_EQ(TakeNotes(), "D open, D top, D start, D context");

    // A page that was replaced cannot be pushed again, and the refusal leaves the open pages as
    // they were.
    EXPECT_THROW(navigator->Push(cover), std::logic_error);
    EXPECT_EQ(OpenPages(), "AD");
}

TEST_F(NavigatorTest, EachLevelOpensItsTopPageAndWhatShowsThroughDialogs) {
    const auto first = navigator->Push(Named("A"));
    // Nested pages form a level of their own below A: b covers a there, while the dialog c lets b
    // show.
    first->navigatorContext->PushNested(Named("a"));
    first->navigatorContext->PushNested(Named("b"));
    navigator->PushDialog(Named("D"));
    first->navigatorContext->PushDialogNested(Named("c"));
    EXPECT_EQ(OpenPages(), "AbcD");
    // Moves A behind its nested pages in the order, without changing which pages are open.
    first->SetOrderAfterChildren(true);
    EXPECT_EQ(OpenPages(), "bcAD");

    // Z goes in beneath A, which covers it, so it never appears in the results.
    navigator->Insert(0, Named("Z"));
    const auto cover = navigator->Push(Named("B"));
    EXPECT_EQ(OpenPages(), "B");
    // With B at the bottom, A is the topmost full page again and its whole level comes back.
    cover->BringPageToBottom();
    EXPECT_EQ(OpenPages(), "bcAD");
}

TEST_F(NavigatorTest, APageTakesItsChildrenAndThePagesOfItsScopeWithIt) {
    const auto page = navigator->Push(Named("A"));
    page->navigatorContext->PushDialogNested(Named("a"));
    page->navigatorContext->PushDialogNested(Named("b"));
    // Stands on the same level as A but belongs to A's scope, so it leaves with A. D was pushed
    // through the navigator and stays.
    page->navigatorContext->PushDialog(Named("S"));
    navigator->PushDialog(Named("D"));
    TakeNotes();

    page->PopPage();
    // Children go newest first, then the pages of the scope, and the page itself last.
    EXPECT_EQ(TakeNotes(), "b removed, a removed, S removed, A removed");
    root->Dispose();
    EXPECT_EQ(TakeNotes(), "D removed");
    EXPECT_TRUE(navigator->stack.empty());
}

TEST_F(NavigatorTest, APagePushedWhileTheNavigatorGoesIsRefused) {
    const auto last = Named("L");
    // Its removal hook pushes L in the middle of the disposal.
    navigator->Push(std::make_shared<Farewell>(*navigator, last));
    TakeNotes();
    root->Dispose();
    EXPECT_EQ(TakeNotes(), "");
    EXPECT_FALSE(last->isValid()) << "it keeps no navigator that is gone";
    EXPECT_FALSE(last->hasContext());
    EXPECT_TRUE(navigator->stack.empty());
}

TEST_F(NavigatorTest, APushOntoANavigatorWhoseScopeIsDisposedLeavesNothingThatCallsItLater) {
    const auto scope = root->AppendToContext();
    // This pointer and the handle below keep the navigator reachable after its scope is disposed.
    // A push through either returns the page, but without a context and without calling a hook.
    auto closed = scope->Put(std::make_shared<NavigatorViewable>());
    const auto handle = closed->navigatorContext;
    scope->Dispose();

    const auto late = closed->Push(Named("A"));
    const auto throughHandle = handle->PushDialog(Named("B"));
    EXPECT_EQ(TakeNotes(), "");
    EXPECT_TRUE(closed->stack.empty());
    EXPECT_FALSE(late->isValid() || late->hasContext() || throughHandle->hasContext());

    closed.reset();
    // A disposed scope frees its contents only after the frame, so the navigator is gone only once
    // this has run.
    RunFrames(1);
    EXPECT_FALSE(handle->navigator);
    EXPECT_EQ(handle->Push(Named("C"))->hasContext(), false);
    root->Dispose();
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(NavigatorTest, TheBackKeyPopsOneTopPageThatHasASibling) {
    ShowWith("components: [LeafView, PagePopBehaviour]");
    navigator->Push(Named("A"));
    const auto parent = navigator->PushDialog(Named("B"));
    // The nested order is c, a, b until BringPageToTop makes it a, b, c.
    const auto oldest = parent->navigatorContext->PushDialogNested(Named("c"));
    for (const char* name : {"a", "b"}) parent->navigatorContext->PushDialogNested(Named(name));
    navigator->PushDialog(Named("C"));
    RunFrames();
    // Its view looks at the key before the views of the pages that its pop uncovers.
    oldest->BringPageToTop();
    // The first press pops C, the next two c and b. Then a is alone on its level and stays, so the
    // last press changes nothing.
    for (const char* expected : {"ABabc", "ABab", "ABa", "ABa"}) {
        Press(Platform::Key::Escape);
        EXPECT_EQ(OpenPages(), expected);
    }
}

TEST_F(NavigatorTest, ViewsStandInPageOrderAndAClosingOneKeepsItsPlaceUntilItsDelayEnds) {
    NavigatorView& view =
        ShowWith("components: [Canvas, CanvasGroup, PageCanvas, LeafView, DelayPageTransition: {close: 0.5}]");
    const auto distances = [&] {
        std::vector<float> found;
        for (const auto& item : view.stack())
            found.push_back(item.view->object().GetComponent<Engine::Canvas>()->planeDistance);
        return found;
    };
    std::vector<float> alphas;
    const auto alphaOf = [](const auto& item) {
        return item.view->object().template GetComponent<Engine::CanvasGroup>()->alpha;
    };
    // The subscription has to be kept in a variable, as it ends with the object. At this moment
    // the new view is still transparent; it is shown by the end of the frames run below.
    const auto opened = view.onPageOpened.Subscribe([&](const auto& item) { alphas.push_back(alphaOf(item)); });
    for (const char* name : {"A", "B", "C"}) navigator->PushDialog(Named(name));
    RunFrames();
    EXPECT_THAT(alphas, testing::ElementsAre(0, 0, 0));
    EXPECT_EQ(alphaOf(view.stack().back()), 1);

    navigator->Pop();
    // The total is 0.45 and then 0.55 seconds, just before and after the delay of 0.5. Until then
    // C keeps its distance of 10, and the lower pages stay farther away.
    RunSeconds(0.45);
    EXPECT_THAT(distances(), testing::ElementsAre(12, 11, 10));
    RunSeconds(0.1);
    EXPECT_EQ(view.stack().size(), 2);
}

TEST_F(NavigatorTest, AClosingViewGoesAtOnceWhenItsTransitionIsSwitchedOff) {
    NavigatorView& view = ShowWith("components: [LeafView]");
    // The leaf template has no transition of its own, so this one applies and would hold the
    // closing view for 60 seconds.
    view.defaultTransition = Spawn("components: [DelayPageTransition: {close: 60}]").GetComponent<PageTransition>();
    navigator->Push(Named("A"));
    navigator->Push(Named("B"));
    RunFrames();
    navigator->Pop();
    RunFrames(2);
    EXPECT_EQ(view.stack().size(), 2);
    view.defaultTransition->object().SetActive(false);
    RunFrames();
    EXPECT_EQ(view.stack().size(), 1);
}

TEST_F(NavigatorTest, APageWithoutAViewIsReportedAndTheOthersAreShown) {
    NavigatorView& view = ShowWith("components: [LeafView]");
    navigator->Push(std::make_shared<EmptyPage>());
    navigator->PushDialog(Named("A"));
    RunFrames();
    // One entry although several frames may run: the missing view is not reported again.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("No view found for EmptyPage"));
    EXPECT_EQ(view.stack().size(), 1);
}

TEST_F(NavigatorTest, TenThousandOpeningsLeaveNothingBehind) {
    ShowWith(R"(
components: [Canvas, CanvasGroup, PageCanvas, MemberBinder, LeafView, AnimationPageTransition]
open: /templates/clips/fade_in
close: /templates/clips/fade_out
children: [{name: Coins, use: text/body_key}, {name: Back, components: [Button]}]
)");
    // Outlives the pages, so a subscription that a page left on it would show in the count at the
    // end.
    State<int> coins;
    const auto live = [] {
        return std::tuple(Context::LiveCount(), Engine::Subscription::LiveCount(), Engine::SceneObject::LiveCount());
    };
    RunFrames();
    const auto before = live();

    constexpr int kAtOnce = 10;
    for (int opened = 0; opened < 10'000; opened += kAtOnce) {
        for (int i = 0; i < kAtOnce; ++i) navigator->PushDialog(Named("A"))->coins.SetTarget(coins);
        RunFrames();
        // Shows that the counters move while pages are open. Without this the equality at the end
        // could hold for counters that never change.
        ASSERT_NE(live(), before);
        navigator->PopAll();
        RunFrames();
        // Gives the closing animations a second of clock time, which the next frames pick up.
        headless.clock.Advance(1);
        // Empties the journal, which would otherwise grow with every page.
        TakeNotes();
    }
    RunSeconds(1);
    EXPECT_EQ(live(), before);
}

}  // namespace
