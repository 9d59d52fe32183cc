/*
 * Checks the game's content files for broken references and for texts too long for their labels.
 * An environment notes the registered types before the first test runs, because a test here adds
 * sample types to the same registry. One test runs the fault finder over the shipped content with
 * that list, and another feeds it small faulty templates and compares the messages. The last puts
 * the texts of the config types into the labels that show them, once for each screen shape.
 */
#include "app/types.h"
#include "corvane/langer/langer_text.h"
#include "corvane/navigator/page_view.h"
#include "game/boost/boost.h"
#include "game/missions/mission.h"
#include "game/plant/plant.h"
#include "game/tea/tea.h"
#include "game/tea/tea_machine.h"
#include "game/turbine/turbine.h"
#include "tests/play/content_check.h"
#include "tests/play/shapes.h"
#include "tests/support/stage_fixture.h"

namespace {

using namespace Corvane;
using testing::EndsWith;

/// The game's own classes, noted before any test has registered its samples.
class ShippedTypes final : public testing::Environment {
public:
    static inline std::vector<const Engine::TypeInfo*> all;

    // Copies the pointers into a list of its own, so types that a test registers later do not show
    // up in it.
    void SetUp() override {
        App::RegisterTypes();
        all.assign(Engine::RegisteredTypes().begin(), Engine::RegisteredTypes().end());
    }
};

// Initialising this variable adds the environment before main runs the tests. GoogleTest takes
// ownership of the object, so nothing here deletes it.
[[maybe_unused]] const auto* const kShippedTypes = testing::AddGlobalTestEnvironment(new ShippedTypes);

class JarPage final : public Page {
public:
    static void Describe(Engine::Type<JarPage>& type) {
        type.Base<Page>();
        type.Field("count", &JarPage::count, TextCrewAttribute{});
        type.Method("Back", &JarPage::PopPage, CrewMethodAttribute{});
    }

    State<int> count;
};

class JarPageView final : public PageViewOf<JarPage> {};
// No template below names this view, which is what brings the "has no template" fault.
class ForgottenView final : public PageViewOf<JarPage> {};

// Holds a text key in three depths: directly in title, inside a list in lines, and inside another
// config through refill. The Jar template uses the first and the deepest, so the finder has to
// descend through both the nested config and its list.
class JarConfig final : public Engine::Component {
public:
    struct Line {
        static void Describe(Engine::Type<Line>& type) { type.Field("text", &Line::text, TextKeyAttribute{}); }
        std::string text;
    };

    static void Describe(Engine::Type<JarConfig>& type) {
        type.Base<Component>();
        type.Field("title", &JarConfig::title, TextKeyAttribute{});
        type.Field("lines", &JarConfig::lines, TextKeyAttribute{});
        type.Field("refill", &JarConfig::refill);
    }

    std::string title;
    std::vector<Line> lines;
    JarConfig* refill = nullptr;
};

using ContentCheck = StageTest;

TEST_F(ContentCheck, TheShippedContentHasNoFaults) {
    // ADD_FAILURE does not stop the test, so one run lists every fault found.
    for (const std::string& fault : FindContentFaults(stage.content(), ShippedTypes::all)) ADD_FAILURE() << fault;
}

TEST_F(ContentCheck, ReportsEachKindOfFault) {
    Engine::Register<JarPageView, ForgottenView, JarConfig>();
    // Faults that are there before the samples are added. They are taken out of the later result,
    // which leaves the samples' own.
    const auto shipped = FindContentFaults(stage.content(), {});
    // Puts two lines before the given text. Misspelt is the third template added and its fault is
    // reported for the components line, hence "sample3.yaml:2".
    const auto page = [](const std::string& rest) { return "use: widgets/dialog\ncomponents: [JarPageView]\n" + rest; };
    Template(page("name: Sound\nchildren: [{name: Count, use: text/body}]"));
    // Names Count as unbound, so the missing child must raise no fault.
    Template(page("name: Excused\nunbound: [Count]"));
    Template(page("name: Misspelt\nchildren: [{name: Cuont, use: text/body}]"));
    // Count is excused here and the Back child has nothing that could be pressed, so the only
    // fault left is the one for 'Back'.
    Template(page("name: NoButton\nunbound: [Count]\nremove: [Back]\nchildren: [{name: Back}]"));
    Template("{name: Loose, components: [JarPageView]}");
    Template("{name: Sign, use: text/body_key, key: no_sign}");
    Template("{name: Jar, components: [JarConfig], title: no_title, refill: {lines: [{text: no_line}]}}");

    auto faults = FindContentFaults(stage.content(), std::array{&Engine::TypeOf<ForgottenView>()});
    for (const std::string& known : shipped) std::erase(faults, known);
    // The match must be complete: a fault from Sound or Excused would be an extra element and fail
    // the test.
    EXPECT_THAT(faults,
                testing::UnorderedElementsAre(
                    "templates/sample3.yaml:2: Misspelt: 'Count' binds nothing",
                    EndsWith("NoButton: 'Back' binds nothing"), EndsWith("Loose: JarPageView has no MemberBinder"),
                    EndsWith("Sign: the key 'no_sign' has no text"), EndsWith("Jar: the key 'no_title' has no text"),
                    EndsWith("refill: the key 'no_line' has no text"), "ForgottenView has no template"));
}

/// Each screen shape the interface adapts to, for every text on it.
class TextsFit : public StageTest, public testing::WithParamInterface<VSK::Shape> {};

TEST_P(TextsFit, EveryTextStaysInItsBox) {
    // The size has to be set before the texts are measured, since the boxes depend on the screen.
    headless.nullGpu.Resize(GetParam().second);
    const auto& building = Engine::TypeOf<VSK::BuildeeConfig>();
    const auto& plant = Engine::TypeOf<VSK::PlantConfig>();
    const auto& boost = Engine::TypeOf<VSK::BoostItemConfig>();
    // Each entry gives a label's path, the config type and the field that fills it.
    // BestUpgradable/Name is listed twice because both buildings and teas can appear there.
    const std::vector<TextFeed> feeds = {
        {"RoadmapItem/Name", &building, "title"},
        {"RoadmapItem/Description", &building, "description"},
        {"LabItem/Name", &plant, "title"},
        {"LabItem/Description", &plant, "description"},
        {"StorageItem/Name", &building, "title"},
        {"BestUpgradable/Name", &building, "title"},
        {"BestUpgradable/Name", &Engine::TypeOf<VSK::TeaConfig>(), "title"},
        {"BoostItem/Name", &boost, "title"},
        {"BoostItem/Description", &boost, "description"},
        {"Mission/Title", &Engine::TypeOf<VSK::MissionConfig>(), "title"},
        {"PlantPage/Panel/Body/Description", &plant, "description"},
        {"TurbinePage/Panel/Body/Description", &Engine::TypeOf<VSK::TurbineConfig>(), "description"},
        {"TeaMachinePage/Panel/Body/Description", &Engine::TypeOf<VSK::TeaMachineConfig>(), "description"},
    };
    for (const std::string& fault : FindOverflowingTexts(stage, feeds)) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Shapes, TextsFit, VSK::EveryShape(), VSK::ShapeName);

}  // namespace
