/*
 * Switches flag sources on and off and reads the states gathered from them. A state is lit while
 * at least one source under its path is set, whether the state or the source was asked for first.
 */
#include "game/flagger/flagger.h"

#include "tests/game/game_fixture.h"

namespace VSK {
namespace {

class FlaggerTest : public GameTest {
protected:
    FlaggerTest() { Start(); }

    Flagger& flagger() const { return *game().flagger; }
};

TEST_F(FlaggerTest, AStateIsLitByEverySourceWhosePathBeginsWithItsOwnWhicheverCameFirst) {
    const auto lab = flagger().GetState("/test/lab/");
    FlaggerSource& labSource = flagger().GetSource("test/lab");
    FlaggerSource& laboratory = flagger().GetSource("test/laboratory");
    const auto all = flagger().GetState("test");
    const auto craft = flagger().GetState("test/craft");

    EXPECT_EQ(&flagger().GetSource("/test/lab/"), &labSource);
    EXPECT_EQ(flagger().GetState("test/lab"), lab);
    EXPECT_FALSE(lab->state);

    labSource.Set(true);
    EXPECT_TRUE(lab->state);
    EXPECT_TRUE(all->state);
    EXPECT_FALSE(craft->state);

    labSource.Set(false);
    laboratory.Set(true);
    // Paths are compared as text, not by folder: test/laboratory begins with test/lab and lights
    // it. The state from labSource.GetState() stays off, as it follows that source alone.
    EXPECT_TRUE(lab->state);
    EXPECT_TRUE(all->state);
    EXPECT_FALSE(labSource.GetState()->state);

    laboratory.Set(false);
    EXPECT_FALSE(lab->state);
    EXPECT_FALSE(all->state);
}

}  // namespace
}  // namespace VSK
