/*
 * Checks how YAML texts become scene objects and components. The fixture registers three component
 * classes and adds one kettle template; the tests then override it, copy the result, load files
 * that point at each other, and match error texts with their file and line. Expected numbers start
 * from that shared template, so changing its values shifts results in several tests.
 */
#include "engine/scene/designer_event.h"
#include "tests/support/stage_fixture.h"

namespace Engine {
namespace {

enum class Brew { Weak, Strong };

// Its fields differ in kind, so loading has to convert a number, an enum, a colour, references and
// an event. The names given in Describe are the keys used in the YAML.
class Kettle : public Component {
public:
    static void Describe(Type<Kettle>& type) {
        type.Base<Component>();
        type.Field("cups", &Kettle::cups);
        type.Field("brew", &Kettle::brew);
        type.Field("paint", &Kettle::paint);
        type.Field("lid", &Kettle::lid);
        type.Field("spares", &Kettle::spares);
        type.Field("onBoil", &Kettle::onBoil);
        // Registered by name because the template's onBoil entry calls it as Kettle.Fill.
        type.Method("Fill", &Kettle::Fill);
    }

    void Fill(int more) { cups += more; }
    // What is thrown here must come back with file and line, as the case with cups: -1 expects.
    void OnEditorValidate() override {
        if (cups < 0) throw std::runtime_error("cups must not be negative");
    }

    int cups = 0;
    Brew brew = Brew::Weak;
    Color paint;
    Transform* lid = nullptr;
    std::vector<Kettle*> spares;
    DesignerEvent<> onBoil;
};

// Adds no fields, so swapping it in for a Kettle shows whether the inherited values are kept.
class CopperKettle final : public Kettle {};

class Stove final : public Component {
public:
    static void Describe(Type<Stove>& type) {
        type.Base<Component>();
        type.Field("kettle", &Stove::kettle, Required{});
        type.Field("flame", &Stove::flame, Required{});
    }

    Kettle* kettle = nullptr;
    Handle<Transform> flame;
};

class ContentTest : public StageTest {
protected:
    ContentTest() {
        Register<Kettle, CopperKettle, Stove>();
        // Raising onBoil makes two calls: Fill adds 3 to the 2 cups, and SetActive(false) switches
        // Lid off.
        stage.content().AddFile("templates/kettle.yaml", R"(
components:
  - Kettle: {cups: 2, paint: ink, lid: Lid, onBoil: [{call: Kettle.Fill, with: 3}, {target: Lid, call: SetActive, with: false}]}
children: [{name: Lid}, {name: Spout}]
)");
    }
};

TEST_F(ContentTest, ATemplateUsesAnotherWithOverrides) {
    const SceneObject& made = Template(R"(
use: kettle
components: [CopperKettle]
brew: Strong
remove: [Spout]
set: {Lid: {position: [0, 3]}}
children: {Lid: [{name: Knob}]}
)");

    const auto* kettle = made.GetComponent<CopperKettle>();
    ASSERT_TRUE(kettle);
    EXPECT_EQ(kettle->cups, 2);
    EXPECT_EQ(kettle->brew, Brew::Strong);
    EXPECT_EQ(kettle->paint, Color::Parse("#4a2f22"));
    // Two numbers leave z at 0, and Knob sits at Lid's origin, hence (0, 3, 0).
    EXPECT_EQ(made.Find("Lid/Knob")->transform().position(), Vec3(0, 3, 0));
    EXPECT_FALSE(made.Find("Spout"));
}

TEST_F(ContentTest, ACopyRefersToItsOwnPartsAndSharesWhatLiesOutside) {
    // One spare is a template outside this object, the other is made in place; the copy must point
    // at the same two.
    const auto& original =
        *Template("{use: kettle, spares: [/templates/kettle, {CopperKettle: {cups: 9}}]}").GetComponent<Kettle>();
    const Kettle& copy = Instantiate(original);

    copy.onBoil.Raise();

    EXPECT_EQ(copy.lid, &copy.object().Find("Lid")->transform());
    EXPECT_EQ(copy.spares, original.spares);
    EXPECT_EQ(copy.spares.at(1)->cups, 9);
    // Fill ran on the copy alone: 2 + 3 = 5 here, still 2 in the original.
    EXPECT_EQ(copy.cups, 5);
    EXPECT_EQ(original.cups, 2);
    EXPECT_FALSE(copy.lid->object().activeSelf());
}

TEST_F(ContentTest, FilesMayReferToEachOtherAndToManyAtOnce) {
    // The star matches a itself and b but leaves out base, which is abstract. As b points back at
    // a, the references form a loop.
    stage.content().AddFile("config/set/a.yaml", "components: [{Kettle: {spares: [/config/set/*]}}]");
    stage.content().AddFile("config/set/b.yaml", "components: [{Kettle: {spares: [/config/set/a]}}]");
    stage.content().AddFile("config/set/base.yaml", "{abstract: true, components: [Kettle]}");

    const Kettle& first = stage.content().Load<Kettle>("config/set/a");

    ASSERT_EQ(first.spares.size(), 2U);
    EXPECT_EQ(first.spares[1]->spares.at(0), &first);
}

TEST_F(ContentTest, AFolderIsParsedAtOnceAndAMistakeInItIsStillReportedWhereItIs) {
    constexpr int kFiles = 40;
    for (int i = 0; i < kFiles; ++i) {
        // Two digits keep name order equal to number order; unpadded, 10 would sort before 2 and
        // names[i] would not hold i cups.
        stage.content().AddFile(fmt::format("config/many/{:02}.yaml", i),
                                fmt::format("components: [{{Kettle: {{cups: {}}}}}]", i));
    }
    const std::vector<std::string> names = stage.content().List("config/many");
    ASSERT_EQ(names.size(), kFiles);
    for (int i = 0; i < kFiles; ++i) EXPECT_EQ(stage.content().Load<Kettle>(names[i]).cups, i);

    stage.content().AddFile("config/broken/a.yaml", "components: [Kettle]");
    stage.content().AddFile("config/broken/b.yaml", "\ncups: [1");
    // The second round shows that a failed listing is not remembered as a success.
    for (int twice = 0; twice < 2; ++twice) {
        try {
            stage.content().List("config/broken");
            ADD_FAILURE() << "A broken file was listed";
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), testing::AllOf(testing::StartsWith("config/broken/b.yaml:"),
                                                     testing::HasSubstr("end of sequence")));
        }
    }
}

TEST_F(ContentTest, AMistakeIsReportedWithFileLineAndTheNearestName) {
    const std::pair<std::string, std::string> cases[] = {
        {"components: [Ketle]", "unknown class 'Ketle'; did you mean 'Kettle'?"},
        {"cupz: 3", "unknown field 'cupz'; did you mean 'cups'?"},
        {"lid: Lld", "unknown object 'Lld'; did you mean 'Lid'?"},
        {"brew: Strng", "unknown choice 'Strng'; did you mean 'Strong'?"},
        {"paint: papr", "unknown colour 'papr'; did you mean 'paper'?"},
        {"children: [{use: ketle}]", "did you mean 'templates/kettle'?"},
        {"onBoil: [{call: Kettle.Fil}]", "did you mean 'Fill'?"},
        {"spares: [Lid]", "'Lid' has no Kettle"},
        {"cups: 1e12", "is not between"},
        {"cups: [1", "end of sequence"},
        {"use: kettle", "'use' is given twice"},
        {"components: [{Kettle: {cups: -1}}]", "cups must not be negative"},
        {"components: [Stove]", "'kettle' is not set"},
        {"components: [{Stove: {kettle: .}}]", "'flame' is not set"},
    };
    for (const auto& [line, message] : cases) {
        EXPECT_THAT(
            ErrorOf("use: kettle\n" + line),
            testing::AllOf(testing::ContainsRegex("^templates/sample[0-9]+.yaml:[12]: "), testing::HasSubstr(message)));
    }
    EXPECT_THAT(ErrorOf("use: kettle\n\ncupz: 3"), testing::HasSubstr(".yaml:3: "));
    // The dot means the object itself, whose Kettle comes from the template. With both required
    // fields set, the error text is empty.
    EXPECT_EQ(ErrorOf("use: kettle\ncomponents: [{Stove: {kettle: ., flame: Lid}}]"), "");
}

TEST_F(ContentTest, AliasesThatExpandBeyondWhatAnyFileHoldsAreAMistakeWhereTheyAre) {
    std::string bomb = "use: kettle\nlevels:\n  - &l0 [a, a, a, a, a, a, a, a, a, a]\n";
    for (int level = 1; level <= 4; ++level) {
        bomb += fmt::format("  - &l{} [", level);
        for (int i = 0; i < 10; ++i) bomb += fmt::format("*l{}, ", level - 1);
        bomb += "]\n";
    }
    EXPECT_THAT(ErrorOf(bomb), testing::ContainsRegex("^templates/sample[0-9]+.yaml:7: the aliases expand into more"));
}

TEST_F(ContentTest, TemplatesThatUseEachOtherBeyondWhatAnyFileMakesAreAMistakeWhereTheyAre) {
    // Ten of the one before, six times over: a million objects.
    stage.content().AddFile("templates/nest/0.yaml", "{}");
    for (int level = 1; level <= 6; ++level) {
        std::string children = "children:";
        for (int i = 0; i < 10; ++i) children += fmt::format("\n  - {{use: nest/{}}}", level - 1);
        stage.content().AddFile(fmt::format("templates/nest/{}.yaml", level), children);
    }
    // Counting the parents too, nest/4 makes 11,111 objects and nest/5 makes 111,111. The error
    // names nest/5, so the limit is passed there, before nest/6 is complete.
    EXPECT_THAT(ErrorOf("children: [{use: nest/6}]"),
                testing::ContainsRegex("^templates/nest/5.yaml:[0-9]+: with all that it uses, this makes more than"));
}

TEST_F(ContentTest, ATemplateThatUsesItselfIsRefused) {
    // Relies on the fixture naming this text sample1, so that the child uses its own template.
    EXPECT_THAT(ErrorOf("children: [{use: sample1}]"), testing::HasSubstr("uses itself"));
}

}  // namespace
}  // namespace Engine
