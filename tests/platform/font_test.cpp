/*
 * Checks the glyph images and metrics of a real font against each other: where a glyph stands, how
 * an outline widens it and how pairs are kerned. Cap height and advance are fractions of the size,
 * so they are multiplied by it before they are compared with pixels.
 */
#include "platform/font.h"

#include <gtest/gtest.h>

#include "app/folders.h"
#include "platform/error.h"

namespace Platform {
namespace {

class FontTest : public testing::Test {
protected:
    Font font{App::BakedFolder() / "fonts/Quicksand-Bold.ttf"};
};

TEST_F(FontTest, GlyphsStandOnTheBaseline) {
    for (const int size : {17, 40, 100}) {
        const Font::Glyph capital = font.Rasterise('H', size);
        EXPECT_NEAR(capital.bearing.y, font.capHeight() * size, 1) << size;
        // The top lies as far above the baseline as the image is high, so the bottom row rests on
        // the baseline.
        EXPECT_NEAR(capital.bearing.y, capital.image.size.y, 1) << size;
        EXPECT_NEAR(2 * capital.bearing.x + capital.image.size.x, font.Advance('H') * size, 2) << size;
        // This one reaches above the ascent.
        const Font::Glyph accented = font.Rasterise(U'\u1ea8', size);
        EXPECT_NEAR(accented.bearing.y, accented.image.size.y, 1) << size;
    }
    EXPECT_TRUE(font.Rasterise(' ', 40, 3).image.rgba.empty());
}

TEST_F(FontTest, OutlineIsSolidAndEvenAllRound) {
    for (const char32_t letter : std::u32string_view(U"Hjg.W\u00ef\u1ea8")) {
        for (const int outline : {1, 3, 8}) {
            SCOPED_TRACE(testing::Message() << "Letter " << static_cast<int>(letter) << ", outline " << outline);
            const Font::Glyph plain = font.Rasterise(letter, 80);
            const Font::Glyph fat = font.Rasterise(letter, 80, outline);
            // Bearings count upwards: with outline 3 the image starts 3 further left and 3 higher,
            // and is 6 wider and taller. These assertions end the test before the loops below
            // could read outside the fat image.
            ASSERT_EQ(fat.bearing, plain.bearing + glm::ivec2(-outline, outline));
            ASSERT_EQ(fat.image.size, plain.image.size + 2 * outline);
            int holes = 0;
            for (int y = 0; y < plain.image.size.y; ++y) {
                for (int x = 0; x < plain.image.size.x; ++x) {
                    holes += fat.image.At(x + outline, y + outline).a < plain.image.At(x, y).a;
                }
            }
            EXPECT_EQ(holes, 0);
        }
    }
}

TEST_F(FontTest, KernsPairsButFormsNoLigatures) {
    EXPECT_LT(font.Kerning('A', 'V'), -0.02f);
    EXPECT_LT(font.Kerning('T', 'e'), -0.02f);
    // Were "fi" measured as a ligature, a width other than the two advances would show up here as
    // kerning.
    for (const std::string_view pair : {"HH", "fi", "jH", "Hj", "H ", " H"}) {
        EXPECT_NEAR(font.Kerning(pair[0], pair[1]), 0, 0.02f) << pair;
    }
}

TEST_F(FontTest, MissingGlyphsAndFilesAreTold) {
    EXPECT_TRUE(font.HasGlyph(U'\u00e9'));
    EXPECT_FALSE(font.HasGlyph(U'\u8336'));
    EXPECT_THROW(Font("missing.ttf"), Error);
}

}  // namespace
}  // namespace Platform
