/*
 * Binds view models to object trees spawned from inline YAML and checks what their views and
 * widgets do. Cup describes its states and its method with crew attributes, which tie them to
 * widgets or loaders of matching names below a CupView. CupView notes its opens, closes and
 * renders in the fixture, and TakeNotes hands over what has gathered since it was last called, so
 * the order of steps and takes matters. The fixture's constructor registers the components and
 * adds the templates that the loader tests instantiate.
 */
#include "corvane/list/list_loader.h"
#include "corvane/members/graphic_members.h"
#include "corvane/members/scene_members.h"
#include "corvane/members/view_members.h"
#include "corvane/reactive/state_list.h"
#include "corvane/ui/ui_member.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "tests/corvane/framework_fixture.h"

namespace {

using namespace Corvane;
using Engine::SceneObject;
using testing::ElementsAre;

class Cup : public Viewable {
public:
    static void Describe(Engine::Type<Cup>& type) {
        type.Base<Viewable>();
        type.Field("sips", &Cup::sips, TextCrewAttribute{});
        // One state serves two kinds of widget: toggles named Hot show and edit it, and the
        // selectable named Sip can be pressed while it is true.
        type.Field("hot", &Cup::hot, ToggleCrewAttribute{}, SelectableCrewAttribute("Sip"));
        type.Field("picture", &Cup::picture, ImageCrewAttribute{});
        type.Field("beside", &Cup::beside, SingleViewLoaderCrewAttribute{});
        type.Method("Sip", &Cup::Sip, CrewMethodAttribute{});
    }

    explicit Cup(std::string given) : name(std::move(given)) {}
    void Sip() { sips += 1; }

    std::string name;
    State<int> sips;
    State<bool> hot;
    State<const Engine::Sprite*> picture;
    State<std::shared_ptr<Viewable>> beside;
};

class CupView final : public ViewOf<Cup> {
    void OnViewOpen() override { FrameworkTest::Note("open " + viewable().name); }
    void OnViewClose() override { FrameworkTest::Note("close " + viewable().name); }
    void OnRender() override { FrameworkTest::Note("render " + viewable().name); }
};

class Spoon final : public Viewable {};
class SpoonView final : public ViewOf<Spoon> {};

class Tray final : public Engine::Component {
public:
    static void Describe(Engine::Type<Tray>& type) {
        type.Base<Component>();
        type.Field("icon", &Tray::icon);
        type.Field("things", &Tray::things, MemberAttribute("Nested"), MemberAttribute("Icon"));
    }

    GraphicMember icon;
    SceneObjectMember things;
};

class Kettle final : public Engine::Component {
public:
    static void Describe(Engine::Type<Kettle>& type) {
        type.Base<Component>();
        type.Method("Boil", &Kettle::Boil, MemberAttribute{});
    }

    void Boil() { ++boils; }
    int boils = 0;
};

static_assert(!ICrewRenderer<SceneObjectMember, State<int>> && !ICrewRenderer<DropdownMember, State<float>> &&
              !ICrewRenderer<ListLoaderMember, StateList<int>>);

class ViewTest : public FrameworkTest {
protected:
    ViewTest() {
        Engine::Register<CupView, SpoonView, Tray, Kettle>();
        stage.content().AddFile("templates/cup.yaml", "components: [CupView]");
        stage.content().AddFile("templates/spoon.yaml", "components: [SpoonView]");
    }

    /// An object with the templates of cups and spoons, and then these components.
    static std::string With(const std::string& components) {
        return "components: [TemplateContainer: {templates: [/templates/cup, /templates/spoon]}, " + components + "]";
    }

    CupView& ShowCup(const std::string& children) {
        auto& view = *Spawn("components: [CupView, MemberBinder]\nchildren: " + children).GetComponent<CupView>();
        // The view shows a from here on: the single-loader test sets a->beside with no further
        // open, and opening a again in the first test adds no second note.
        view.Render(a);
        return view;
    }

    std::shared_ptr<Cup> a = std::make_shared<Cup>("A");
    std::shared_ptr<Cup> b = std::make_shared<Cup>("B");
    std::shared_ptr<Cup> c = std::make_shared<Cup>("C");
    std::shared_ptr<Spoon> spoon = std::make_shared<Spoon>();
};

TEST_F(ViewTest, RendersOncePerFrameOfChangeAndOnlyForTheOpenViewModel) {
    CupView& view = ShowCup("[]");
    view.OpenView(a);
    RunFrames();
    EXPECT_EQ(TakeNotes(), "open A, render A");
    a->Sip();
    a->hot.SetValue(true);
    RunFrames(2);
    EXPECT_EQ(TakeNotes(), "render A");

    view.OpenView(b);
    RunFrames();
    a->Sip();
    RunFrames();
    EXPECT_EQ(TakeNotes(), "close A, open B, render B");

    // A change made while the view is hidden is kept: switching the object on again renders B
    // without a frame being run. The refused spoon leaves B open, so its close comes with Destroy.
    view.object().SetActive(false);
    b->Sip();
    RunFrames();
    EXPECT_EQ(TakeNotes(), "");
    view.object().SetActive(true);
    EXPECT_THROW(view.OpenView(spoon), std::invalid_argument);
    view.object().Destroy();
    EXPECT_EQ(TakeNotes(), "render B, close B");
}

TEST_F(ViewTest, WidgetsShowAndEditWhicheverViewModelIsOpen) {
    // What follows # tells siblings apart and is left out of the label, so both toggles bind to
    // hot.
    CupView& view = ShowCup(R"([{name: Sips, use: text/body}, {name: Sip, components: [Button]},
        {name: Picture, components: [Image]}, {name: "Hot#1", components: [Toggle, EngineToggleAdapter]},
        {name: "Hot#2", components: [Toggle, EngineToggleAdapter]}])");
    const auto toggles = view.object().GetComponentsInChildren<Engine::Toggle>();
    auto& button = *view.object().GetComponentInChildren<Engine::Button>();
    EXPECT_FALSE(button.interactable());

    view.OpenView(b);
    int writes = 0;
    // Counts the changes of hot: if the second toggle, set from the state, wrote its value back as
    // a new change, the count would pass 1.
    const auto listening = b->hot.onChanged.Subscribe([&] { ++writes; });
    toggles[0]->SetValue(true);
    button.onClick.Raise();
    b->picture.SetValue(Engine::Sprite::Find("icons/coin"));
    RunFrames();

    EXPECT_TRUE(toggles[1]->value() && button.interactable());
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(view.object().GetComponentInChildren<Engine::Label>()->text(), "1");
    EXPECT_EQ(view.object().Find("Picture")->GetComponent<Engine::Image>()->sprite, b->picture.value());
    // The widgets were bound while a was shown, so an edit that still reached a would mean they
    // hold on to the first view model.
    EXPECT_FALSE(a->hot.value());
    EXPECT_EQ(a->sips.value(), 0);
}

TEST_F(ViewTest, NamesBindShallowestFirstAndStopAtAnotherBinder) {
    const Tray& tray = *Spawn(R"(
components: [Tray, MemberBinder]
children:
  - {children: [{name: "Icon#deep", components: [Image: {color: "#00800080"}]}]}
  - {name: Nested, components: [MemberBinderContext], children: [{name: Icon, components: [Image]}]}
  - {name: "Icon#shallow", components: [Image: {color: "#ff0000"}]}
)")
                            .GetComponent<Tray>();
    // Icon#deep comes first in the text but lies one level lower, so it is found last. The Icon
    // inside Nested is missing because Nested has a context of its own, though Nested itself still
    // counts.
    std::vector<std::string> names;
    tray.things.For([&](const SceneObject& object) { names.push_back(object.name); });
    EXPECT_THAT(names, ElementsAre("Nested", "Icon#shallow", "Icon#deep"));

    // comps keeps the same order, shallow first. The hue changes while brightness stays with each
    // graphic: pure red becomes blue 1, and the deep green of 0x80, about 0.5, becomes blue 0.5.
    // Its alpha of 0x80 does not survive and ends at 1.
    tray.icon.SetHue(2.0f / 3);
    EXPECT_NEAR(tray.icon.color().b, 1, 0.01);
    EXPECT_NEAR(tray.icon.comps[1]->color.b, 0.5, 0.01);
    EXPECT_EQ(tray.icon.comps[1]->color.a, 1);

    // A leading underscore makes the inner one vanish too, so _coin_text gives Cointext, while
    // coin_text keeps its own and has its first letter raised.
    for (const auto& [member, label] :
         {std::pair("isReady", "IsReady"), {"_coin_text", "Cointext"}, {"coin_text", "Coin_text"}}) {
        EXPECT_EQ(MemberBinder::GetLabelName(member), label);
    }
}

TEST_F(ViewTest, BindingAgainLeavesEachButtonWithOneAction) {
    Kettle& kettle = *Spawn("{components: [Kettle, MemberBinder], children: [{name: Boil, components: [Button]}]}")
                          .GetComponent<Kettle>();
    MemberBinder::ForceBind(kettle.object());
    MemberBinder::ForceBind(kettle.object());
    kettle.object().GetComponentInChildren<Engine::Button>()->onClick.Raise();
    EXPECT_EQ(kettle.boils, 1);
}

TEST_F(ViewTest, ASingleLoaderReusesItsViewWithinAClassAndClosesItForNone) {
    const auto& loader = *ShowCup("[{name: Beside, " + With("InstantiateViewLoader, SingleViewLoader") + "}]")
                              .object()
                              .GetComponentInChildren<SingleViewLoader>();
    // Runs a frame so that the loader has followed the state, then returns a handle, which turns
    // false once its view is destroyed; a plain pointer to the cup's view could not be tested
    // after the spoon has replaced it.
    const auto show = [&](std::shared_ptr<Viewable> viewable) {
        a->beside.SetValue(std::move(viewable));
        RunFrames();
        return Engine::Handle(loader.view());
    };
    const auto cupView = show(b);
    EXPECT_TRUE(cupView && show(c) == cupView);
    EXPECT_EQ(show(spoon)->openViewable(), spoon);
    EXPECT_FALSE(cupView);
    EXPECT_FALSE(show(nullptr));
    EXPECT_EQ(loader.object().childCount(), 0);
}

TEST_F(ViewTest, APoolHandsOutTheViewThatWasClosedFirst) {
    auto& pool = *Spawn(With("PoolViewLoader")).GetComponent<ViewLoader>();
    View* first = pool.Open(a);
    View* second = pool.Open(b);
    // Closed views wait in a queue: second is closed first, so the next open takes it, and first
    // follows.
    second->CloseView();
    first->CloseView();
    EXPECT_FALSE(first->object().activeSelf());
    EXPECT_EQ(pool.Open(c), second);
    EXPECT_EQ(pool.Open(a), first);
    EXPECT_THROW(pool.Close(ShowCup("[]")), std::invalid_argument);
}

TEST_F(ViewTest, AGroupAsksItsLoadersInTurnAndANestedContainerWins) {
    // Fixed has just a spoon to offer, so a cup passes on to Fitted, which borrows Copies to make
    // the view and places it under itself. Copies knows two cup templates, its own file and the
    // Mug that More fetches from its children.
    SceneObject& top = Spawn(R"(
components: [GroupViewLoader: {viewLoaders: [Fixed, Fitted]}]
children:
  - {name: Fixed, components: [StaticViewLoader: {_fetch: true}], children: [{name: Spoon, use: spoon}]}
  - {name: Copies, components: [TemplateContainer: {templates: [/templates/cup], containers: [More]}, InstantiateViewLoader]}
  - {name: More, components: [TemplateContainer: {_fetch: true}], children: [{name: Mug, use: cup, rect: {size: 5}}]}
  - {name: Fitted, rect: {size: 300}, components: [ParentViewLoader: {viewLoader: Copies, fitRect: true}]}
)");
    auto& group = *top.GetComponent<ViewLoader>();
    EXPECT_FALSE(top.Find("Spoon")->activeSelf() || top.Find("More/Mug")->activeSelf());
    EXPECT_EQ(&group.Open(spoon)->object(), top.Find("Spoon"));

    View& mug = *group.Open(a);
    // The name Mug shows that the nested container's template was used, and fitRect has stretched
    // its size from 5 to the parent's 300.
    EXPECT_EQ(&mug.object(), top.Find("Fitted/Mug"));
    EXPECT_EQ(mug.object().rect()->size(), Engine::Vec2(300));
    group.Close(mug);
    EXPECT_EQ(top.Find("Fitted")->childCount(), 0);

    EXPECT_EQ(group.Open(std::make_shared<Viewable>()), nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::StartsWith("No view found for")));
}

TEST_F(ViewTest, AListOpensAndClosesOnlyWhatCameAndWent) {
    auto& list = *Spawn(With("InstantiateViewLoader, ListLoader")).GetComponent<ListLoader>();
    list.UpdateItems(std::vector{a, b});
    EXPECT_EQ(TakeNotes(), "open A, render A, open B, render B");
    // Going from a, b to c, a closes B before C opens and leaves A's view untouched apart from its
    // place, now index 1.
    list.UpdateItems(std::vector{c, a});
    EXPECT_EQ(TakeNotes(), "close B, open C, render C");
    EXPECT_EQ(list.ViewFor(*a)->object().siblingIndex(), 1);
    list.UpdateItems(std::vector{a, c});
    RunFrames();
    EXPECT_EQ(TakeNotes(), "");
    EXPECT_EQ(list.ViewFor(*a)->object().siblingIndex(), 0);
    list.Clear();
    EXPECT_EQ(list.object().childCount(), 0);
}

}  // namespace
