// Key-value files: values read back exactly, keys the game does not know survive, damaged files
// read as far as they can, and a write cut off at any moment leaves the old or the new file whole.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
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

// A fresh storage folder as at first launch: tracks exists, data does not.
class IniFiles : public ::testing::Test {
  protected:
    // The folders are made before the Storage that works on them, which is why storage_ is an
    // optional filled here. data is left out on purpose: one test checks that only a write creates
    // it.
    void SetUp() override {
        fs::create_directories(root_ / "tracks");
        fs::create_directories(root_ / "included");
        storage_.emplace(root_, root_);
    }
    void TearDown() override {
        // Permissions are changed through an error code because many tests never create data, and
        // the throwing form would then fail them.
        std::error_code ec;
        // A test may have taken the write permission away: give it back so the folder goes.
        fs::permissions(root_ / "data", fs::perms::owner_all, fs::perm_options::add, ec);
    }
    Storage& storage() { return *storage_; }
    // Gives the real path of a file that IniFile is asked for as data\name. Tests use it to look
    // at the bytes on disk without going through the code under test.
    fs::path data(const std::string& name) const { return root_ / "data" / name; }

    // Declared first because root_ is initialised from it; being destroyed last, the folder
    // outlives the Storage.
    ScratchDir scratch_{"ini"};
    const fs::path root_ = scratch_.path();
    std::optional<Storage> storage_;
};

TEST_F(IniFiles, AwkwardStringsReadBackExactly) {
    // Each of these could be taken for something else when read back: a comment, a section, a
    // quote, an escape, or spaces to trim. The string with a NUL is given its length, 10, since it
    // would otherwise end after three characters.
    const std::vector<std::string> values = {
        ";",
        "=",
        "[",
        "]",
        "[Player]",
        "\"",
        "\"quoted\"",
        "#",
        "; not a comment",
        "  leading and trailing  ",
        " ",
        "",
        "a=b;c#d[e]",
        "Åsa Öberg 日本 🏁",
        "line one\nline two",
        "cr\rlf\r\n",
        "back\\slash",
        "\\n stays two characters",
        "\\\"",
        "tab\there",
        "\x01\x1f\x7f",
        std::string("nul\0inside", 10),
        "\xff\xfe not UTF-8",
        "<<<END",
    };
    {
        // The block ends this object before the file is opened again, so the second one has to
        // read the values from disk.
        IniFile f(storage(), "data\\savedata.ini");
        for (std::size_t i = 0; i < values.size(); ++i)
            f.write_string("Player", "Name" + std::to_string(i), values[i]);
        ASSERT_TRUE(f.close());
    }
    IniFile f(storage(), "data\\savedata.ini");
    for (std::size_t i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(i);
        // The default is not among the values, so a lost key shows. That matters most for the
        // empty string, which must come back as an empty value and not count as missing.
        EXPECT_EQ(f.read_string("Player", "Name" + std::to_string(i), "default"), values[i]);
    }
}

TEST_F(IniFiles, NumbersReadBackExactly) {
    // Includes values that need 17 digits, such as 0.30000000000000004, the smallest positive
    // double, 5e-324, and the largest. Text with fewer digits would read back as a neighbouring
    // number.
    const double values[] = {0.1,
                             45.25483399593904,
                             100,
                             -1,
                             0,
                             -0.0,
                             2,
                             0.30000000000000004,
                             1e-300,
                             5e-324,
                             1e300,
                             123456789012345678.0,
                             std::numeric_limits<double>::max(),
                             -std::numeric_limits<double>::min()};
    {
        IniFile f(storage(), "data\\cupdata.ini");
        for (std::size_t i = 0; i < std::size(values); ++i)
            f.write_real("Cup", "v" + std::to_string(i), values[i]);
        ASSERT_TRUE(f.close());
    }
    IniFile f(storage(), "data\\cupdata.ini");
    for (std::size_t i = 0; i < std::size(values); ++i) {
        SCOPED_TRACE(values[i]);
        // A start value that is not in the list, so a read that reports success without storing
        // anything is noticed.
        double got = 12345;
        ASSERT_TRUE(f.read_real_checked("Cup", "v" + std::to_string(i), got));
        EXPECT_EQ(got, values[i]);
        // Needed for -0.0, which compares equal to 0.0: the comparison of values alone would
        // accept a lost sign.
        EXPECT_EQ(std::signbit(got), std::signbit(values[i]));
        EXPECT_EQ(f.read_real("Cup", "v" + std::to_string(i), 12345), values[i]);
    }
    // The text form: shortest round trip, whole numbers without a fraction.
    EXPECT_EQ(IniFile::format_real(100), "100");
    EXPECT_EQ(IniFile::format_real(-1), "-1");
    EXPECT_EQ(IniFile::format_real(0.1), "0.1");
    EXPECT_EQ(IniFile::format_real(45.25483399593904), "45.25483399593904");
    EXPECT_EQ(f.read_string("Cup", "v0", ""), "0.1");
}

TEST_F(IniFiles, HandWrittenValues) {
    write_file(data("savedata.ini"),
               "[Player]\n"
               "Name =   Bob the Builder  \n"
               "Quoted = \"250\"\n"
               "Spaced = \" 7 \"\n"
               "Plus = +5\n"
               "Word = abc\n"
               "Nan = nan\n"
               "Inf = inf\n"
               "MinusInf = -Infinity\n"
               "Huge = 1e999\n"
               "Trailing = 12abc\n"
               "Comment = 12 ; twelve\n"
               "Empty =\n"
               "EmptyQuotes = \"\"\n"
               "Path = C:\\games\\x\n"
               "Open = \"unterminated\n");
    IniFile f(storage(), "data\\savedata.ini");
    // Spaces around an unquoted value are dropped and those inside it stay. Backslashes in
    // unquoted text are plain characters, and a quote that is not closed is part of the value.
    EXPECT_EQ(f.read_string("Player", "Name", ""), "Bob the Builder");
    EXPECT_EQ(f.read_string("Player", "Path", ""), "C:\\games\\x");
    EXPECT_EQ(f.read_string("Player", "Open", ""), "\"unterminated");
    // A key that is present with nothing after the equals sign gives the empty string; the default
    // is only for a key that is missing.
    EXPECT_EQ(f.read_string("Player", "Empty", "def"), "");
    EXPECT_EQ(f.read_string("Player", "Missing", "def"), "def");
    // Numbers may stand in quotes, with spaces inside them or with a plus sign.
    EXPECT_EQ(f.read_real("Player", "Quoted", -1), 250);
    EXPECT_EQ(f.read_real("Player", "Spaced", -1), 7);
    EXPECT_EQ(f.read_real("Player", "Plus", -1), 5);
    // Names match without regard to case.
    EXPECT_EQ(f.read_real("player", "QUOTED", -1), 250);
    // The whole value has to be a finite number. 12abc is not read as 12, 1e999 does not fit a
    // double, and nan and inf are refused although common parsers accept them. In all these cases
    // the caller gets its default.
    for (const char* key : {"Name", "Word", "Nan", "Inf", "MinusInf", "Huge", "Trailing", "Comment",
                            "Empty", "EmptyQuotes", "Path", "Missing"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(f.read_real("Player", key, 42), 42);
        double out = 42;
        EXPECT_FALSE(f.read_real_checked("Player", key, out));
        // A failed checked read leaves the variable alone, so a caller can put its default there
        // beforehand.
        EXPECT_EQ(out, 42);
    }
}

TEST_F(IniFiles, UnknownKeysAndSectionsSurviveARewrite) {
    write_file(data("savedata.ini"),
               "; written by a newer version\n"
               "\n"
               "[Player]\n"
               "Name = \"Ann\"\n"
               "Extra = keep me\n"
               "Money = 5\n"
               "\n"
               "[Other]\n"
               "a = 1\n");
    {
        IniFile f(storage(), "data\\savedata.ini");
        f.write_string("Player", "Name", "Bob");
        f.write_real("Player", "Money", 100);
        f.write_real("Player", "New", 1);
        f.write_string("Later", "x", "y");
        ASSERT_TRUE(f.close());
    }
    // Read after close and before the next IniFile, so this is the text exactly as the rewrite
    // left it. It serves the order checks, while the object below serves the values.
    const std::string text = slurp(data("savedata.ini"));
    IniFile f(storage(), "data\\savedata.ini");
    EXPECT_EQ(f.read_string("Player", "Name", ""), "Bob");
    EXPECT_EQ(f.read_real("Player", "Money", 0), 100);
    EXPECT_EQ(f.read_string("Player", "Extra", ""), "keep me");
    EXPECT_EQ(f.read_real("Other", "a", 0), 1);
    EXPECT_EQ(f.read_string("Later", "x", ""), "y");
    // Order as read, new keys and sections after the old ones.
    const auto at = [&](const char* s) { return text.find(s); };
    EXPECT_NE(at("; written by a newer version"), std::string::npos);
    EXPECT_LT(at("[Player]"), at("Name"));
    EXPECT_LT(at("Name"), at("Extra"));
    EXPECT_LT(at("Extra"), at("Money"));
    EXPECT_LT(at("Money"), at("New"));
    // The new key goes to the end of its own section, not to the end of the file, where it would
    // belong to [Other].
    EXPECT_LT(at("New"), at("[Other]"));
    EXPECT_LT(at("[Other]"), at("[Later]"));
    EXPECT_NE(at("Money = 100\n"), std::string::npos);
}

TEST_F(IniFiles, SameWritesGiveTheSameBytes) {
    const auto write = [&](const char* path) {
        IniFile f(storage(), path);
        for (int i = 0; i < 8; ++i) {
            const std::string section = "Contestant" + std::to_string(i);
            f.write_string(section, "Name", "Driver " + std::to_string(i));
            f.write_real(section, "Car", i * 0.5);
        }
        f.write_real("Cup", "Active", 1);
        return f.close();
    };
    ASSERT_TRUE(write("data\\a.ini"));
    ASSERT_TRUE(write("data\\b.ini"));
    EXPECT_EQ(slurp(data("a.ini")), slurp(data("b.ini")));
    EXPECT_LT(slurp(data("a.ini")).find("[Contestant0]"),
              slurp(data("a.ini")).find("[Cup]"));

    // Writing the same values again leaves the file alone; a change replaces it.
    const auto inode = [&] {
        // A file replaced by a new one gets another inode number, since both exist for a moment,
        // while a file left alone keeps its own. This tells a rewrite with equal bytes from no
        // write at all, which comparing contents cannot.
        struct stat st {};
        ::stat(data("a.ini").c_str(), &st);
        return st.st_ino;
    };
    const auto before = inode();
    ASSERT_TRUE(write("data\\a.ini"));
    EXPECT_EQ(inode(), before);
    {
        IniFile f(storage(), "data\\a.ini");
        f.write_real("Cup", "Active", 0);
        ASSERT_TRUE(f.close());
    }
    EXPECT_NE(inode(), before);
}

TEST_F(IniFiles, MissingFileReadsAsDefaultsAndDataIsMadeOnFirstWrite) {
    {
        // Looking up missing sections and keys must not count as a change: close reports success
        // and writes nothing.
        IniFile f(storage(), "data\\settings.ini");
        EXPECT_FALSE(f.section_exists("Settings"));
        EXPECT_FALSE(f.key_exists("Settings", "Graphics"));
        EXPECT_EQ(f.read_real("Settings", "Graphics", 2), 2);
        EXPECT_EQ(f.read_string("Settings", "Name", "Player"), "Player");
        EXPECT_TRUE(f.close());
    }
    EXPECT_FALSE(fs::exists(root_ / "data")) << "reading alone must not make the data folder";
    {
        IniFile f(storage(), "data\\settings.ini");
        f.write_real("Settings", "RateMe", 1);
        EXPECT_TRUE(f.close());
    }
    EXPECT_TRUE(fs::is_regular_file(data("settings.ini")));
    IniFile f(storage(), "data\\settings.ini");
    EXPECT_TRUE(f.section_exists("Settings"));
    EXPECT_TRUE(f.key_exists("Settings", "RateMe"));
    EXPECT_EQ(f.read_real("Settings", "RateMe", 0), 1);
}

TEST_F(IniFiles, NamesTheFileCannotHoldAreNeverWritten) {
    {
        IniFile f(storage(), "data\\x.ini");
        // Each of these names would read back as something else. A line starting with a=b gives
        // the key a, a bracket in a section name ends it early, outer spaces are trimmed, and a
        // leading [ or ; starts a section or a comment.
        f.write_string("S", "a=b", "x");
        f.write_string("S]", "k", "x");
        f.write_string("S", " k", "x");
        f.write_string("S", "k ", "x");
        f.write_string("S", "", "x");
        f.write_string("S", "[k", "x");
        f.write_string("S", ";k", "x");
        f.write_string("S\nT", "k", "x");
        f.write_real("S", std::string("k\0z", 3), 1);
        EXPECT_FALSE(f.key_exists("S", "a=b"));
        EXPECT_TRUE(f.close());
    }
    // Refused writes leave nothing to save, so closing succeeds without making a file.
    EXPECT_FALSE(fs::exists(data("x.ini")));
}

TEST_F(IniFiles, RemovesKeysAndSections) {
    {
        IniFile f(storage(), "data\\x.ini");
        f.write_real("S", "a", 1);
        f.write_real("S", "b", 2);
        f.write_real("T", "c", 3);
        ASSERT_TRUE(f.close());
    }
    {
        // Opened anew, so the removals apply to what was read from disk. They show at once in this
        // object, and they reach the file at close, as the third one checks.
        IniFile f(storage(), "data\\x.ini");
        f.remove_key("S", "a");
        f.remove_section("T");
        EXPECT_FALSE(f.key_exists("S", "a"));
        EXPECT_FALSE(f.section_exists("T"));
        ASSERT_TRUE(f.close());
    }
    IniFile f(storage(), "data\\x.ini");
    EXPECT_FALSE(f.key_exists("S", "a"));
    EXPECT_EQ(f.read_real("S", "b", 0), 2);
    EXPECT_FALSE(f.section_exists("T"));
    EXPECT_FALSE(f.key_exists("T", "c"));
}

// The generator's sequence is fixed by the C++ standard, so a seed gives the same bytes on each
// run and a failure can be repeated. Line ends, brackets and NULs can all turn up among them.
std::string junk(std::size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string s(n, '\0');
    for (auto& c : s) c = static_cast<char>(rng());
    return s;
}

TEST_F(IniFiles, DamagedFilesReadAsFarAsTheyCan) {
    struct Case {
        const char* what;
        std::string text;
        // Null where the text has no key to look for; such a case checks only that the file opens,
        // takes new values and settles.
        const char* section;  // a key that must read as value, also after a rewrite
        const char* key;
        std::string value;
    };
    // Some cases also fix a rule: of duplicate keys the last one counts, a section that appears
    // twice is read as one, and keys under empty brackets belong to the section with the empty
    // name. Texts with a NUL carry their length, as the literal would end there.
    const Case cases[] = {
        {"binary junk", junk(8192, 1) + "\n[P]\nk=1\n", "P", "k", "1"},
        {"only junk", junk(8192, 2), nullptr, nullptr, ""},
        {"huge line", "[P]\nk=1\n" + std::string(600000, 'x') + "\nj=2\n", "P", "j", "2"},
        {"huge value", "[P]\nv=" + std::string(600000, 'y') + "\n", "P", "v",
         std::string(600000, 'y')},
        {"larger than any game file", "[P]\nk=1\n" + std::string(3 << 20, 'x') + "\nj=2\n", "P",
         "k", "1"},
        {"missing bracket", "[Player\nName=Bob\n[Cup]\nNr=3\n", "Cup", "Nr", "3"},
        {"duplicate keys", "[P]\nk=1\nk=2\n", "P", "k", "2"},
        {"duplicate sections", "[P]\na=1\n[Q]\nb=2\n[P]\nc=3\n", "P", "a", "1"},
        {"NUL bytes", std::string("[P]\nk=1\0\0\nj=2\n", 14), "P", "j", "2"},
        {"byte order mark", "\xEF\xBB\xBF[P]\nk=1\n", "P", "k", "1"},
        {"byte order marks on lines",
         std::string(
             "\xEF\xBB\xBF\n\xEF\xBB\xBF[Sett=1\n\xEF\xBB\xBF k=2\n\xEF\0\xBB\xBF[Q]\nj=3\n", 35),
         "Q", "j", "3"},
        {"CR LF", "[P]\r\nk=1\r\n", "P", "k", "1"},
        {"CR only", "[P]\rk=1\r", "P", "k", "1"},
        {"equals signs", "=\n==\n[P]\nk==\n", "P", "k", "="},
        {"no final line end", "[P]\nk=1", "P", "k", "1"},
        {"key without value", "[P]\nlonely\nk=1\n", "P", "k", "1"},
        {"comments", "; hi\n[P]\n# c\nk=1\n", "P", "k", "1"},
        {"multi-line marker", "[P]\nk=<<<END\nfoo\nEND\n", "P", "k", "<<<END"},
        {"empty brackets", "[]\nk=1\n[\n]\n", "", "k", "1"},
        {"empty file", "", nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write_file(data("damaged.ini"), c.text);
        {
            IniFile f(storage(), "data\\damaged.ini");
            if (c.section) {
                EXPECT_EQ(f.read_string(c.section, c.key, "missing"), c.value);
            }
            // Reading a key that is probably absent, as a game does on loading, must neither fail
            // nor disturb the writes that follow.
            f.read_real("Player", "Money", 0);
            f.write_string("Check", "Name", "ok");
            f.write_real("Check", "Money", 0.1);
            ASSERT_TRUE(f.close());
        }
        // Holds the file with Money at 0.1. The steps below change it to 0.2 and back, so any line
        // that is dropped, doubled or requoted on a later rewrite makes the bytes differ.
        const std::string rewritten = slurp(data("damaged.ini"));
        {
            IniFile f(storage(), "data\\damaged.ini");
            if (c.section) {
                EXPECT_EQ(f.read_string(c.section, c.key, "missing"), c.value);
            }
            EXPECT_EQ(f.read_string("Check", "Name", ""), "ok");
            EXPECT_EQ(f.read_real("Check", "Money", 0), 0.1);
            f.write_real("Check", "Money", 0.2);
            ASSERT_TRUE(f.close());
        }
        // From the first rewrite on, the file reads as it was written: changing a value and
        // changing it back gives the same bytes.
        IniFile f(storage(), "data\\damaged.ini");
        f.write_real("Check", "Money", 0.1);
        ASSERT_TRUE(f.close());
        EXPECT_EQ(slurp(data("damaged.ini")), rewritten);
    }
}

// The folder on disk is an ordinary writable one, so the refusal comes from Storage and not from
// the file system. It shows only at close: write_real itself reports nothing.
TEST_F(IniFiles, ReadOnlyFolderRefusesTheWrite) {
    fs::create_directories(root_ / "included");
    write_file(root_ / "included" / "x.ini", "[S]\nk=1\n");
    IniFile f(storage(), "included\\x.ini");
    EXPECT_EQ(f.read_real("S", "k", 0), 1);
    f.write_real("S", "k", 2);
    EXPECT_FALSE(f.close());
    EXPECT_EQ(slurp(root_ / "included" / "x.ini"), "[S]\nk=1\n");
}

TEST_F(IniFiles, FailedWriteLeavesTheOldFileAndCanBeRetried) {
    {
        IniFile f(storage(), "data\\savedata.ini");
        f.write_real("Player", "Money", 100);
        ASSERT_TRUE(f.close());
    }
    const std::string old_text = slurp(data("savedata.ini"));
    // Without write permission on the folder no new file can be created in it, though the old one
    // can still be read.
    fs::permissions(root_ / "data", fs::perms::owner_read | fs::perms::owner_exec);
    // chmod does not stop a user who may write anywhere (root): nothing to check then.
    const int probe = ::open((root_ / "data" / "probe").c_str(), O_WRONLY | O_CREAT, 0644);
    if (probe >= 0) {
        ::close(probe);
        // The skip leaves the test at once, but TearDown still runs and restores the permission,
        // so the scratch folder can be deleted.
        GTEST_SKIP() << "this user can write into a read-only folder";
    }
    IniFile f(storage(), "data\\savedata.ini");
    f.write_real("Player", "Money", 250);
    EXPECT_FALSE(f.close());
    EXPECT_EQ(slurp(data("savedata.ini")), old_text);
    // The change is still held; once the folder can be written, closing again saves it.
    fs::permissions(root_ / "data", fs::perms::owner_all);
    EXPECT_TRUE(f.close());
    // A fresh object reads from disk, which shows that the second close really saved the value and
    // did not just report success.
    EXPECT_EQ(IniFile(storage(), "data\\savedata.ini").read_real("Player", "Money", 0), 250);
}

// Writers that rewrite a large file with one of two versions. The key-value file is made large
// so that a rewrite takes long enough to be cut off inside it; the whole-file save is larger
// still, so that a kill often lands inside the writing of its bytes.
bool write_big_ini(Storage& storage, int version) {
    // Key i goes to section i % 40, so each section gets 500 keys. The last one, key19999, is in
    // Section39, since 19999 = 499 * 40 + 39; the kill test looks it up at the end.
    IniFile f(storage, "data\\big.ini");
    for (int i = 0; i < 20000; ++i)
        f.write_string("Section" + std::to_string(i % 40), "key" + std::to_string(i),
                       "version " + std::to_string(version) + " value " + std::to_string(i));
    return f.close();
}

bool write_big_track(Storage& storage, int version) {
    // The file is 8 MiB of one repeated digit, 1 or 2 by version, so a short file or a mixture of
    // both versions equals neither of the expected texts.
    return storage.save("tracks\\big.map", std::vector<std::uint8_t>(
                                               8u << 20, static_cast<std::uint8_t>('0' + version)));
}

// Starts a child that rewrites a file with versions 2, 1, 2, ... for ever, and kills it once
// delay has passed.
void kill_writer_after(Storage& storage, bool (*write)(Storage&, int),
                       std::chrono::milliseconds delay) {
    // Through this pipe the child reports that it is running, so the delay is counted from its
    // first write and not from the fork, which may take a varying time.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child must not leave this block: returning would run the rest of the test a second time
    // and delete the scratch folder under the parent. That is why a failed write ends it with
    // _exit, which skips destructors and exit handlers.
    if (pid == 0) {
        ::close(ready[0]);
        (void)!::write(ready[1], "r", 1);
        // Starts with version 2 because the test leaves version 1 on disk, and writing equal
        // contents would leave the key-value file untouched. Alternating makes each write a real
        // change.
        for (int n = 0;; ++n)
            if (!write(storage, 2 - n % 2)) ::_exit(1);
    }
    ::close(ready[1]);
    char c;
    // Waits for the child's byte. If the child dies before sending it, the read returns 0, because
    // the parent has closed its own writing end, and the check fails instead of hanging.
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::close(ready[0]);
    std::this_thread::sleep_for(delay);
    ::kill(pid, SIGKILL);
    // Waiting makes sure that the child is gone before the caller reads the file. A child that
    // stopped because a write failed has an exit code and no signal, which the check after this
    // reports.
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";
}

TEST_F(IniFiles, KilledWriteLeavesTheOldOrTheNewFileWhole) {
    struct Case {
        const char* what;
        bool (*write)(Storage&, int);
        // A search pattern for the whole folder. It must find just the one finished file, whatever
        // the killed writers left behind.
        const char* game_path;
        fs::path file;
    };
    const Case cases[] = {
        {"key-value file", write_big_ini, "data\\*", data("big.ini")},
        {"whole-file save", write_big_track, "tracks\\*", root_ / "tracks" / "big.map"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both versions are written once in full to learn their exact bytes; version 1 comes
        // second and is the file the first child starts from.
        ASSERT_TRUE(c.write(storage(), 2));
        const std::string text2 = slurp(c.file);
        ASSERT_TRUE(c.write(storage(), 1));
        const std::string text1 = slurp(c.file);
        ASSERT_NE(text1, text2);

        // The spread of delays lets the kill land at different points: early in the first write,
        // further into it, or in a later one. The file carries over from one round to the next, so
        // either version may be the old one.
        for (int delay_ms : {0, 1, 3, 10, 25, 50, 100, 200}) {
            SCOPED_TRACE(delay_ms);
            kill_writer_after(storage(), c.write, std::chrono::milliseconds(delay_ms));
            const std::string now = slurp(c.file);
            EXPECT_TRUE(now == text1 || now == text2) << "file of " << now.size() << " bytes";
        }
        // Temporary files of the cut-off writes never show in a search.
        EXPECT_THAT(storage().find(c.game_path), ElementsAre(c.file.filename().string()));
    }
    IniFile f(storage(), "data\\big.ini");
    // Either version may have survived, so only the start of the value is checked. Searching
    // backwards from position 0 can match only at the very beginning, which makes rfind a test for
    // a prefix.
    EXPECT_EQ(f.read_string("Section39", "key19999", "").rfind("version ", 0), 0u);
}

}  // namespace
}  // namespace sr
