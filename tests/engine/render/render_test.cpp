/*
 * Checks cameras, canvases, sprites, picking, batching, labels and drawn pixels. ViewTest runs on
 * the stage fixture and asks the render system and components for sizes, hits and counts, while
 * PixelTest sets up a host that really draws and compares captured colours. Both spawn objects
 * from YAML, then change them and ask again, so results also depend on changes being picked up
 * without an explicit refresh. Numbers assume a window of 540x960 pixels, half the interface's
 * 1080x1920, unless a test resizes it.
 */
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "tests/support/stage_fixture.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The centre of the 540x960 window, in pixels.
constexpr Vec2 kMiddle{270, 480};

class ViewTest : public StageTest {
protected:
    // Returns the names in the order Raycast reports them, which the tests expect to be front to
    // back.
    std::vector<std::string> HitsAt(Vec2 point) {
        std::vector<Graphic*> hits;
        RenderSystem::Current().Raycast(point, hits);
        std::vector<std::string> names;
        for (const Graphic* hit : hits) names.push_back(hit->object().name);
        return names;
    }
};

TEST_F(ViewTest, MisspeltSpriteNamesTheNearest) {
    EXPECT_THAT(ErrorOf("components: [{SpriteRenderer: {sprite: ui/crad}}]"), HasSubstr("'ui/card'"));
}

TEST_F(ViewTest, CanvasFillsTheCamerasViewInEveryWindow) {
    SceneObject& cameraObject = Spawn("{position: [3, 4, -20], components: [Camera]}");
    const RectTransform& canvas = *Spawn("components: [Canvas]").rect();
    // The canvas stands 10 units in front of the camera, at z -20 + 10, and shares its x and y.
    EXPECT_EQ(canvas.position(), Vec3(3, 4, -10));

    // A tall window keeps the width of 1080 and gains height: 1050 * 1080 / 450 = 2520. A wide one
    // keeps the height of 1920 but stops at a width of 1440, which is a 3:4 view.
    const std::pair<Vec2i, Vec2> cases[] = {
        {{540, 960}, {1080, 1920}}, {{450, 1050}, {1080, 2520}}, {{1600, 800}, {1440, 1920}}};
    for (const auto& [window, size] : cases) {
        headless.nullGpu.Resize(window);
        // The camera moves before each frame, so the canvas has to follow its position as well as
        // the window's size.
        cameraObject.transform().SetPosition(cameraObject.transform().position() + Vec3(1, 0, 0));
        RunFrames();
        EXPECT_LT(glm::distance(canvas.size(), size), 0.01f);
        EXPECT_LT(glm::distance(Camera::Main()->WorldToViewport(canvas.WorldBounds().min), Vec2(0)), 1e-4f);
        EXPECT_LT(glm::distance(Camera::Main()->ViewportToWorld(Vec2(1)), canvas.WorldBounds().max), 1e-4f);
    }
    // The window is still 1600x800 from the last case. Its 3:4 view is 600 pixels wide, leaving
    // 500 on each side, so x = 500 is the view's left edge.
    EXPECT_EQ(Screen::FromWindow({500, 10}), Vec2(0, 10));
}

TEST_F(ViewTest, AtlasesAreHalvedForSmallWindowsAndSpritesFollow) {
    RenderSystem& renderer = RenderSystem::Current();
    const Sprite& card = *Sprite::Find("ui/card");
    // Turns the sprite's corner into pixels of the unhalved atlas. That value must stay the same
    // at every size, because the texture shrinks while the uv adapts to it.
    const auto fullSizeUv = [&card](int halvings) { return card.uv.min * Vec2(card.texture->size << halvings); };
    const SpriteLibrary& library = renderer.sprites();
    EXPECT_EQ(library.halvings(), 1) << "a 540x960 window is half the reference size";
    const Vec2 expected = fullSizeUv(1);
    const Vec2i original = card.texture->size;

    // The tighter side decides, so 600x960 still halves once because of its height. One pixel over
    // half size needs the full atlas, and 100x180 shows that halving stops at two. The last case
    // returns to the first size so that the texture can be compared with the original.
    const std::pair<Vec2i, int> cases[] = {{{1080, 1920}, 0}, {{541, 961}, 0}, {{600, 960}, 1}, {{1600, 960}, 1},
                                           {{270, 480}, 2},   {{100, 180}, 2}, {{540, 960}, 1}};
    for (const auto& [window, halvings] : cases) {
        headless.nullGpu.Resize(window);
        RunFrames();
        EXPECT_EQ(library.halvings(), halvings) << window.x << "x" << window.y;
        // Components may hold sprite pointers across a resize, so the address must not change.
        EXPECT_EQ(Sprite::Find("ui/card"), &card);
        EXPECT_LT(glm::distance(fullSizeUv(halvings), expected), 1e-3f) << window.x << "x" << window.y;
    }
    EXPECT_EQ(card.texture->size, original);
}

TEST_F(ViewTest, HitsFollowOrderMasksAndGroups) {
    SceneObject& root = Spawn(R"(
components: [Canvas]
children:
  - name: Mask
    rect: {size: 100}
    components: [RectMask, CanvasGroup]
    children: [{name: Inside, rect: {size: 600}, components: [{Image: {raycastTarget: true}}]}]
  - {name: Decoration, components: [Image]}
  - {name: Cover, active: false, components: [{Image: {raycastTarget: true}}]}
)");
    // The mask is 100 interface units wide and so reaches 25 pixels from the middle, while Inside
    // reaches 150. A point 100 pixels away is on Inside but cut off by the mask.
    const Vec2 beyondMask = kMiddle + Vec2(100, 0);
    RunFrames();
    EXPECT_THAT(HitsAt(beyondMask), IsEmpty());
    root.Find("Cover")->SetActive(true);
    EXPECT_THAT(HitsAt(kMiddle), ElementsAre("Cover", "Inside"));

    // A nested canvas alone does not escape the mask. With overrideSorting it does, and its order
    // of 500 puts it before Cover.
    auto& raised = root.Find("Inside")->AddComponent<Canvas>();
    EXPECT_THAT(HitsAt(beyondMask), ElementsAre("Cover"));
    raised.overrideSorting = true;
    raised.SetSortingOrder(raised.sortingOrder() + 400);
    EXPECT_EQ(raised.sortingOrder(), 500);
    EXPECT_THAT(HitsAt(beyondMask), ElementsAre("Inside", "Cover"));
    // Taking the canvas away has to restore both the clipping and the old order.
    raised.Remove();
    EXPECT_THAT(HitsAt(kMiddle), ElementsAre("Cover", "Inside"));

    // Two ways to stop being hit: the group on Mask switches off Inside below it, and a scale of
    // zero leaves Cover without any area.
    root.Find("Mask")->GetComponent<CanvasGroup>()->blocksRaycasts = false;
    root.Find("Cover")->transform().SetLocalScale(Vec2(0));
    EXPECT_THAT(HitsAt(kMiddle), IsEmpty());
}

TEST_F(ViewTest, NearestColliderIsPicked) {
    // Near covers a circle of radius 1 and lies closer to the camera. Far's box is scaled together
    // with its offset, so it runs from (0.5 - 1) * 2 = -1 to (0.5 + 1) * 2 = 3 in x.
    Spawn(R"(
children:
  - {name: Near, position: [0, 0, -1], components: [{CircleCollider: {radius: 1}}]}
  - {name: Far, scale: 2, components: [{BoxCollider: {size: [2, 2], offset: [0.5, 0]}}]}
)");
    const auto pick = [](Vec2 world) {
        const Collider* hit = RenderSystem::Current().PickCollider(CameraView::Main().WorldToScreen().Apply(world));
        return hit ? hit->object().name : "";
    };
    EXPECT_EQ(pick({0.5, 0.5}), "Near");
    // This point is about 1.27 from the centre, outside the circle but inside the box.
    EXPECT_EQ(pick({0.9, 0.9}), "Far");
    EXPECT_EQ(pick({2.9, 0}), "Far");
    EXPECT_EQ(pick({-1.1, 0}), "");
}

TEST_F(ViewTest, MasksAndFlatColoursShareABatchAndHiddenThingsAreCulled) {
    Spawn(R"(
children:
  - {name: Away, position: [100, 0], components: [{SpriteRenderer: {sprite: ui/card}}]}
)");
    RunFrames();
    // The sprite lies far outside the view, so it must not add a single triangle.
    EXPECT_EQ(RenderSystem::Current().triangles(), 0);
    Spawn(R"(
components: [Canvas, {Image: {sprite: ui/card}}]
children:
  - {name: Mask, rect: {size: 100}, components: [RectMask, Image], children: [{name: Card, rect: {size: 300}, components: [{Image: {sprite: ui/card}}]}]}
)");
    RunFrames();
    // The card, the plain image without a sprite and the masked card have to fit into one draw
    // call, so neither a mask nor a flat colour may break the batch.
    EXPECT_EQ(RenderSystem::Current().drawCalls(), 1);
}

TEST_F(ViewTest, LabelWrapsShrinksAndReportsOverflow) {
    SceneObject& object = Spawn("{rect: {size: [1000, 60]}, components: [{Label: {text: Mint tea, wrap: true}}]}");
    Label& label = *object.GetComponent<Label>();
    const float width = label.PreferredWidth();
    // Exactly the preferred width must still give one line, so rounding may not cause a wrap.
    object.rect()->SetSize({width, 60});
    EXPECT_EQ(label.LineCount(), 1);
    EXPECT_FALSE(label.Overflows());

    object.rect()->SetSize({width * 0.8f, 60});
    // At 80 percent the two words no longer fit side by side, and two lines are higher than the 60
    // units available.
    EXPECT_EQ(label.LineCount(), 2);
    EXPECT_TRUE(label.Overflows());
    EXPECT_FLOAT_EQ(label.PreferredHeight(width * 0.8f), 2 * label.PreferredHeight(width));

    // A minimum size allows shrinking: the text now fits at about 31. The single long word below
    // has no place to wrap, so it stops at the floor of 20 and still overflows.
    label.minFontSize = 20;
    EXPECT_FALSE(label.Overflows());
    EXPECT_NEAR(label.ShownFontSize(), 31, 1);
    label.SetText("Unpronounceablechamomile");
    EXPECT_EQ(label.ShownFontSize(), 20);
    EXPECT_TRUE(label.Overflows());
}

TEST_F(ViewTest, ABalancedLabelLeavesNoWordAloneAndKeepsItsLines) {
    Label& label = *Spawn("{rect: {size: [400, 200]}, components: [{Label: {wrap: true}}]}").GetComponent<Label>();
    const std::string text = "Our bush can do better. Tap it!";
    label.SetText(text);
    const float lastWord = label.PreferredWidth() - [&] {
        label.SetText("Our bush can do better. Tap");
        return label.PreferredWidth();
    }();
    // Measuring left the shorter text in the label, so the full one is put back.
    label.SetText(text);
    label.object().rect()->SetSize({label.PreferredWidth() - lastWord / 2, 200});
    // Tells which line a word is on by the height of the caret before it; y points up, so a lower
    // line has a smaller value.
    const auto lineOf = [&](std::string_view word) { return label.CaretPosition(text.find(word)).y; };
    ASSERT_EQ(label.LineCount(), 2);
    ASSERT_LT(lineOf("it!"), lineOf("Tap")) << "greedy wrapping leaves the last word alone";

    label.balance = true;
    EXPECT_EQ(label.LineCount(), 2);
    EXPECT_EQ(lineOf("it!"), lineOf("Tap")) << "the last word has company";
    EXPECT_EQ(lineOf("better."), lineOf("Our")) << "and no more moved down than that";
    EXPECT_FALSE(label.Overflows());

    label.SetText("Tea");
    EXPECT_EQ(label.WidestLine(), label.PreferredWidth()) << "one line stays as it is";
    label.SetText("Unpronounceablechamomile and mint");
    // A third of the full width is narrower than the long word, which forces a split inside it.
    label.object().rect()->SetSize({label.PreferredWidth() / 3, 200});
    ASSERT_TRUE(label.Overflows());
    const float split = label.WidestLine();
    label.balance = false;
    EXPECT_EQ(label.WidestLine(), split) << "a word that has to be split is not balanced";
}

TEST_F(ViewTest, LabelReadsTagsAndSurvivesBadText) {
    Label& label = *Spawn("{rect: {size: [400, 60]}, components: [{Label: {align: Left}}]}").GetComponent<Label>();
    // Replaces the label's text as it measures, so later checks must set their own text.
    const auto widthOf = [&](std::string_view text) {
        label.SetText(text);
        return label.PreferredWidth();
    };
    // Tags take no width, and of several lines the widest counts. A character without a glyph
    // shows as one question mark, as does a cut-off UTF-8 sequence, while two stray bytes show as
    // two.
    const std::pair<std::string_view, std::string_view> sameWidths[] = {
        {"<color=#f00>Tea</color>", "Tea"}, {"Tea\nT", "Tea"}, {"茶", "?"}, {"a\xE2\x82", "a?"}, {"\xFF\x80", "??"}};
    for (const auto& [text, shown] : sameWidths) EXPECT_EQ(widthOf(text), widthOf(shown)) << text;
    // A tag that is not closed is shown as text, which makes it wider than the word alone.
    EXPECT_GT(widthOf("<color=#f00"), widthOf("color"));

    const float letterWidth = widthOf("é");
    label.SetText("é1");
    EXPECT_FLOAT_EQ(label.CaretPosition(0).x, -200);
    // Caret positions count bytes: the accented letter takes two in UTF-8, so index 2 is right
    // after it. The left edge is at -200, half of the 400 width.
    EXPECT_FLOAT_EQ(label.CaretPosition(2).x, -200 + letterWidth);
}

/// Really draws, at half the interface's size: a world unit is 50 pixels.
class PixelTest : public testing::Test {
protected:
    static constexpr glm::u8vec4 kBlack{0, 0, 0, 255};
    static constexpr glm::u8vec4 kRed{255, 0, 0, 255};
    static constexpr glm::u8vec4 kBlue{0, 0, 255, 255};
    static constexpr glm::u8vec4 kWhite{255};

    // Writes to the same file name each time, replacing the earlier text.
    SceneObject& Spawn(std::string yaml) {
        stage.content().AddFile("templates/sample.yaml", std::move(yaml));
        return Instantiate(stage.content().Load("templates/sample"));
    }

    /// So many pixels right of and above the middle.
    static glm::u8vec4 PixelAt(int x, int y) { return RenderSystem::Current().Capture().At(270 + x, 480 - y); }

    // Members are built in this order and destroyed in reverse: the stage takes its host from
    // headless, so headless must come first.
    LogRecorder log;
    Platform::HeadlessHost headless{{.draws = true}};
    Stage stage{headless.host(), ShippedContent()};
};

TEST_F(PixelTest, GroupsSortAsOneByOrderThenDepth) {
    SceneObject& root = Spawn(R"(
children:
  - name: Figure
    components: [SortingGroup]
    children:
      - {name: Front, components: [{RibbonRenderer: {points: [[-1, 0], [1, 0]], color: "#f00", sortingOrder: 900}}]}
      - {name: Back, components: [{RibbonRenderer: {points: [[-1, 0], [1, 0]], color: "#0f0"}}]}
  - {name: Other, components: [{RibbonRenderer: {points: [[0, -1], [0, 1]], color: "#00f"}}]}
  - {name: Dim, active: false, components: [Canvas, Image]}
)");
    // The order of 900 counts only inside Figure's group, so it lifts Front over Back but not over
    // Other.
    EXPECT_EQ(PixelAt(0, 0), kBlue);
    EXPECT_EQ(PixelAt(72, 0), kRed) << "the tip of the round end";
    // The ribbon ends 50 pixels from the middle. This point is 22 further out and 22 up, about 31
    // from that end, where a square end would still be red.
    EXPECT_EQ(PixelAt(72, 22), kBlack);
    // A smaller z is nearer to the camera, and the whole group moves with it.
    root.Find("Figure")->transform().SetPosition({0, 0, -1});
    EXPECT_EQ(PixelAt(0, 0), kRed);
    root.Find("Dim")->SetActive(true);
    EXPECT_EQ(PixelAt(0, 0), kWhite);
    // The group's own order, unlike the ones inside it, does compete with the canvas.
    root.GetComponentInChildren<SortingGroup>()->sortingOrder += 400;
    EXPECT_EQ(PixelAt(0, 0), kRed);
}

TEST_F(PixelTest, ImagesAreFilledClippedAndFaded) {
    SceneObject& root = Spawn(R"(
components: [Canvas, CanvasGroup]
children:
  - name: Mask
    rect: {size: 200}
    components: [RectMask]
    children: [{name: Dial, rect: {size: 400}, components: [{Image: {type: Filled, fillMethod: Radial, fillAmount: 0.625}}]}]
)");
    // A fill of 0.625 is 225 degrees, clockwise from the top. The lit points lie at 45 and about
    // 198 degrees, the dark one at about 252.
    EXPECT_EQ(PixelAt(20, 20), kWhite);
    EXPECT_EQ(PixelAt(-10, -30), kWhite);
    EXPECT_EQ(PixelAt(-30, -10), kBlack);
    // The mask is 200 units wide, so it ends 50 pixels from the middle.
    EXPECT_EQ(PixelAt(60, 0), kBlack);
    root.GetComponentInChildren<Image>()->fillMethod = Image::FillMethod::Horizontal;
    root.GetComponent<CanvasGroup>()->alpha = 0.5f;
    // The dial spans -100 to 100 pixels, so a horizontal fill ends at -100 + 0.625 * 200 = 25: 20
    // is lit and 30 is not. Half alpha over black gives about 128.
    EXPECT_NEAR(PixelAt(20, 0).r, 128, 1);
    EXPECT_EQ(PixelAt(30, 0), kBlack);
}

TEST_F(PixelTest, TextNeedsFewGlyphsToGrowAndOutlivesAFullAtlas) {
    SceneObject& root = Spawn(R"(
components: [Canvas]
children:
  - {name: Title, components: [{Label: {text: T, fontSize: 100, color: "#f00"}}]}
  - {name: Filler, rect: {position: [0, 600]}, components: [{Label: {text: WMOQ, fontSize: 400}}]}
)");
    RenderSystem& renderer = RenderSystem::Current();
    const Platform::Image before = renderer.Capture();
    EXPECT_EQ(before.At(270, 480), kRed);

    const int glyphsBefore = renderer.glyphs().rasterised();
    // Fifty sizes may add at most three glyphs, so nearby sizes have to share one. The loop must
    // end at 100 percent, because the final picture is compared with the first.
    for (int percent = 51; percent <= 100; ++percent) {
        root.Find("Title")->transform().SetLocalScale(Vec2(static_cast<float>(percent) / 100));
        stage.Frame();
    }
    EXPECT_LE(renderer.glyphs().rasterised() - glyphsBefore, 3);

    for (char32_t letter = U'A'; letter <= U'Z'; ++letter) {
        // Requests 26 * 8 = 208 large glyphs to crowd out those in use; the next capture has to
        // bring them back pixel for pixel.
        for (float size = 310; size < 318; ++size) renderer.glyphs().Get(letter, {size}, 0);
    }
    EXPECT_TRUE(renderer.Capture().rgba == before.rgba);
}

}  // namespace
