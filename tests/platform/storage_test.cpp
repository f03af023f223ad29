// The file layer: where game paths land, which are refused, text files, search, copy, and writes
// that never leave a half file behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ini_file.hpp"
#include "platform/storage.hpp"
#include "support/scratch_dir.hpp"
#include "support/test_files.hpp"

namespace sr {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

using test::ScratchDir;
using test::slurp;
using test::write_file;

// The two iterators pick the vector's range constructor, since they cannot convert to byte values.
// The result is a copy that holds exactly the view's characters with no terminating NUL, so
// "12345" gives five bytes.
std::vector<std::uint8_t> bytes_of(std::string_view s) {
    return {s.begin(), s.end()};
}

// A fresh storage: <tmp>/w holds tracks (data is left for the file layer to make), <tmp>/r holds
// included and copy.
class StorageFiles : public ::testing::Test {
  protected:
    // Runs before each test body. The storage is built last, once the folders it is given exist.
    // Leaving out w/data lets tests see how a missing folder behaves.
    void SetUp() override {
        fs::create_directories(root_ / "w" / "tracks");
        fs::create_directories(root_ / "r" / "included");
        fs::create_directories(root_ / "r" / "copy");
        storage_.emplace(root_ / "w", root_ / "r");
    }
    // Usable only after SetUp has filled storage_; dereferencing the empty optional earlier would
    // be undefined.
    Storage& storage() { return *storage_; }
    // w() and r() build real disk paths without going through Storage, so a test can prepare and
    // check files independently of the code it is testing.
    fs::path w(const std::string& rel) const { return root_ / "w" / rel; }
    fs::path r(const std::string& rel) const { return root_ / "r" / rel; }

    // Members are initialised in the order they are declared, so scratch_ must stay above root_,
    // which reads its path. In the reverse order storage_ goes first, before the scratch folder's
    // object.
    ScratchDir scratch_{"storage"};
    const fs::path root_ = scratch_.path();
    // Optional because construction has to wait until SetUp has made the folders.
    std::optional<Storage> storage_;
};

struct PathCase {
    const char* game_path;
    const char* machine;  // relative to the storage folder ("w/..." or "r/..."); null = refused
    // Whether resolve() must also succeed when asked for a writable path. Not looked at when
    // machine is null, as both forms must then be refused.
    bool writable;
};

TEST_F(StorageFiles, MapsGamePathsAndRefusesUnsafeOnes) {
    // A "." part or a doubled separator is dropped, but ".." is refused outright rather than
    // worked out: "tracks\..\data\x.ini" would end in a permitted folder and still gives nothing.
    // A bare "x.ini" is refused too, because a path has to begin with a known folder.
    const PathCase cases[] = {
        {"data\\x.ini", "w/data/x.ini", true},
        {"data/x.ini", "w/data/x.ini", true},
        {"tracks\\a.map", "w/tracks/a.map", true},
        {"tracks\\My Track.map", "w/tracks/My Track.map", true},
        {"tracks\\", "w/tracks", true},
        {"tracks\\\\a.map", "w/tracks/a.map", true},
        {"tracks\\.\\a.map", "w/tracks/a.map", true},
        {"included\\a.map", "r/included/a.map", false},
        {"copy\\bubble.png", "r/copy/bubble.png", false},
        {"..\\x", nullptr, false},
        {"data\\..\\..\\etc\\passwd", nullptr, false},
        {"tracks\\..\\data\\x.ini", nullptr, false},
        {"tracks/../../x", nullptr, false},
        {"/etc/passwd", nullptr, false},
        {"\\etc\\passwd", nullptr, false},
        {"C:\\x", nullptr, false},
        {"unknown\\x", nullptr, false},
        {"x.ini", nullptr, false},
        {"", nullptr, false},
        {"\\", nullptr, false},
        {"..", nullptr, false},
        {".\\..\\tracks\\a.map", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game_path);
        const auto read = storage().resolve(c.game_path);
        // The second argument asks for a path to write to. For the included and copy folders this
        // must give nothing although the plain call succeeds.
        const auto write = storage().resolve(c.game_path, true);
        if (!c.machine) {
            EXPECT_FALSE(read.has_value());
            EXPECT_FALSE(write.has_value());
            continue;
        }
        // An assertion rather than an expectation, because the next line dereferences the result;
        // a failure here ends the whole test, not just this case.
        ASSERT_TRUE(read.has_value());
        // Both sides are normalised as text only, so the comparison works for files and folders
        // that do not exist, such as w/data/x.ini.
        EXPECT_EQ(read->lexically_normal(), (root_ / c.machine).lexically_normal());
        EXPECT_EQ(write.has_value(), c.writable);
    }
    // NUL and line breaks inside a name (e.g. from a peer's message) are refused too.
    EXPECT_FALSE(storage().resolve(std::string("tracks\\a\0b.map", 14)).has_value());
    EXPECT_FALSE(storage().resolve("tracks\\a\nb.map").has_value());
}

TEST_F(StorageFiles, RefusedPathsTouchNothing) {
    write_file(r("included/a.map"), "shipped\n");
    for (const char* path : {"..\\escape.txt", "tracks\\..\\..\\escape.txt", "/tmp/escape.txt",
                             "included\\a.map", "copy\\new.map"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(storage().save(path, bytes_of("x")));
        EXPECT_FALSE(storage().write_lines(path, {"x"}));
        // The source exists and is readable, so a failure can only come from the refused target.
        EXPECT_FALSE(storage().copy("included\\a.map", path));
        EXPECT_FALSE(storage().remove(path));
        EXPECT_FALSE(storage().make_dir(path));
    }
    // Both relative escapes would land here if ".." were followed from w or w/tracks. The next
    // check covers the case where the ".." parts were merely dropped.
    EXPECT_FALSE(fs::exists(root_ / "escape.txt"));
    EXPECT_FALSE(fs::exists(root_ / "w" / "escape.txt"));
    EXPECT_FALSE(fs::exists(r("copy/new.map")));
    EXPECT_EQ(slurp(r("included/a.map")), "shipped\n");
    EXPECT_TRUE(storage().exists("included\\a.map"));
    // False even though the folder exists, unlike make_dir("data"), which gives true for a folder
    // already there: r/ is not writable, so the path is refused first.
    EXPECT_FALSE(storage().make_dir("included"));
}

TEST_F(StorageFiles, ReadsTextOneValuePerLine) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // A line end closes a line instead of starting another. Thus "4\n0\n" and "4\n0" both give two
    // lines, "\n" gives one empty line, and an empty file gives none.
    const Case cases[] = {
        {"4\n0\n", {"4", "0"}},
        {"4\n0", {"4", "0"}},  // no final line end
        {"4\r\n0\r\n", {"4", "0"}},
        {"", {}},
        {"\n", {""}},
        {"a\n\nb\n", {"a", "", "b"}},  // the empty line of a lane block
        {"a\r\r\n", {"a\r"}},          // only one CR belongs to the line end
        {"obj_grid1\n45.25483399593904\n", {"obj_grid1", "45.25483399593904"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Every case rewrites the same file, so each read has to reflect the disk as it is now.
        write_file(w("tracks/t.map"), c.text);
        const auto lines = storage().read_lines("tracks\\t.map");
        ASSERT_TRUE(lines.has_value());
        EXPECT_EQ(*lines, c.lines);
    }
    EXPECT_FALSE(storage().read_lines("tracks\\missing.map").has_value());

    // Each value is followed by a line end, the last one included, so three values give three "\n"
    // and the empty one survives the round trip.
    ASSERT_TRUE(storage().write_lines("tracks\\out.map", {"1", "", "Green Field"}));
    EXPECT_EQ(slurp(w("tracks/out.map")), "1\n\nGreen Field\n");
    EXPECT_THAT(*storage().read_lines("tracks\\out.map"), ElementsAre("1", "", "Green Field"));
}

TEST_F(StorageFiles, ExistsSizeRemoveAndFolders) {
    EXPECT_FALSE(storage().exists("tracks\\a.map"));
    // -1 cannot be a real size, so a missing file stays distinct from an empty one.
    EXPECT_EQ(storage().size("tracks\\a.map"), -1);
    ASSERT_TRUE(storage().save("tracks\\a.map", bytes_of("12345")));
    EXPECT_TRUE(storage().exists("tracks\\a.map"));
    EXPECT_EQ(storage().size("tracks\\a.map"), 5);
    EXPECT_EQ(*storage().load("tracks\\a.map"), bytes_of("12345"));
    // The second argument caps the bytes read: a longer file is cut to its first 2 bytes and does
    // not count as a failure.
    EXPECT_EQ(*storage().load("tracks\\a.map", 2), bytes_of("12"));

    // A folder is not a file.
    EXPECT_TRUE(storage().dir_exists("tracks"));
    EXPECT_FALSE(storage().exists("tracks"));
    EXPECT_EQ(storage().size("tracks"), -1);
    EXPECT_FALSE(storage().remove("tracks"));
    EXPECT_TRUE(fs::is_directory(w("tracks")));

    EXPECT_TRUE(storage().remove("tracks\\a.map"));
    EXPECT_FALSE(storage().exists("tracks\\a.map"));
    EXPECT_FALSE(storage().remove("tracks\\a.map"));

    EXPECT_FALSE(storage().dir_exists("data"));
    EXPECT_TRUE(storage().make_dir("data"));
    EXPECT_TRUE(storage().dir_exists("data\\"));
    EXPECT_TRUE(storage().make_dir("data"));  // already there

    // save makes the parent folder.
    ASSERT_TRUE(storage().save("data\\sub\\x.bin", bytes_of("x")));
    EXPECT_EQ(slurp(w("data/sub/x.bin")), "x");
}

TEST_F(StorageFiles, LoadReadsOnlyRegularFiles) {
    // A pipe must not block the game.
    ASSERT_EQ(::mkfifo(w("tracks/pipe.map").c_str(), 0644), 0);
    // Opening a pipe for reading normally waits for a writer, and none ever comes here. A load
    // that simply opened the path would hang the test instead of failing it.
    EXPECT_FALSE(storage().load("tracks\\pipe.map").has_value());
    EXPECT_FALSE(storage().read_lines("tracks\\pipe.map").has_value());
    EXPECT_FALSE(storage().load("tracks").has_value());
}

TEST_F(StorageFiles, FindsFilesByPattern) {
    for (const char* name : {"b.map", "a.map", "a_map.png", "notes.txt", "amap", "long_name.map",
                             ".a.map.tmp-0123abcd"})
        write_file(w(std::string("tracks/") + name), "x");
    // A folder whose name fits "*.map"; it must not appear among the files found.
    fs::create_directories(w("tracks/folder.map"));
    write_file(r("included/green_field.map"), "x");
    write_file(r("included/green_field.png"), "x");
    // The leading z keeps this name out of the "a*" case, while its 200 a's feed the many-star
    // pattern below.
    write_file(w("tracks/z" + std::string(200, 'a')), "x");

    struct Case {
        const char* pattern;
        std::vector<std::string> names;
    };
    // "?" stands for exactly one character, so "?.map" leaves out long_name.map. Wildcards work
    // only in the last part: "tra*\*.map" finds nothing. For the many-star pattern, a matcher that
    // retried every star would face billions of ways to place the a's before giving up on the
    // final b.
    const Case cases[] = {
        {"tracks\\*.map", {"a.map", "b.map", "long_name.map"}},
        {"tracks/*.map", {"a.map", "b.map", "long_name.map"}},
        {"tracks\\?.map", {"a.map", "b.map"}},
        {"tracks\\a*", {"a.map", "a_map.png", "amap"}},
        {"tracks\\*map", {"a.map", "amap", "b.map", "long_name.map"}},
        {"tracks\\notes.txt", {"notes.txt"}},
        {"included\\*.map", {"green_field.map"}},
        {"tracks\\*.zip", {}},
        {"tracks\\", {}},
        {"*.map", {}},
        {"tracks\\..\\*", {}},
        {"unknown\\*.map", {}},
        {"data\\*.ini", {}},  // the folder is not there yet
        {"tra*\\*.map", {}},
        // Many stars against a long name that nearly matches: must finish at once.
        {"tracks\\*a*a*a*a*a*a*a*a*b", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        // The comparison includes order, so results must come sorted by name, though b.map was
        // created before a.map. The order is by character code: "a.map", "a_map.png", "amap". A
        // refused pattern gives the same empty list as one without matches.
        EXPECT_EQ(storage().find(c.pattern), c.names);
    }
}

TEST_F(StorageFiles, CopyReplacesTheTargetWhole) {
    write_file(r("copy/bubble.map"), "new track\n");
    write_file(w("tracks/bubble.map"), "old track\n");
    ASSERT_TRUE(storage().copy("copy\\bubble.map", "tracks\\bubble.map"));
    EXPECT_EQ(slurp(w("tracks/bubble.map")), "new track\n");
    ASSERT_TRUE(storage().copy("copy\\bubble.map", "tracks\\second.map"));
    EXPECT_EQ(slurp(w("tracks/second.map")), "new track\n");

    // With no source to read, the copy must fail before it disturbs the target, which keeps the
    // text from the first copy.
    EXPECT_FALSE(storage().copy("copy\\missing.map", "tracks\\bubble.map"));
    EXPECT_EQ(slurp(w("tracks/bubble.map")), "new track\n");
    EXPECT_THAT(storage().find("tracks\\*"), ElementsAre("bubble.map", "second.map"));
}

// Runs body in a child process whose files may not grow past limit bytes, as on a full disk.
// Gives the child's exit code.
template <class Body>
int run_with_file_limit(rlim_t limit, Body body) {
    // The limit cannot be raised again by an ordinary process once the hard value is lowered, so
    // it is set in a child and the test process keeps its own.
    const pid_t pid = ::fork();
    // In the child, SIGXFSZ is ignored first. Its default action would kill the process at the
    // limit; ignored, the write fails with an error that the file layer can report.
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit lim{limit, limit};
        // 100 lies outside the 0 to 15 that the body below can return. _exit skips exit handlers
        // and stream flushing, which belong to the parent's test run.
        if (::setrlimit(RLIMIT_FSIZE, &lim) != 0) ::_exit(100);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal gives -1, a value no exit code can take, so a crash is not
    // mistaken for a result.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(StorageFiles, FullDiskLeavesThePreviousFileWhole) {
    const std::string old_text = "old content\n";
    write_file(w("tracks/a.map"), old_text);
    // Made here in the parent, because the child could not write a file of 64 KiB itself.
    write_file(r("copy/big.map"), std::string(64 * 1024, 'b'));
    const std::vector<std::uint8_t> big(64 * 1024, 'x');

    write_file(w("data/x.ini"), "[S]\nk = 1\n");

    // The child has its own copy of memory but shares the disk, so its results come back only
    // through the exit code and the files. Each write is larger than 4096 bytes; even the single
    // line of 8192 characters is twice the limit.
    const int code = run_with_file_limit(4096, [&] {
        const bool saved = storage().save("tracks\\a.map", big);
        const bool lines = storage().write_lines("tracks\\a.map", {std::string(8192, 'y')});
        const bool copied = storage().copy("copy\\big.map", "tracks\\a.map");
        IniFile ini(storage(), "data\\x.ini");
        ini.write_string("S", "k", std::string(8192, 'z'));
        const bool closed = ini.close();
        // One bit per operation, so a failing run names the culprits: 6 would mean that
        // write_lines and copy both claimed success.
        return (saved ? 1 : 0) | (lines ? 2 : 0) | (copied ? 4 : 0) | (closed ? 8 : 0);
    });
    EXPECT_EQ(code, 0) << "a write that ran out of room reported success";
    EXPECT_EQ(slurp(w("tracks/a.map")), old_text);
    EXPECT_EQ(slurp(w("data/x.ini")), "[S]\nk = 1\n");
    // Nothing left behind: no temporary files in the folder.
    for (const char* folder : {"tracks", "data"}) {
        std::vector<std::string> left;
        // Reads the folder directly instead of through find(), so every entry counts whatever its
        // name. Only a.map and x.ini may remain, one in each folder.
        for (const auto& e : fs::directory_iterator(w(folder))) left.push_back(e.path().filename());
        EXPECT_EQ(left.size(), 1u) << folder;
    }
}

TEST(StorageTempNames, AreRecognised) {
    EXPECT_TRUE(Storage::is_temp_name(".savedata.ini.tmp-0123abcd"));
    EXPECT_FALSE(Storage::is_temp_name("savedata.ini"));
    // A leading dot alone is not enough; the ".tmp-" tail is needed as well.
    EXPECT_FALSE(Storage::is_temp_name(".hidden.map"));
    // The tail ends in z, which is not a hexadecimal digit.
    EXPECT_FALSE(Storage::is_temp_name(".x.tmp-0123abcz"));
    // The tail fits, but the leading dot is missing.
    EXPECT_FALSE(Storage::is_temp_name("x.tmp-0123abcd"));
}

}  // namespace
}  // namespace sr
