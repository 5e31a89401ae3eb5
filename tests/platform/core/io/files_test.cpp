/*
 * Exercises the file helpers against a real file system: locating the data and asset folders,
 * reading whole files, replacing a file atomically, clearing leftover temporaries and moving bad
 * files aside. The tests share the FilesTest fixture, which supplies a temporary folder and an
 * EnvGuard and clears the process-wide data folder override after each test. The write tests
 * follow one pattern: put known content in place, provoke a result, then use Slurp to check the
 * target and Others to check that nothing else was left in the folder.
 */
#include "platform/core/files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "support/temp_dir.h"
#include "platform/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets environment variables for one test and puts the old values back afterwards.
class EnvGuard {
public:
    // A nullopt value unsets the variable, while an empty string sets it to empty; the data folder
    // cases need both.
    void Set(const char* name, const std::optional<std::string>& value) {
        // Only the first Set of a name records the old value. Later calls in a loop would
        // otherwise save the test's own value as the one to restore.
        if (!saved_.contains(name)) {
            // getenv returns a pointer into the environment, which setenv may invalidate, so the
            // text is copied before the change.
            const char* old = std::getenv(name);
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    ~EnvGuard() {
        for (auto& [name, value] : saved_) {
            if (value) ::setenv(name.c_str(), value->c_str(), 1);
            else ::unsetenv(name.c_str());
        }
    }

private:
    // nullopt means the variable did not exist before, so the destructor unsets it instead of
    // leaving it empty.
    std::map<std::string, std::optional<std::string>> saved_;
};

// An unreadable file yields a marker text, so a comparison fails with a visible value instead of
// dereferencing an empty optional.
std::string Slurp(const fs::path& file) { return Files::ReadAll(file).value_or("<unreadable>"); }

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// next line runs. Binary mode keeps them unchanged.
void Put(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// Names in `dir` other than `keep`: leftovers such as temporary files.
std::vector<std::string> Others(const fs::path& dir, const std::set<std::string>& keep) {
    // Subfolders are listed as well as files, so an unexpected new folder also counts as a
    // leftover.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        if (!keep.contains(entry.path().filename().string())) names.push_back(entry.path().filename().string());
    return names;
}

class FilesTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so the override is gone before the temporary folder.
    // env is declared after tmp and is therefore destroyed first.
    void TearDown() override { Files::SetDataDirOverride({}); }
    testkit::TempDir tmp;
    EnvGuard env;
};

TEST_F(FilesTest, DataDirResolutionOrder) {
    struct Case {
        const char* what;
        bool override;
        std::optional<std::string> xdg, home;
        std::string expected;  // relative to the temp folder
    };
    const std::string t = tmp.path().string();
    const Case cases[] = {
        {"override wins", true, t + "/xdg", t + "/home", "custom"},
        {"XDG next", false, t + "/xdg", t + "/home", "xdg/flockchase"},
        {"empty XDG is unset", false, "", t + "/home", "home/.local/share/flockchase"},
        {"relative XDG is ignored", false, "rel/xdg", t + "/home", "home/.local/share/flockchase"},
        {"HOME last", false, std::nullopt, t + "/home", "home/.local/share/flockchase"},
    };
    for (const Case& c : cases) {
        env.Set("XDG_DATA_HOME", c.xdg);
        env.Set("HOME", c.home);
        // An empty path clears the override, so from the second case on the environment decides.
        Files::SetDataDirOverride(c.override ? tmp / "custom" : fs::path());
        fs::path dir = Files::DataDir();
        EXPECT_EQ(dir, tmp / c.expected) << c.what;
        EXPECT_TRUE(fs::is_directory(dir)) << c.what << ": created on first use";
    }
    // Removed while running (a user cleaning up): made again on the next use.
    fs::remove_all(tmp / "home");
    // The last case's environment still applies: XDG_DATA_HOME is unset and HOME is the folder
    // just deleted, so the whole chain of parents has to be created again.
    EXPECT_TRUE(fs::is_directory(Files::DataDir()));
}

// The parent of the wanted folder is a regular file, so creating it fails even for root. The path
// is still returned, and callers meet the error when they use it.
TEST_F(FilesTest, DataDirThatCannotBeCreatedIsLoggedNotThrown) {
    Put(tmp / "file", "x");
    Files::SetDataDirOverride(tmp / "file" / "data");
    LogCapture capture;
    fs::path dir;
    EXPECT_NO_THROW(dir = Files::DataDir());
    EXPECT_EQ(dir, tmp / "file" / "data");
    EXPECT_EQ(capture.CountLevel(LogLevel::Error), 1);
    EXPECT_TRUE(capture.Contains((tmp / "file" / "data").string()));
    Files::DataDir();
    EXPECT_EQ(capture.CountLevel(LogLevel::Error), 1) << "reported once, not on every call";
}

TEST_F(FilesTest, ReadAllReturnsBytesOrTheReason) {
    // The length is given because the text has a zero byte inside; without it the string would end
    // after "a".
    Put(tmp / "save", std::string("a\0b\nc", 5));
    EXPECT_EQ(Files::ReadAll(tmp / "save"), std::string("a\0b\nc", 5));
    Put(tmp / "empty", "");
    // An empty file is a successful read of nothing, distinct from the nullopt of a failure.
    EXPECT_EQ(Files::ReadAll(tmp / "empty"), "");

    struct Case {
        fs::path file;
        std::string reason;
    };
    // The table holds only paths, so the FIFO may be created after it, as long as that happens
    // before the loop.
    const Case cases[] = {
        {tmp / "missing", "No such file or directory"},
        {tmp.path(), "Is a directory"},
        {tmp / "save" / "inside", "Not a directory"},
        {tmp / "fifo", "not a regular file (a FIFO)"},  // at once, though nobody writes to it
        {"/dev/zero", "not a regular file (a character device)"},
    };
    ASSERT_EQ(::mkfifo((tmp / "fifo").c_str(), 0644), 0);
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(Files::ReadAll(c.file, &error), std::nullopt) << c.file;
        EXPECT_EQ(error, c.reason) << c.file;
    }
    std::string error;
    // The file has 5 bytes. A cap of 4 refuses it outright instead of returning the first 4, and a
    // cap of 5 lets it through, so the limit is inclusive.
    EXPECT_EQ(Files::ReadAll(tmp / "save", &error, 4), std::nullopt) << "over the cap";
    EXPECT_EQ(error, "larger than 4 bytes");
    EXPECT_EQ(Files::ReadAll(tmp / "save", &error, 5), std::string("a\0b\nc", 5)) << "at the cap";
}

TEST_F(FilesTest, WriteAtomicFollowsSymlinksToTheFileAndKeepsThem) {
    fs::create_directory(tmp / "real");
    Put(tmp / "real" / "game.sav", "old");
    // A relative target is resolved from the folder holding the link, here tmp, not from the
    // working directory. Writing to zorlan.sav therefore goes through hop.sav to real/game.sav.
    fs::create_symlink("real/game.sav", tmp / "hop.sav");
    fs::create_symlink(tmp / "hop.sav", tmp / "zorlan.sav");  // a chain, absolute then relative
    std::string error;
    ASSERT_TRUE(Files::WriteAtomic(tmp / "zorlan.sav", "new", &error)) << error;
    EXPECT_EQ(Slurp(tmp / "real" / "game.sav"), "new");
    EXPECT_TRUE(fs::is_symlink(tmp / "zorlan.sav"));
    EXPECT_TRUE(fs::is_symlink(tmp / "hop.sav"));
    // Leftovers are looked for beside the real file, since that is the folder where the
    // replacement happens.
    EXPECT_TRUE(Others(tmp / "real", {"game.sav"}).empty());

    // A link to a file not there yet creates it; one to a device is refused, not renamed over.
    fs::create_symlink("real/later.sav", tmp / "dangling.sav");
    EXPECT_TRUE(Files::WriteAtomic(tmp / "dangling.sav", "made", &error)) << error;
    EXPECT_EQ(Slurp(tmp / "real" / "later.sav"), "made");
    fs::create_symlink("/dev/null", tmp / "null.sav");
    EXPECT_FALSE(Files::WriteAtomic(tmp / "null.sav", "x", &error));
    EXPECT_EQ(error, "cannot replace /dev/null: not a regular file (a character device)");
    // A plain rename onto the resolved path would have put a regular file where the device was.
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    // Each link points at the other, so following them never reaches a file and has to end in an
    // error, not an endless loop.
    fs::create_symlink("loop2.sav", tmp / "loop1.sav");
    fs::create_symlink("loop1.sav", tmp / "loop2.sav");
    EXPECT_FALSE(Files::WriteAtomic(tmp / "loop1.sav", "x", &error));
    EXPECT_NE(error.find("Too many levels of symbolic links"), std::string::npos) << error;
}

TEST_F(FilesTest, RemoveStaleTempsRemovesOnlyThoseOfEndedProcesses) {
    const std::string mine = std::to_string(::getpid());
    // Above the kernel's largest process id: never a running process.
    const std::string ended = "2147483646";
    for (const char* name : {"zorlan.sav", "settings.json", "flockchase.log"}) Put(tmp / name, "kept");
    // Just these two go: a file name, then ".tmp-", then the id of a process that is not running.
    // The others stay because the process is alive (this one), the suffix is not a number, there
    // is no name before the suffix, or the entry is a folder.
    Put(tmp / ("zorlan.sav.tmp-" + ended), "half");
    Put(tmp / ("settings.json.tmp-" + ended), "half");
    Put(tmp / ("zorlan.sav.tmp-" + mine), "being written");
    Put(tmp / "notes.tmp-draft", "not ours");
    Put(tmp / ".tmp-1", "not ours");
    fs::create_directory(tmp / ("dir.tmp-" + ended));
    EXPECT_EQ(Files::RemoveStaleTemps(tmp.path()), 2);
    // Nothing is excluded, so this is the full listing. It is sorted because directory iteration
    // has no fixed order.
    std::vector<std::string> left = Others(tmp.path(), {});
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".tmp-1", "dir.tmp-" + ended, "flockchase.log", "notes.tmp-draft",
                                              "settings.json", "zorlan.sav", "zorlan.sav.tmp-" + mine}));
    EXPECT_EQ(Files::RemoveStaleTemps(tmp / "missing"), 0);
}

// The content grows and then shrinks to nothing, so bytes surviving from an earlier version would
// show up.
TEST_F(FilesTest, WriteAtomicReplacesContentAndLeavesNoTempFile) {
    fs::path file = tmp / "zorlan.sav";
    std::string error;
    ASSERT_TRUE(Files::WriteAtomic(file, "first", &error)) << error;
    EXPECT_EQ(Slurp(file), "first");
    ASSERT_TRUE(Files::WriteAtomic(file, "second, longer content", &error)) << error;
    EXPECT_EQ(Slurp(file), "second, longer content");
    ASSERT_TRUE(Files::WriteAtomic(file, "", &error)) << error;
    EXPECT_EQ(Slurp(file), "");
    EXPECT_TRUE(Others(tmp.path(), {"zorlan.sav"}).empty());
}

TEST_F(FilesTest, FailedWriteKeepsTheOldFileAndRemovesTheTemp) {
    fs::path file = tmp / "zorlan.sav";
    Put(file, "old save");
    fs::create_directory(tmp / "dir.sav");
    // Content inside the folder shows that the failed write neither replaced nor emptied it.
    Put(tmp / "dir.sav" / "inside", "kept");

    struct Case {
        const char* what;
        fs::path target;
    };
    const Case cases[] = {
        {"target is a directory", tmp / "dir.sav"},
        {"folder is missing", tmp / "nowhere" / "zorlan.sav"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Files::WriteAtomic(c.target, "new", &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    EXPECT_EQ(Slurp(tmp / "dir.sav" / "inside"), "kept");
    EXPECT_EQ(Slurp(file), "old save");
    // "nowhere" is not in the kept names, so this also checks that the missing folder was not
    // created along the way.
    EXPECT_TRUE(Others(tmp.path(), {"zorlan.sav", "dir.sav"}).empty());
}

TEST_F(FilesTest, WriteThatFailsMidwayKeepsTheOldFile) {
    // A file-size limit makes write() fail part-way, even for root (who ignores permissions).
    fs::path file = tmp / "zorlan.sav";
    Put(file, "old save");
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, write() returns the "File too large" error instead.
    auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered. The hard limit stays, so an unprivileged process can raise
    // the soft one again afterwards.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);

    std::string error;
    // 100000 bytes against a limit of 4096, so the write starts and then fails. The result is only
    // stored here: the limit covers every file this process writes, so the checks wait until it is
    // lifted.
    bool ok = Files::WriteAtomic(file, std::string(100000, 'x'), &error);

    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(ok);
    EXPECT_NE(error.find("File too large"), std::string::npos) << error;
    EXPECT_EQ(Slurp(file), "old save");
    EXPECT_TRUE(Others(tmp.path(), {"zorlan.sav"}).empty());
}

// What WriteAtomic says when the folder cannot take files, or nullopt when this process may not make
// one that cannot. Root writes through permissions, so for root the folder is bind-mounted onto
// itself read-only, in a mount namespace of a child process so that nobody else sees the mount.
std::optional<std::string> WriteIntoReadOnlyFolder(const fs::path& folder, const fs::path& file) {
    if (::geteuid() != 0) {
        // Without write permission on the folder no entry can be created or renamed in it, while
        // its files can still be looked up. Full owner rights come back before returning, so the
        // test can list the folder and tidy up.
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        std::string error;
        const bool written = Files::WriteAtomic(file, "new", &error);
        fs::permissions(folder, fs::perms::owner_all);
        return written ? "written" : error;
    }
    // The child sends its outcome back through this pipe, because its memory is separate from the
    // parent's after the fork.
    int out[2];
    if (::pipe(out) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        // The order matters. A new mount namespace comes first, then every mount is made private
        // so nothing spreads back to the parent, then the folder is bound onto itself. Read-only
        // takes a second call because a first bind mount ignores that flag.
        const bool mounted = ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                             ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
                             ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
        // Exit code 77 tells the parent that the mount was not possible. The child leaves through
        // _exit so that it does not run the parent's exit handlers or the destructors that belong
        // to the test.
        if (!mounted) ::_exit(77);
        std::string error;
        if (Files::WriteAtomic(file, "new", &error)) error = "written";
        (void)!::write(out[1], error.data(), error.size());
        ::_exit(0);
    }
    ::close(out[1]);
    // The parent has closed its own write end by now, so read() returns 0 once the child is gone.
    // With that end open the loop would wait forever.
    std::string said;
    char buffer[256];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by a signal also counts as no answer. The status is read only after the pipe
    // is drained, and waitpid reaps the child.
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 77) return std::nullopt;
    return said;
}

TEST_F(FilesTest, WriteIntoReadOnlyFolderFails) {
    fs::path file = tmp / "zorlan.sav";
    Put(file, "old save");
    const std::optional<std::string> error = WriteIntoReadOnlyFolder(tmp.path(), file);
    if (!error) GTEST_SKIP() << "this process may not mount a read-only folder";
    // Changed permissions give the first message, the read-only mount the second. A write that
    // succeeded returns "written", which matches neither.
    EXPECT_TRUE(error->find("Permission denied") != std::string::npos ||
                error->find("Read-only file system") != std::string::npos)
        << *error;
    EXPECT_EQ(Slurp(file), "old save");
    EXPECT_TRUE(Others(tmp.path(), {"zorlan.sav"}).empty());
}

TEST_F(FilesTest, MoveAsideNumbersTakenNames) {
    fs::path file = tmp / "zorlan.sav";
    const char* expected[] = {"zorlan.sav.corrupt", "zorlan.sav.corrupt.1", "zorlan.sav.corrupt.2"};
    int round = 0;
    for (const char* name : expected) {
        std::string content = "bad " + std::to_string(round++);
        Put(file, content);
        // round has already been incremented, so it is 1, 2, 3 here and the suffix is passed with,
        // without and with its dot. All three must give the same ".corrupt" form.
        fs::path moved = Files::MoveAside(file, round % 2 ? ".corrupt" : "corrupt");
        EXPECT_EQ(moved, tmp / name);
        EXPECT_EQ(Slurp(moved), content) << "an earlier bad file is never overwritten";
        EXPECT_FALSE(fs::exists(file));
    }
    EXPECT_EQ(Slurp(tmp / "zorlan.sav.corrupt"), "bad 0");

    LogCapture capture;
    // A failed move returns an empty path and names the file in the log.
    EXPECT_EQ(Files::MoveAside(tmp / "missing.sav", ".corrupt"), fs::path());
    EXPECT_TRUE(capture.Contains("missing.sav"));
}

TEST_F(FilesTest, AssetDirFromEnvironmentOrBuildTimeFolder) {
    env.Set("FLOCKCHASE_ASSETS", tmp.path().string());
    EXPECT_EQ(Files::AssetDir(), tmp.path());
    EXPECT_EQ(Files::AssetPath("levels/forest.json"), tmp / "levels/forest.json");

    // The test binary has no assets folder beside it or above it, so the build-time folder is used.
    env.Set("FLOCKCHASE_ASSETS", std::nullopt);
    EXPECT_EQ(Files::AssetDir(), fs::path(FLOCKCHASE_TEST_ASSET_DIR));
}

}  // namespace
}  // namespace engine
