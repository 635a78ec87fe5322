/*
 * Exercises a file store confined to one root folder, a read-only folder view with the same naming
 * rules, and the choice of the default root from the environment. The store tests mostly write
 * through one interface and check through another: files put on disk with the standard library are
 * looked up through the store, and what the store wrote is counted on disk. Three results are kept
 * apart throughout: a missing file is an empty optional or false, a name that is refused or is no
 * file throws FileError, and an empty file is a value.
 */
#include "platform/fs/ApplicationDirectory.h"
#include "platform/fs/ApplicationStorage.h"
#include "platform/fs/FileError.h"
#include "platform/fs/FileIo.h"
#include "platform/fs/PathGuard.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <fstream>

using platform::data::Bytes;
using platform::fs::ApplicationDirectory;
using platform::fs::ApplicationStorage;
using platform::fs::FileError;
using platform::fs::FileIo;
using platform::fs::PathGuard;

namespace {

class StorageTest : public ::testing::Test {
  protected:
    // Must stay declared before storage, whose initialiser uses its path; members are built in
    // order of declaration and destroyed in reverse.
    TempFolder temp;
    ApplicationStorage storage{temp.path() / "store"};

    // Counts regular files at any depth, so folders and pipes add nothing, while a temporary left
    // by a write would show up as one more.
    std::size_t entriesIn(const std::filesystem::path& folder) const {
        std::size_t n = 0;
        for (auto& e : std::filesystem::recursive_directory_iterator(folder))
            n += e.is_regular_file() ? 1 : 0;
        return n;
    }
};

}  // namespace

TEST_F(StorageTest, WritesReadsReplacesAndDeletes) {
    EXPECT_FALSE(storage.exists("cg.bs"));
    // A missing file is an ordinary answer, not an error, so no exception is expected here.
    EXPECT_EQ(storage.read("cg.bs"), std::nullopt);

    // The zero in the middle would cut the content short if it were handled as a C string.
    storage.write("cg.bs", Bytes{1, 2, 0, 3});
    EXPECT_TRUE(storage.exists("cg.bs"));
    EXPECT_EQ(storage.read("cg.bs"), (Bytes{1, 2, 0, 3}));

    storage.write("cg.bs", Bytes{});  // an empty file is a file, not a missing one
    EXPECT_EQ(storage.read("cg.bs"), Bytes{});

    EXPECT_TRUE(storage.remove("cg.bs"));
    EXPECT_FALSE(storage.exists("cg.bs"));
    EXPECT_FALSE(storage.remove("cg.bs"));
    EXPECT_EQ(entriesIn(storage.root()), 0u);  // no temporaries left behind
}

// A whole-file read holds the file once: a buffer grown past the size at the end would double a
// large package in memory. Sizes around the read's chunk of 4096.
TEST_F(StorageTest, ReadsWholeFilesIntoABufferOfTheirSize) {
    // 4096 and 3 MiB (768 chunks) end exactly on a chunk, 4095 and 4097 one byte to either side,
    // where an off-by-one in the read loop would show.
    for (std::size_t size :
         {std::size_t(1), std::size_t(4095), std::size_t(4096), std::size_t(4097), std::size_t(3) << 20}) {
        SCOPED_TRACE(size);
        Bytes bytes(size);
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = std::uint8_t(i * 31 + 7);
        storage.write("big.bin", bytes);
        const auto read = FileIo::read(storage.root() / "big.bin");
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, bytes);
        // The standard only promises a capacity of at least the size. Equality shows that the
        // buffer was sized once instead of growing by steps.
        EXPECT_EQ(read->capacity(), size);
    }
    // A file longer than its stat said (as under /proc) is still read to its end.
    const auto status = FileIo::read("/proc/self/status");
    // stat reports a size of 0 here, so a read that relied on it would return an empty buffer.
    ASSERT_TRUE(status);
    EXPECT_GT(status->size(), 100u);
    EXPECT_EQ(std::string(status->begin(), status->begin() + 5), "Name:");
}

TEST_F(StorageTest, CreatesFoldersInsideTheName) {
    storage.write("iso/configuration.xml", std::string_view("<a/>"));
    EXPECT_EQ(storage.readText("iso/configuration.xml"), "<a/>");
    EXPECT_TRUE(std::filesystem::is_regular_file(storage.root() / "iso" / "configuration.xml"));
    // A folder is not a file, nor is a pipe (which must not block the read either).
    EXPECT_FALSE(storage.exists("iso"));
    // Something that exists but is no regular file throws, unlike a missing name, which gives an
    // empty optional.
    EXPECT_THROW(storage.read("iso"), FileError);
    // A plain open of a pipe for reading waits for a writer. None ever comes here, so a store that
    // opened it that way would hang the test.
    ASSERT_EQ(::mkfifo((storage.root() / "pipe").c_str(), 0600), 0);
    EXPECT_FALSE(storage.exists("pipe"));
    EXPECT_THROW(storage.read("pipe"), FileError);
}

TEST_F(StorageTest, UnsafeNamesNeverTouchTheDisk) {
    // Lies next to the root, exactly where "../outside" and "a/../../outside" lead: store/a/../..
    // is the temporary folder itself.
    std::ofstream(temp.path() / "outside") << "keep";
    for (const char* name : {"../outside", "/etc/hostname", "a/../../outside", ""}) {
        // Only exists answers false for a refused name; read, write and remove throw, so a caller
        // can't mistake a refusal for a missing file.
        EXPECT_FALSE(storage.exists(name)) << name;
        EXPECT_THROW(storage.read(name), FileError) << name;
        EXPECT_THROW(storage.write(name, std::string_view("x")), FileError) << name;
        EXPECT_THROW(storage.remove(name), FileError) << name;
    }
    EXPECT_TRUE(std::filesystem::exists(temp.path() / "outside"));
}

TEST_F(StorageTest, TheLongestNamesThatPassCanBeWritten) {
    const std::string longest(PathGuard::kMaxLastPart, 'n');
    const std::string folder(PathGuard::kMaxPart, 'f');
    // The limits hold for each part, so the second name is accepted although it is longer than
    // either limit taken alone.
    for (const std::string& name : {longest, folder + "/" + longest}) {
        SCOPED_TRACE(name.size());
        storage.write(name, std::string_view("x"));
        EXPECT_EQ(storage.readText(name), "x");
        EXPECT_TRUE(storage.remove(name));
    }
    // One byte more and the name is refused before anything is written.
    EXPECT_THROW(storage.write(longest + "n", std::string_view("x")), FileError);
    EXPECT_THROW(storage.write(folder + "f/x", std::string_view("x")), FileError);
    // Checks files only; a folder made for the two-part name doesn't affect the count.
    EXPECT_EQ(entriesIn(storage.root()), 0u);
}

TEST_F(StorageTest, LinksInsideTheRootAreNotFollowedOutOfIt) {
    namespace sfs = std::filesystem;
    sfs::create_directories(temp.path() / "elsewhere");
    std::ofstream(temp.path() / "elsewhere" / "secret.txt") << "keep";
    sfs::create_directory_symlink(temp.path() / "elsewhere", storage.root() / "out");
    sfs::create_symlink(temp.path() / "elsewhere" / "secret.txt", storage.root() / "file-out");
    // A relative target is resolved from the folder that holds the link, so this one leads two
    // levels above the root.
    sfs::create_directory_symlink("../..", storage.root() / "up");
    for (const char* name : {"out/secret.txt", "out/new.txt", "file-out", "up/elsewhere/secret.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(storage.exists(name));
        // "out/new.txt" doesn't exist, yet the read must throw instead of returning an empty
        // optional: leaving the root is noticed before absence matters.
        EXPECT_THROW(storage.read(name), FileError);
        EXPECT_THROW(storage.write(name, std::string_view("overwritten")), FileError);
        EXPECT_THROW(storage.remove(name), FileError);
    }
    EXPECT_FALSE(sfs::exists(temp.path() / "elsewhere" / "new.txt"));
    std::ifstream in(temp.path() / "elsewhere" / "secret.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep");

    // A link that stays inside the root is an ordinary name.
    storage.write("real/a.txt", std::string_view("inside"));
    // The target is an absolute path, so what counts is where the link ends up, not how it is
    // written.
    sfs::create_directory_symlink(storage.root() / "real", storage.root() / "alias");
    EXPECT_EQ(storage.readText("alias/a.txt"), "inside");
    EXPECT_EQ(storage.read("real/a.txt/below"), std::nullopt);  // a file is no folder: missing
}

// The name needs "iso" to be a folder. The store must report the conflict and not replace the file
// to make room.
TEST_F(StorageTest, WriteIntoAPathBlockedByAFileFailsAndKeepsTheFile) {
    storage.write("iso", std::string_view("a file"));
    EXPECT_THROW(storage.write("iso/pkg.bin", std::string_view("x")), FileError);
    EXPECT_EQ(storage.readText("iso"), "a file");
}

// A write cut short, by a crash or by a full disk, leaves the previous file whole.
TEST_F(StorageTest, InterruptedWriteKeepsTheOldFileWhole) {
    const std::string before(1000, 'o');
    // 1 MiB is sixteen times the 64 KiB limit set below, so the write can't finish, while the 1000
    // bytes of the old content fit easily.
    const std::string after(1 << 20, 'n');
    struct Case {
        const char* what;
        bool ignoreSignal;  // false: the process dies mid-write; true: the write reports an error
    };
    for (const Case& c : {Case{"killed", false}, Case{"error", true}}) {
        SCOPED_TRACE(c.what);
        storage.write("cgmusic.bs", before);
        // The child gets its own copy of the fixture and must leave through _exit. A normal return
        // would run the remaining tests and the fixture's destructors a second time, on the folder
        // the parent still uses.
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Writes past 64 KiB raise SIGXFSZ, which kills the process unless ignored.
            if (c.ignoreSignal) std::signal(SIGXFSZ, SIG_IGN);
            // Set after the fork, so the limit binds the child alone and the parent can go on
            // writing.
            rlimit lim{64 * 1024, 64 * 1024};
            ::setrlimit(RLIMIT_FSIZE, &lim);
            // Exit code 3 means the store reported FileError, and 0 means the write went through,
            // which neither case accepts.
            try {
                storage.write("cgmusic.bs", after);
            } catch (const FileError&) {
                ::_exit(3);
            }
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        if (c.ignoreSignal) {
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 3);
            EXPECT_EQ(entriesIn(storage.root()), 1u);  // the failed write cleaned up
        } else {
            // The file count isn't checked at this point, because a killed process had no chance
            // to remove its temporary.
            ASSERT_TRUE(WIFSIGNALED(status));
            EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
        }
        EXPECT_EQ(storage.readText("cgmusic.bs"), before);
        // The next start clears what the dead process left.
        ApplicationStorage reopened(storage.root());
        // No call on the new store comes before this count, so it is the construction that does
        // the clearing.
        EXPECT_EQ(entriesIn(storage.root()), 1u);
        EXPECT_EQ(reopened.readText("cgmusic.bs"), before);
    }
}

// A streamed file takes its name only at its commit; until then, and when dropped, the name keeps
// what it held, and a dropped one leaves nothing behind.
TEST_F(StorageTest, StreamedFileTakesItsNameOnlyWhenCommitted) {
    storage.write("iso/pkg.so", std::string("old"));
    {
        auto file = storage.stream("iso/pkg.so");
        ASSERT_TRUE(file->append(reinterpret_cast<const std::uint8_t*>("ne"), 2));
        ASSERT_TRUE(file->append(reinterpret_cast<const std::uint8_t*>("w!"), 2));
        EXPECT_EQ(file->size(), 4u);
        EXPECT_EQ(storage.readText("iso/pkg.so"), "old");
        // The two files are the old one under its name and the temporary that holds the four
        // streamed bytes.
        EXPECT_EQ(entriesIn(storage.root()), 2u);
    }
    EXPECT_EQ(storage.readText("iso/pkg.so"), "old");
    EXPECT_EQ(entriesIn(storage.root()), 1u) << "the dropped stream removed its temporary";
    {
        auto file = storage.stream("iso/pkg.so");
        ASSERT_TRUE(file->append(reinterpret_cast<const std::uint8_t*>("new"), 3));
        file->commit();
        // After the commit, append reports failure by its result and doesn't throw.
        EXPECT_FALSE(file->append(reinterpret_cast<const std::uint8_t*>("x"), 1)) << "closed by its commit";
    }
    EXPECT_EQ(storage.readText("iso/pkg.so"), "new");
    EXPECT_EQ(entriesIn(storage.root()), 1u);
    // The name is checked when the stream is opened, before any byte is accepted.
    EXPECT_THROW(storage.stream("../outside.so"), FileError);
}

TEST(ApplicationStorageRoot, FollowsTheEnvironment) {
    struct Case {
        const char* storageDir;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // The rows go down in priority. GAME_STORAGE_DIR is taken as it stands, without the
    // application's name; XDG_DATA_HOME gets "app" added; HOME gets ".local/share/app". The last
    // row shows that an empty variable counts as unset.
    const Case cases[] = {
        {"/tmp/explicit", "/x", "/h", "/tmp/explicit"},
        {nullptr, "/x", "/h", "/x/app"},
        {"", "", "/h", "/h/.local/share/app"},
    };
    // Null stands for an unset variable, which setenv can't express, so it is handled apart from
    // the empty string.
    auto put = [](const char* name, const char* value) {
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    };
    // Copied into a string because the pointer from getenv may not survive the setenv calls in the
    // loop.
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    for (const Case& c : cases) {
        put("GAME_STORAGE_DIR", c.storageDir);
        put("XDG_DATA_HOME", c.xdg);
        put("HOME", c.home);
        EXPECT_EQ(ApplicationStorage::defaultRoot("app"), std::filesystem::path(c.expected));
    }
    ::unsetenv("GAME_STORAGE_DIR");
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", oldHome.c_str(), 1);
}

// Reading follows the same rules as the store: a missing file gives an empty optional and a name
// that climbs out throws.
TEST(ApplicationDirectoryTest, ReadsButOffersNoWrites) {
    TempFolder temp;
    std::filesystem::create_directories(temp.path() / "pro_res" / "iso");
    std::ofstream(temp.path() / "pro_res" / "iso" / "main.pkg") << "code";
    ApplicationDirectory dir(temp.path());
    EXPECT_TRUE(dir.exists("pro_res/iso/main.pkg"));
    EXPECT_EQ(dir.readText("pro_res/iso/main.pkg"), "code");
    EXPECT_EQ(dir.readText("pro_res/iso/other.pkg"), std::nullopt);
    EXPECT_THROW(dir.read("../x"), FileError);
}
