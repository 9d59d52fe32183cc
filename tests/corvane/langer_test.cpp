/*
 * Checks how texts are parsed, looked up and put on labels when the language changes. The fixture
 * writes an English and a Dutch text file, lists them in a source and spawns the manager that the
 * lookups go through. The tests then switch the language and compare the labels with the files.
 */
#include "corvane/langer/langer_text.h"
#include "engine/ui/label.h"
#include "tests/corvane/framework_fixture.h"

namespace {

using namespace Corvane;
using testing::HasSubstr;
using testing::Pair;

class LangerTest : public FrameworkTest {
protected:
    // The files come before the manager, whose template refers to them. The main source has no
    // entries of its own and its first fallback is empty, so a text is found only by going on to
    // the second.
    LangerTest() {
        Engine::Content& content = stage.content();
        content.AddFile("config/dutch.yaml", "components: [LangerLanguage]");
        content.AddFile("text/en/jars.txt", "jars=You have {0} jars {1}\nshop = Shop\r\n");
        content.AddFile("text/nl/jars.txt", "jars={0} potten");
        content.AddFile("config/texts.yaml", R"(
components: [LangerSource]
fallbacks:
  - {entries: []}
  - {entries: [{language: /config/english, source: en/jars}, {language: /config/dutch, source: nl/jars}]}
)");
        Spawn("components: [LangerManager: {language: /config/english, main: /config/texts}]");
    }

    void SpeakDutch() { LangerManager::instance->SetLanguage(&stage.content().Load<LangerLanguage>("config/dutch")); }
    Engine::Label& Show(const std::string& fields) {
        return *Spawn("{use: text/body_key, " + fields + "}").GetComponent<Engine::Label>();
    }
};

TEST(LangerSource, ALineIsAKeyAndEverythingAfterItsFirstEqualsSign) {
    // A comment needs its # at the very start of the line, and a line without an equals sign is
    // skipped. Keys are trimmed but values are not.
    EXPECT_THAT(
        LangerSource::Parse({"f", "#a=comment\n #b=kept\nnote\n\na=b=c\n key =  x\r\n=blank"}),
        testing::UnorderedElementsAre(Pair("#b", "kept"), Pair("a", "b=c"), Pair("key", "  x\r"), Pair("", "blank")));
    // Keys are compared after trimming, so "a" and "a " clash. Lines count from 1.
    EXPECT_THAT([] { LangerSource::Parse({"f", "a=1\na =2"}); },
                testing::ThrowsMessage<Engine::ContentError>("f:2: 'a' is given twice"));
}

TEST_F(LangerTest, FallbacksAreOtherSourcesAndNeverOtherLanguages) {
    // The file holds " Shop" with a carriage return, so the lookup trims what Parse keeps.
    EXPECT_EQ(LangerManager::Get("shop"), "Shop");
    SpeakDutch();
    // The Dutch file lacks this key, and the key itself comes back instead of the English text.
    EXPECT_EQ(LangerManager::Get("shop"), "shop");
    EXPECT_THAT(ErrorOf("components: [LangerSource: {fallbacks: [.]}]"), HasSubstr("nested in itself"));
}

TEST_F(LangerTest, LabelsFollowTheLanguageAndHiddenOnesCatchUp) {
    const Engine::Label& shown = Show("key: jars, args: [3]");
    const Engine::Label& hidden = Show("key: jars, args: [4]");
    // Has no key, so its text is left alone when the language changes.
    Engine::Label& price = Show("name: Price");
    price.SetText("45a");
    // Only one argument is given, so {1} stays as written.
    EXPECT_EQ(shown.text(), "You have 3 jars {1}");

    hidden.object().SetActive(false);
    SpeakDutch();
    EXPECT_EQ(shown.text(), "3 potten");
    EXPECT_EQ(price.text(), "45a");
    hidden.object().SetActive(true);
    EXPECT_EQ(hidden.text(), "4 potten");
}

TEST_F(LangerTest, AKeyIsSuggestedFromThePageAndTheLabel) {
    const auto& page =
        Template("{name: ShopPage, components: [EmptyPageView], children: [{use: text/body_key, text: Sell  All!}]}");
    // Two spaces become one underscore and the exclamation mark is dropped.
    EXPECT_EQ(page.GetComponentInChildren<LangerText>()->key, "page_shop_sell_all");
}

}  // namespace
