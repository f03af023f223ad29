// The cup file data\cupdata.ini: its layout, a round trip, damaged files (every checked value out
// of range, cut short, not a number) and whether a cup can be resumed from what was read.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/save_files.hpp"
#include "platform/ini_file.hpp"
#include "save_file_support.hpp"
#include "support/headless_game.hpp"

namespace sr::test {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

// Saves a running cup to the cup file, then reads it back whole, damaged, cut short or with no
// file there at all. The tests use set_running_cup to give memory a known cup, and several compare
// dumps of the globals from before and after the read. The rule they share is that a value the
// reader cannot accept leaves memory as it was, while scr_cup_resumable tells separately whether
// the cup may go on.
class CupFile : public HeadlessGameTest {
  protected:
    void SetUp() override { hg.start(); }
    fs::path file() const { return hg.storage_dir() / "data" / "cupdata.ini"; }
    Globals& g() { return hg.g(); }

    // A running cup as a cup race leaves it: cup 6, race 3, contestants in a new order.
    void set_running_cup() {
        g().Cup_active = 1;
        g().Running_Cup.nr = 6;
        g().Running_Cup.tracknr = 3;
        g().Cup_difficulty = DIFFICULTY_PRO;
        for (int i = 0; i < MAX_RACERS; ++i) {
            const auto r = static_cast<std::size_t>(i);
            g().Car[r].name = "Driver " + std::to_string(i);
            // The fields run in different patterns, so a mixed-up row or key shows: contestant 2
            // gets car 13, grid 6 and nr 2.
            g().Car[r].car = 15 - i;
            g().Car[r].grid = 8 - i;
            g().Car[r].ai = i == 0 ? 0 : 1;
            g().Car[r].nr = i;
            g().Car[r].type = SEAT_CLIENT;  // not part of the file
            g().Cup_info[CUPINFO_AI][r] = 7 - i;
            g().Cup_info[CUPINFO_POINTS][r] = 10 * i;
            // The offset wraps at 8 so the values stay within 0 to 7: row 7 gets last finish 2 and
            // standings 4.
            g().Cup_info[CUPINFO_LASTFINISH][r] = (i + 3) % 8;
            g().Cup_info[CUPINFO_STANDINGS][r] = (i + 5) % 8;
        }
    }
};

TEST_F(CupFile, IsWrittenInItsLayout) {
    set_running_cup();
    scr_ini_cup_save(hg.game());
    IniLayout layout = read_layout(read_text(file()));
    std::vector<std::string> sections{"Cup"};
    for (int i = 0; i < 8; ++i) sections.push_back("Contestant" + std::to_string(i));
    for (int i = 0; i < 8; ++i) sections.push_back("CupInfo" + std::to_string(i));
    EXPECT_EQ(layout.sections, sections);
    EXPECT_THAT(layout.keys["Cup"], ElementsAre("Active", "Nr", "TrackNr", "Difficulty"));
    for (int i = 0; i < 8; ++i) {
        EXPECT_THAT(layout.keys["Contestant" + std::to_string(i)],
                    ElementsAre("Name", "Car", "Grid", "Ai", "Nr"));
        // The file spells the last key Standnings, and the damage cases below use the same
        // spelling, so reader and writer have to agree on it.
        EXPECT_THAT(layout.keys["CupInfo" + std::to_string(i)],
                    ElementsAre("Ai", "Points", "LastFinish", "Standnings"));
    }
    IniFile f(hg.storage(), CUPDATA_FILE);
    // The fallback 0 differs from each expected value here, so a missing key cannot pass.
    EXPECT_EQ(f.read_real("Cup", "Nr", 0), 6);
    EXPECT_EQ(f.read_real("Cup", "Difficulty", 0), 0.1);
    EXPECT_EQ(f.read_real("Contestant2", "Car", 0), 13);
    EXPECT_EQ(f.read_real("CupInfo7", "Standnings", 0), 4);
}

TEST_F(CupFile, ReadsBackWhatWasWritten) {
    set_running_cup();
    scr_ini_cup_save(hg.game());
    const nlohmann::json written = hg.dump()["globals"];
    g().Cup_active = 0;
    g().Running_Cup.nr = 1;
    g().Running_Cup.tracknr = 1;
    g().Cup_difficulty = DIFFICULTY_EASY;
    // The type field is not cleared, because the file does not hold it and the read could not
    // restore it.
    for (CarRow& r : g().Car) {
        r.name.clear();
        r.car = r.grid = r.ai = r.nr = 0;
    }
    g().Cup_info = {};
    scr_ini_cup_load(hg.game());
    EXPECT_EQ(hg.dump()["globals"], written);
    EXPECT_TRUE(scr_cup_resumable(hg.game()));
}

TEST_F(CupFile, ValuesOutOfRangeKeepMemoryAndTheCupCannotBeResumed) {
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"Cup", "Active", "2"},
        {"Cup", "Nr", "13"},
        {"Cup", "Nr", "-1"},
        {"Cup", "TrackNr", "0"},
        {"Cup", "TrackNr", "5"},
        {"Cup", "TrackNr", "2.5"},
        {"Cup", "Difficulty", "7"},
        {"Contestant3", "Car", "16"},
        {"Contestant3", "Car", "-1"},
        {"Contestant0", "Grid", "0"},
        {"Contestant7", "Grid", "9"},
        {"Contestant1", "Ai", "2"},
        {"Contestant4", "Nr", "8"},
        {"CupInfo2", "Ai", "8"},
        {"CupInfo2", "Points", "-1"},
        {"CupInfo5", "LastFinish", "8"},
        {"CupInfo6", "Standnings", "8"},
        {"CupInfo6", "Standnings", "-3"},
        {"Cup", "Nr", "six"},
        {"CupInfo0", "Points", "1e400"},
    };
    set_running_cup();
    scr_ini_cup_save(hg.game());
    const std::string good = read_text(file());
    const nlohmann::json memory = hg.dump()["globals"];
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " " + c.key + "=" + c.value);
        // Each case starts from the whole file, so exactly one value is wrong at a time.
        write_text(file(), good);
        {
            IniFile f(hg.storage(), CUPDATA_FILE);
            f.write_string(c.section, c.key, c.value);
        }
        scr_ini_cup_load(hg.game());
        nlohmann::json now = hg.dump()["globals"];
        EXPECT_TRUE(now["cupdata_damaged"]);
        // Only the copy is changed here: the mark is the one difference allowed, and the rest must
        // equal the memory from before the read.
        now["cupdata_damaged"] = false;
        EXPECT_EQ(now, memory);
        EXPECT_FALSE(scr_cup_resumable(hg.game()));
    }
    // A whole file again: the cup can be resumed.
    write_text(file(), good);
    // The mark of the last damaged read must not outlive a good one.
    scr_ini_cup_load(hg.game());
    EXPECT_TRUE(scr_cup_resumable(hg.game()));
}

TEST_F(CupFile, AFileCutShortIsReadAsFarAsItGoesAndResumesNothing) {
    set_running_cup();
    scr_ini_cup_save(hg.game());
    const std::string whole = read_text(file());
    // The cut leaves Cup and contestants 0 to 4; contestants 5 to 7 and every CupInfo section are
    // gone.
    write_text(file(), whole.substr(0, whole.find("[Contestant5]")));
    // A name unlike the saved ones tells a row that was read from a row that kept its memory.
    for (CarRow& r : g().Car) r.name = "Memory";
    scr_ini_cup_load(hg.game());
    EXPECT_EQ(g().Car[4].name, "Driver 4");
    EXPECT_EQ(g().Car[5].name, "Memory");
    EXPECT_EQ(g().Running_Cup.nr, 6);
    EXPECT_FALSE(scr_cup_resumable(hg.game()));
}

TEST_F(CupFile, WithoutAFileNothingChangesAndMemoryDecides) {
    set_running_cup();
    const nlohmann::json memory = hg.dump()["globals"];
    scr_ini_cup_load(hg.game());
    EXPECT_EQ(hg.dump()["globals"], memory);
    EXPECT_TRUE(scr_cup_resumable(hg.game()));
    // The placeholders of game start are no cup to resume.
    g().Running_Cup.nr = 0;
    EXPECT_FALSE(scr_cup_resumable(hg.game()));
}

TEST_F(CupFile, AFailedWriteKeepsTheCupInMemory) {
    // An older cup state goes to disk first, so the file and memory differ when the next write
    // fails.
    scr_ini_cup_save(hg.game());
    const std::string old_text = read_text(file());
    set_running_cup();
    {
        UnwritableFolder lock(hg.storage_dir() / "data");
        if (!lock.works()) GTEST_SKIP() << "no way to make a folder unwritable here";
        scr_ini_cup_save(hg.game());
        EXPECT_EQ(read_text(file()), old_text);
        // Reading the old file now would bring back the older cup, so the read has to leave memory
        // alone.
        scr_ini_cup_load(hg.game());
        EXPECT_EQ(g().Running_Cup.nr, 6);
        EXPECT_EQ(g().Cup_active, 1);
    }
    // With the folder writable again, this call puts the cup into the file, as the value 6 read
    // back below shows.
    scr_ini_cup_load(hg.game());
    EXPECT_EQ(IniFile(hg.storage(), CUPDATA_FILE).read_real("Cup", "Nr", 0), 6);
    EXPECT_TRUE(scr_cup_resumable(hg.game()));
}

}  // namespace
}  // namespace sr::test
