/*
 * Checks that saved preferences outlive restarts, kills, full disks, damaged files and other
 * programs that use the same file. The fixture gives every test a fresh scratch folder, in which
 * stores are opened and closed in turn. A folder admits one open store at a time, so the tests use
 * inner scopes or temporaries to close one before the next opens. The helpers stand in for the
 * outside world: a limit on file size, plain SQL on the file, and a second process that holds
 * locks.
 */
#include "platform/preference_store.h"

#include <csignal>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <thread>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/error.h"
#include "tests/support/other_program.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/stage_fixture.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Answers an empty string for a file that cannot be opened, so a comparison with known bytes also
// shows that the file exists.
std::string Read(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// While it lives, no file can grow beyond a size.
class FullDisk {
public:
    // Growing past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with an error instead, as it would on a full disk.
    explicit FullDisk(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Lowering just the soft limit lets the destructor raise it again without special rights.
        // The limit holds for the whole process, not for the store's files alone.
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit before_{};
};

/// Runs SQL on a file as another program would, and lets go of it.
void RunOn(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    char* error = nullptr;
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // Closing comes before the throw, so a failed statement does not leave the file open.
    sqlite3_close(db);
    if (error) throw std::runtime_error(error);
}

/// Another program that holds the lock of every reader of the file, as one making a checkpoint of it does, until this
/// goes.
class ReadersLockedOut {
public:
    explicit ReadersLockedOut(const std::filesystem::path& file) {
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        child_ = fork();
        if (child_ == 0) {
            const int shm = open((file.string() + "-shm").c_str(), O_RDWR);
            // The locks of the five readers' marks, which follow the writer's, the checkpointer's and recovery's.
            struct flock lock{.l_type = F_WRLCK, .l_whence = SEEK_SET, .l_start = 123, .l_len = 5};
            const char said = fcntl(shm, F_SETLK, &lock) == 0 ? 'y' : 'n';
            [[maybe_unused]] const auto written = write(ready[1], &said, 1);
            // The child must stay alive, because its locks end with it. It never returns into the
            // test, where it would run the parent's remaining code a second time.
            pause();
            _exit(0);
        }
        char said = 0;
        // Waits for the child's answer, so the constructor returns with the lock in place rather
        // than about to be taken.
        EXPECT_EQ(read(ready[0], &said, 1), 1);
        EXPECT_EQ(said, 'y');
        close(ready[0]);
        close(ready[1]);
    }
    ReadersLockedOut(const ReadersLockedOut&) = delete;
    ReadersLockedOut& operator=(const ReadersLockedOut&) = delete;
    ~ReadersLockedOut() {
        kill(child_, SIGKILL);
        // The kill alone does not wait; once the child is reaped, its locks are gone as well.
        waitpid(child_, nullptr, 0);
    }

private:
    pid_t child_ = 0;
};

class PreferenceStoreTest : public testing::Test {
protected:
    LogRecorder log;
    ScratchFolder scratch;
    std::filesystem::path folder = scratch.path / "data" / "steepwood";
    std::filesystem::path file = folder / "prefs.sqlite3";

    /// For each SQL text, makes the store's file anew as another program would with it, and checks what the store does
    /// with that file, given its bytes.
    void ForEachMadeElsewhere(std::initializer_list<std::string> texts,
                              const std::function<void(const std::string& before)>& check) {
        for (const std::string& sql : texts) {
            SCOPED_TRACE(sql);
            // Clearing the whole folder also removes side files and kept copies of the round
            // before, so numbering starts again at ".damaged1" for every text.
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
            RunOn(file, sql);
            // Emptied per round, so a check may expect an exact list of warnings.
            log.warnings.clear();
            check(Read(file));
        }
    }
};

TEST_F(PreferenceStoreTest, ValuesComeBackInTheNextRunWithTheirTypes) {
    // The length is given because of the zero byte: the accented letter takes two bytes in UTF-8,
    // which makes 13 in all. The quote and dashes would break out of SQL text that was pasted
    // together.
    const std::string awkward("th\u00e9 \0 '); --", 13);
    {
        PreferenceStore prefs(folder);
        prefs.SetString("text", awkward);
        prefs.SetString("empty", {});
        prefs.SetString("digits", "12");
        prefs.SetInt("int", -7);
        prefs.SetFloat("float", 2);
        prefs.SetInt("gone", 1);
        prefs.DeleteKey("gone");
    }
    const PreferenceStore prefs(folder);
    EXPECT_EQ(prefs.GetString("text"), awkward);
    EXPECT_EQ(prefs.GetString("empty", "default"), "");
    // A string of digits is still a string, so asking for an int yields the default of 5 and not
    // 12.
    EXPECT_EQ(prefs.GetInt("digits", 5), 5);
    EXPECT_EQ(prefs.GetInt("int"), -7);
    EXPECT_EQ(prefs.GetFloat("float"), 2);
    EXPECT_FALSE(prefs.HasKey("gone"));
}

TEST_F(PreferenceStoreTest, WriteSurvivesAKillWhichAlsoFreesTheFolder) {
    const pid_t game = fork();
    if (game == 0) {
        PreferenceStore prefs(folder);
        prefs.SetString("garden", "saved");
        // SIGKILL runs no destructor, so the value has to be on its way to the file by the time
        // SetString returns.
        std::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
    // Opening the folder again also shows that the dead process left no lock behind.
    EXPECT_EQ(PreferenceStore(folder).GetString("garden"), "saved");
}

TEST_F(PreferenceStoreTest, FlushPutsEverythingInTheOneFile) {
    PreferenceStore prefs(folder);
    prefs.SetString("garden", "saved");
    prefs.Flush();
    // Just the main file is copied while the store is still open, so a value that was left in a
    // side file would be missing from the copy.
    std::filesystem::copy(file, scratch.path);
    EXPECT_EQ(PreferenceStore(scratch.path).GetString("garden"), "saved");
}

TEST_F(PreferenceStoreTest, EveryDamagedFileIsKeptAndTheGameStarts) {
    // The temporary store closes at the end of this statement, before the file's bytes are read.
    // The long value spreads the database over several pages, leaving something to damage beyond
    // the header.
    PreferenceStore(folder).SetString("garden", std::string(20'000, 'x'));
    const std::string good = Read(file);
    // The kinds of damage are a foreign text, a cut inside SQLite's 100-byte header, a cut
    // halfway, and 64 bytes overwritten at offset 4096 behind an intact header.
    const std::vector<std::string> damaged = {"not a database", good.substr(0, 50), good.substr(0, good.size() / 2),
                                              std::string(good).replace(4096, 64, 64, '\xff')};
    for (const std::string& bytes : damaged) {
        // Opening the stream truncates the healthy database that the round before left, so the
        // file holds exactly these bytes.
        std::ofstream(file, std::ios::binary) << bytes;
        PreferenceStore prefs(folder);
        EXPECT_FALSE(prefs.HasKey("garden"));
        EXPECT_TRUE(prefs.SetInt("coins", 1));
    }
    ASSERT_EQ(log.warnings.size(), damaged.size());
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        // Copies are numbered from 1 in the order of the damage, and an earlier one must not be
        // overwritten by a later one. Comparing inside EXPECT_TRUE keeps a mismatch from printing
        // thousands of bytes.
        EXPECT_TRUE(Read(fmt::format("{}.damaged{}", file.string(), i + 1)) == damaged[i]) << i;
    }
}

TEST_F(PreferenceStoreTest, FullDiskLeavesTheLastGoodValueAndSavingRecovers) {
    const std::string large(400'000, 'x');
    PreferenceStore prefs(folder);
    prefs.SetString("garden", "good");
    {
        const FullDisk full(100'000);
        EXPECT_FALSE(prefs.SetString("garden", large));
        // The second failure in a row must stay quiet: two writes fail, and one error is expected
        // below.
        EXPECT_FALSE(prefs.SetString("garden", large));
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Cannot save 'garden'")));
    EXPECT_EQ(prefs.GetString("garden"), "good");
    EXPECT_TRUE(prefs.SetString("garden", large));
}

// How soon an impatient write answers is the bench's to show.
TEST_F(PreferenceStoreTest, AWriteThatFindsTheFileHeldFailsAndSaysWhyUnlessPatientForABoundedTime) {
    using std::chrono::milliseconds;
    PreferenceStore prefs(folder);
    prefs.SetString("garden", "good");
    OtherProgram shell(file);
    shell.Hold();
    const auto took = [](auto write) {
        const auto start = std::chrono::steady_clock::now();
        write();
        return std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - start);
    };

    // Without a Patience in scope the write gives up with a warning, and the old value stays
    // readable although the other program holds the file.
    EXPECT_FALSE(prefs.SetString("garden", "new"));
    EXPECT_TRUE(prefs.WasBusy());
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("Another program holds the save; 'garden'")));
    EXPECT_EQ(prefs.GetString("garden"), "good");
    const auto patiently = [&] {
        // The patience lasts as long as this object, which is still alive while SetString runs and
        // gone when the lambda has returned.
        const PreferenceStore::Patience patience(prefs, milliseconds(200));
        return prefs.SetString("garden", "new");
    };
    EXPECT_GE(took([&] { EXPECT_FALSE(patiently()); }), milliseconds(200));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Gave up saving 'garden'")));

    std::thread letGo([&] {
        // Letting go after 50 ms falls well inside the 200 ms of patience, so the waiting write
        // succeeds.
        std::this_thread::sleep_for(milliseconds(50));
        shell.Release();
    });
    EXPECT_TRUE(patiently());
    letGo.join();
    EXPECT_FALSE(prefs.WasBusy());
    EXPECT_EQ(prefs.GetString("garden"), "new");
}

TEST_F(PreferenceStoreTest, FullDiskAtTheStartIsNotTakenForDamage) {
    PreferenceStore(folder).SetString("garden", "good");
    {
        const FullDisk full(0);
        // An Error is wanted here, not a fresh start: were the file set aside as damaged, the
        // value below would be lost.
        EXPECT_THROW(PreferenceStore{folder}, Error);
    }
    EXPECT_EQ(PreferenceStore(folder).GetString("garden"), "good");
}

TEST_F(PreferenceStoreTest, FolderInUseOrUnwritableIsRefusedByName) {
    const PreferenceStore first(folder);
    // The second store lives in the same process, so the lock has to tell two stores apart and not
    // merely two processes.
    EXPECT_THAT([&] { PreferenceStore second(folder); }, ThrowsMessage<Error>(HasSubstr("already running")));
    // Permissions would not stop root, but a file in place of a folder stops everyone.
    EXPECT_THAT([&] { PreferenceStore inFile(file / "data"); },
                ThrowsMessage<Error>(HasSubstr("Cannot save in " + file.string())));
}

TEST_F(PreferenceStoreTest, ALockThatIsNotAFileIsRefusedByNameRatherThanWaitedOn) {
    const std::filesystem::path lock = folder / "prefs.lock";
    const auto refused = ThrowsMessage<Error>(HasSubstr(lock.string() + " is not a regular file"));
    std::filesystem::create_directories(folder);
    ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0);
    {
        // Opening a pipe to write blocks until it has a reader, and without blocking it fails when
        // there is none. Both cases are tried, first with this reader and then without. O_NONBLOCK
        // lets the reader itself open at once.
        const int reader = open(lock.c_str(), O_RDONLY | O_NONBLOCK);
        EXPECT_THAT([&] { PreferenceStore withReader(folder); }, refused);
        close(reader);
    }
    EXPECT_THAT([&] { PreferenceStore alone(folder); }, refused);
    std::filesystem::remove(lock);
    std::filesystem::create_directory(lock);
    EXPECT_THAT([&] { PreferenceStore onFolder(folder); }, refused);
}

TEST_F(PreferenceStoreTest, ReadsAnswerAtOnceWithWhatIsStoredWhileAnotherProgramLocksReadersOut) {
    PreferenceStore prefs(folder);
    prefs.SetString("garden", "good");
    prefs.SetInt("cups", 4);
    // Comes after the writes, which create the shared memory file that it locks.
    const ReadersLockedOut other(file);

    EXPECT_TRUE(prefs.HasKey("garden"));
    EXPECT_FALSE(prefs.HasKey("comeback"));
    EXPECT_EQ(prefs.GetString("garden"), "good");
    EXPECT_EQ(prefs.GetInt("cups"), 4);
    EXPECT_TRUE(prefs.HoldSame("garden", "garden"));
}

TEST_F(PreferenceStoreTest, AnotherProgramsDatabaseIsLeftAsItIsAndRefusedByName) {
    // Three ways to be foreign: no prefs table at all, a prefs table beside another one, and a
    // prefs table with other column names.
    const std::initializer_list<std::string> databases = {
        "CREATE TABLE notes(id INTEGER PRIMARY KEY, text); INSERT INTO notes(text) VALUES('mine')",
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); CREATE TABLE notes(text)",
        "CREATE TABLE prefs(name TEXT PRIMARY KEY, data)",
    };
    ForEachMadeElsewhere(databases, [&](const std::string& before) {
        EXPECT_THAT([&] { PreferenceStore prefs(folder); },
                    ThrowsMessage<Error>(HasSubstr(fmt::format("Cannot save in {}: {} is another program's database",
                                                               folder.string(), file.string()))));

        EXPECT_TRUE(Read(file) == before);
        // A "-wal" file would show that the store had begun to change the database before refusing
        // it.
        EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal"));
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged1"));
    });
}

TEST_F(PreferenceStoreTest, ATableOfAnotherShapeKeepsWhatItHoldsAndIsMadeRight) {
    // The tables below lack a primary key and so accept 'garden' twice; the row inserted last has
    // to win, giving "saved".
    const std::string rows =
        "; INSERT INTO prefs(key, value) VALUES('garden', 'old'), ('garden', 'saved'), ('cups', 4)";
    const std::initializer_list<std::string> tables = {
        "CREATE TABLE prefs(key TEXT, value)" + rows,
        "CREATE TABLE prefs(key, value TEXT, note)" + rows,
        "CREATE TABLE prefs(key TEXT, value BLOB)" + rows,
    };
    ForEachMadeElsewhere(tables, [&](const std::string& before) {
        {
            PreferenceStore prefs(folder);
            EXPECT_EQ(prefs.GetString("garden"), "saved");
            EXPECT_TRUE(prefs.SetInt("cups", 5));
            EXPECT_TRUE(prefs.SetString("new", "key"));
        }
        const PreferenceStore prefs(folder);
        EXPECT_EQ(prefs.GetString("garden"), "saved");
        EXPECT_EQ(prefs.GetInt("cups"), 5);
        EXPECT_EQ(prefs.GetString("new"), "key");
        EXPECT_TRUE(Read(file.string() + ".damaged1") == before);
        // One warning for two openings shows that the second found the table already in its right
        // shape.
        EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("had another shape")));
    });
}

}  // namespace
}  // namespace Platform
