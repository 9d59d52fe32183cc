/*
 * Drives notifications with a clock that the test moves by hand, and reads the outcome from the
 * commands a recording launcher was given. A notification leaves the pending list for the launcher
 * during Poll, so a test advances the clock first and polls after.
 */
#include "platform/notifications.h"

#include "tests/support/stage_fixture.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

int Send(HeadlessHost& host, const std::string& title, TimeSpan delay) {
    host.notifications.RegisterChannel({.id = "channel"});
    // The due time is local: with an offset of 2 hours and a delay of 60 seconds it is UTC plus 2
    // h 60 s, yet it must show after 60 seconds.
    return host.notifications.Send({title, "text", host.clock.UtcNow() + host.clock.LocalOffset() + delay}, "channel");
}

TEST(Notifications, DueOneIsShownOnceByLocalTimeUnlessCancelled) {
    LogRecorder log;
    HeadlessHost headless;
    headless.clock.localOffset = 2h;
    Send(headless, "--help; $(tea)", 60s);
    headless.notifications.Cancel(Send(headless, "Cancelled", 30s));

    headless.clock.Advance(59);
    headless.host().Poll();
    EXPECT_THAT(headless.launcher.commands, IsEmpty());

    // The second Poll at the same instant must add no second command.
    headless.clock.Advance(1);
    headless.host().Poll();
    headless.host().Poll();
    EXPECT_THAT(headless.launcher.commands,
                ElementsAre(ElementsAre("notify-send", testing::_, "--", "--help; $(tea)", "text")));
    EXPECT_EQ(log.infos.size(), 1);
}

TEST(Notifications, IdKeptFromAnEarlierRunCancelsNothing) {
    HeadlessHost earlier;
    const int kept = Send(earlier, "Old", 1h);
    HeadlessHost later;
    later.clock.Advance(10);
    Send(later, "New", 1h);
    // Both runs sent one notification, yet the id from the first must not match the second's.
    later.notifications.Cancel(kept);
    EXPECT_EQ(later.notifications.pending().size(), 1);
}

TEST(Launcher, OpensOnlyAddressesAndReportsAMissingProgram) {
    LogRecorder log;
    RecordingLauncher launcher;
    for (const char* url : {"", "--manual:", "/etc/passwd", "https://example.org/?a=1&b"}) launcher.OpenUrl(url);
    EXPECT_THAT(launcher.commands, ElementsAre(ElementsAre("xdg-open", "https://example.org/?a=1&b")));

    EXPECT_TRUE(ProcessLauncher().Launch({"true"}));
    // The text is taken as one program's name; a shell would split it at the semicolon and
    // succeed.
    EXPECT_FALSE(ProcessLauncher().Launch({"true; true"}));
}

}  // namespace
}  // namespace Platform
