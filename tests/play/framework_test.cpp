#include "corvane/langer/langer_text.h"
#include "corvane/list/list_loader.h"
#include "corvane/members/scene_members.h"
#include "corvane/navigator/navigator_view.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "tests/play/player.h"
#include "tests/support/stage_fixture.h"
#include "utility/recycler/recycler_list.h"

namespace {

using namespace Corvane;
using Platform::Key;

class Herb final : public Viewable {
public:
    static void Describe(Engine::Type<Herb>& type) {
        type.Base<Viewable>();
        type.Field("title", &Herb::title, LangerTextCrewAttribute{});
    }

    explicit Herb(std::string key) : title(std::move(key)) {}

    std::string title;
};

class LedgerPage final : public Page {
public:
    static void Describe(Engine::Type<LedgerPage>& type) {
        type.Base<Page>();
        type.Method("Back", &LedgerPage::PopPage, CrewMethodAttribute{});
    }
};

class KettlePage final : public Page {
public:
    static void Describe(Engine::Type<KettlePage>& type) {
        type.Base<Page>();
        type.Field("sweet", &KettlePage::sweet, ToggleCrewAttribute{}, SceneObjectCrewAttribute("Honey"));
        type.Field("heat", &KettlePage::heat, SliderCrewAttribute{}, TextCrewAttribute{});
        type.Field("cup", &KettlePage::cup, DropdownCrewAttribute{});
        type.Field("guest", &KettlePage::guest, InputFieldCrewAttribute{});
        type.Method("Ledger", &KettlePage::Ledger, CrewMethodAttribute{});
        type.Method("Back", &KettlePage::Back, CrewMethodAttribute{});
    }

    State<bool> sweet;
    State<int> heat{2};
    State<int> cup;
    State<std::string> guest;

    void Ledger() { navigatorContext->PushDialog(std::make_shared<LedgerPage>()); }
    /// Goes on using itself after it has left the stack.
    void Back() {
        PopPage();
        heat += 1;
    }
};

class ShelfPage final : public Page {
public:
    static void Describe(Engine::Type<ShelfPage>& type) {
        type.Base<Page>();
        type.Field("herbs", &ShelfPage::herbs, ListLoaderCrewAttribute{});
        type.Method("Turn", &ShelfPage::Turn, CrewMethodAttribute{});
        type.Method("Kettle", &ShelfPage::Kettle, CrewMethodAttribute{});
    }

    ShelfPage() {
        for (const char* key : {"mint", "sage", "lime"}) herbs.Add(std::make_shared<Herb>(key));
    }

    StateList<std::shared_ptr<Herb>> herbs;

    void Turn() {
        herbs.Add(herbs[0]);
        herbs.RemoveAt(0);
    }
    void Kettle() { navigatorContext->PushDialog(std::make_shared<KettlePage>()); }
};

class HerbView final : public ViewOf<Herb> {};
class LedgerPageView final : public PageViewOf<LedgerPage> {};
class KettlePageView final : public PageViewOf<KettlePage> {};
class ShelfPageView final : public PageViewOf<ShelfPage> {};

const std::pair<const char*, const char*> kFiles[] = {
    {"templates/sample/scene.yaml", R"(
children:
  - {name: Camera, components: [Camera], position: [0, 0, -10]}
  - {components: [LangerManager: {language: /config/english, main: /config/texts}]}
  - {use: widgets/navigator, templates: [/templates/sample/pages/*]}
)"},
    {"templates/sample/pages/shelf.yaml", R"(
use: widgets/page
name: ShelfPage
components: [ShelfPageView]
children:
  - {components: [Image: {color: grass}]}
  - name: Herbs
    use: widgets/scroll_list
    rect: {margin: [100, 200, 100, 900]}
    components: [TemplateContainer: {templates: [/templates/sample/herb]}, PoolViewLoader, ListLoader]
  - {name: Turn, use: widgets/yellow_button, rect: {position: [-220, -300]}, set: {Label: {key: turn}}}
  - {name: Kettle, use: widgets/green_button, rect: {position: [220, -300]}, set: {Label: {key: kettle}}}
)"},
    {"templates/sample/herb.yaml", R"(
use: widgets/card
components: [HerbView, MemberBinder]
children: [{name: Title, use: text/title_key}]
)"},
    {"templates/sample/pages/kettle.yaml", R"(
use: widgets/dialog
name: KettlePage
components: [KettlePageView]
set:
  Title: {key: kettle}
  Panel: {rect: {size: [980, 1100]}}
  Body: {components: [VerticalLayout: {spacing: 20, alignment: Top}]}
children:
  Body:
    - {name: Sweet, use: widgets/toggle}
    - {name: "Heat#slider", use: widgets/slider, maxValue: 10, wholeNumbers: true}
    - {name: "Heat#text", use: text/title, rect: {size: [200, 70]}}
    - {name: Cup, use: widgets/dropdown, options: [Small, Tall, Bowl]}
    - {name: Guest, use: widgets/input_field}
    - {name: Ledger, use: widgets/teal_button, set: {Label: {key: ledger}}}
    - {name: Honey, use: text/body_key, key: honey, args: ["2"], rect: {size: [700, 70]}}
)"},
    {"templates/sample/pages/ledger.yaml", R"(
use: widgets/dialog
name: LedgerPage
components: [LedgerPageView]
set: {Title: {key: ledger}, Panel: {rect: {size: [900, 986]}}}
children:
  Body:
    - use: widgets/recycler_list
      components: [RecyclerViewTest]
      template: Row
      itemsCount: 100000
      children: [{name: Row, use: text/body, components: [RecyclerListItemTest]}]
)"},
    {"config/texts.yaml", R"(
components:
  - LangerSource: {entries: [{language: /config/english, source: en/sample}, {language: /config/french, source: fr/sample}]}
)"},
    {"config/french.yaml", "components: [LangerLanguage]"},
    {"text/en/sample.txt",
     "mint=Mint\nsage=Sage\nlime=Lime\nturn=Turn\nkettle=Kettle\nledger=Ledger\nhoney={0} spoons of honey"},
    {"text/fr/sample.txt",
     "mint=Menthe\nsage=Sauge\nlime=Tilleul\nturn=Tourner\nkettle=Bouilloire\nledger=Registre\nhoney={0} cuillères de "
     "miel"},
};

void AddSamples(Engine::Stage& stage) {
    Engine::Register<HerbView, LedgerPageView, KettlePageView, ShelfPageView>();
    for (const auto& [path, text] : kFiles) stage.content().AddFile(path, text);
}

class FrameworkJourney : public testing::Test {
protected:
    FrameworkJourney() {
        root->Put(navigator);
        view.OpenView(navigator);
        navigator->Push(std::make_shared<ShelfPage>());
        player.Wait(0.5);
    }

    Player player{{.scene = "templates/sample/scene", .prepare = AddSamples}};
    std::shared_ptr<Context> root = std::make_shared<Context>();
    std::shared_ptr<NavigatorViewable> navigator = std::make_shared<NavigatorViewable>();
    NavigatorView& view = *player.stage().scene().FindComponent<NavigatorView>();
};

TEST_F(FrameworkJourney, WidgetsAndStatesFollowEachOtherInAnyLanguage) {
    Engine::SceneObject& mint = player.Find("Herbs/Content").child(0);
    player.Tap("Turn");
    EXPECT_EQ(player.TextOf("Herbs/Content"), "Sage");
    EXPECT_EQ(mint.siblingIndex(), 2);
    player.Screenshot("framework_shelf");

    player.Tap("Kettle");
    KettlePage& kettle = *navigator->Get<KettlePage>();
    EXPECT_FALSE(player.IsVisible("Honey"));
    player.Tap("Sweet");
    player.Drag("Heat#slider", {55, 0});
    player.Tap("Cup");
    player.Tap(player.Find("Cup/Content").child(3));
    player.Tap("Guest");
    player.Type("Pippo");
    player.PressKey(Key::Backspace);
    player.PressKey(Key::Return);
    EXPECT_TRUE(kettle.sweet.value());
    EXPECT_TRUE(player.Sees("2 spoons of honey"));
    EXPECT_EQ(kettle.heat.value(), 7);
    EXPECT_EQ(player.TextOf("Heat#text"), "7");
    EXPECT_EQ(kettle.cup.value(), 2);
    EXPECT_EQ(kettle.guest.value(), "Pipp");
    EXPECT_FALSE(player.CanTap("Turn"));

    kettle.cup.SetValue(1);
    kettle.guest.SetValue("Moss");
    LangerManager::instance->SetLanguage(&player.stage().content().Load<LangerLanguage>("config/french"));
    player.WaitFrames();
    for (const char* text : {"Tall", "Moss", "Bouilloire", "Sauge"}) EXPECT_TRUE(player.Sees(text)) << text;
    player.Screenshot("framework_kettle");
}

TEST_F(FrameworkJourney, AHundredThousandRowsScrollOnAHandfulOfObjects) {
    player.Tap("Kettle");
    player.Tap("Ledger");
    player.Wait(0.5);
    EXPECT_TRUE(player.Sees("Item 0"));
    player.Drag("LedgerPage/List", {0, 200});
    EXPECT_FALSE(player.Sees("Item 0"));
    EXPECT_TRUE(player.Sees("Item 10"));

    player.Find("LedgerPage/List").GetComponent<Engine::ScrollView>()->SetNormalizedPosition({0, 0});
    player.Wait(0.2);
    EXPECT_TRUE(player.Sees("Item 99999"));
    EXPECT_EQ(player.Find("LedgerPage/Content").childCount(), 9);
    player.Screenshot("framework_ledger");
}

TEST_F(FrameworkJourney, TheBackKeyClosesOneThingAtATimeAndNeverTheLastPage) {
    player.Tap("Kettle");
    player.Tap("Ledger");
    player.Wait(0.5);
    player.PressKey(Key::Escape);
    EXPECT_EQ(navigator->stack.Count(), 2);

    player.Tap("Cup");
    player.PressKey(Key::Escape);
    EXPECT_FALSE(player.IsVisible("Cup/Options"));
    EXPECT_EQ(navigator->stack.Count(), 2);

    for (const Key key : {Key::Backspace, Key::Escape}) {
        player.PressKey(key);
        player.Wait(0.5);
        EXPECT_EQ(view.stack().size(), 1);
    }
    EXPECT_TRUE(player.CanTap("Kettle"));
}

TEST_F(FrameworkJourney, APageThatPopsItselfFadesOutInFront) {
    player.Tap("Kettle");
    const Engine::Handle page(player.Find("KettlePage"));
    const Engine::Handle model(navigator->Get<KettlePage>());
    player.Tap("KettlePage/Back");
    player.WaitUntil([&] { return page->GetComponent<Engine::CanvasGroup>()->alpha < 0.9f; }, 1);
    EXPECT_FALSE(navigator->Has<KettlePage>());
    EXPECT_LT(page->transform().position().z, player.Find("ShelfPage").transform().position().z);
    player.Wait(0.3);
    EXPECT_FALSE(page);
    EXPECT_FALSE(model);
}

}  // namespace
