// The profile file data\savedata.ini: its layout, the owned-car lists and their price marks, a
// round trip between two runs of the game, the profile reset, damaged files and failed writes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "game/save_files.hpp"
#include "platform/ini_file.hpp"
#include "save_file_support.hpp"
#include "support/headless_game.hpp"

namespace sr::test {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

// Each test gets a freshly started headless game, because GoogleTest builds a new fixture for
// every test. write_profile puts raw text on disk behind the game's back, while load and save go
// through the game's own routines. A test can therefore feed the reader a damaged file, or check
// the exact text that the writer leaves.
class ProfileFile : public HeadlessGameTest {
  protected:
    void SetUp() override { hg.start(); }
    fs::path file() const { return hg.storage_dir() / "data" / "savedata.ini"; }
    void write_profile(std::string_view text) { write_text(file(), text); }
    void load() { scr_ini_data_load(hg.game()); }
    void save() { scr_ini_data_save(hg.game()); }
    Globals& g() { return hg.g(); }
};

TEST_F(ProfileFile, OwnedCarsStopAtTheFirstGapAndMarkTheirModels) {
    // Memory already lists four rally cars; the file has two, then a gap, then one more.
    g().Carsowned[BILSORT_RALLY] = {3, 7, 11, 12};
    // The reader fills the list slot by slot and stops at the first missing number. Here rally0
    // and rally1 replace slots 0 and 1 with the values already there, rally2 is missing, and slots
    // 2 and 3 keep 11 and 12 from memory. The file never shortens a list.
    write_profile("[CarsOwned]\nrally0=3\nrally1=7\nrally3=9\nnascar0=15\n");
    load();
    EXPECT_THAT(g().Carsowned[BILSORT_RALLY], ElementsAre(3, 7, 11, 12));
    EXPECT_THAT(g().Carsowned[BILSORT_STOCK], ElementsAre(15));
    EXPECT_THAT(g().Carsowned[BILSORT_FORMULA], ElementsAre(CARSOWNED_NONE));
    EXPECT_EQ(g().R_Car[3].price, CARSPEC_OWNED);
    EXPECT_EQ(g().R_Car[7].price, CARSPEC_OWNED);
    EXPECT_EQ(g().R_Car[9].price, 150);  // beyond the gap: not read
    EXPECT_EQ(g().N_Car[15].price, CARSPEC_OWNED);
    EXPECT_EQ(g().N_Car[14].price, 580);

    // Reading again (every entry into the menu room) changes nothing.
    const nlohmann::json before = hg.dump()["globals"];
    load();
    EXPECT_EQ(hg.dump()["globals"], before);
}

TEST_F(ProfileFile, AFileWithoutOwnedCarsLeavesTheListsInMemory) {
    // A class with no entry at all is the same rule at slot 0: nothing is read, so {4, 2} stays.
    // The money from the same file is still taken.
    g().Carsowned[BILSORT_FORMULA] = {4, 2};
    write_profile("[Player]\nMoney=300\n");
    load();
    EXPECT_EQ(g().Money, 300);
    EXPECT_THAT(g().Carsowned[BILSORT_FORMULA], ElementsAre(4, 2));
    EXPECT_THAT(g().Carsowned[BILSORT_RALLY], ElementsAre(CARSOWNED_NONE));
}

// Models run from 0 to 15. An entry ends the list if it is outside that range, fractional, not a
// number or already listed, and later entries are ignored even when they are good. For example 4,
// 4, 6 gives {4}, and 2, 16, 5 gives {2}.
TEST_F(ProfileFile, AnOwnedCarThatIsNoFurtherModelEndsItsList) {
    struct Case {
        const char* entries;
        std::vector<int> rally;
    } cases[] = {
        {"rally0=2\nrally1=16\nrally2=5\n", {2}}, {"rally0=-1\nrally1=5\n", {CARSOWNED_NONE}},
        {"rally0=2.5\n", {CARSOWNED_NONE}},       {"rally0=fast\n", {CARSOWNED_NONE}},
        {"rally0=1e300\n", {CARSOWNED_NONE}},     {"rally0=4\nrally1=4\nrally2=6\n", {4}},
        {"rally0=0\nrally1=15\n", {0, 15}},       {"rally0=0\nrally2=5\n", {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        g().Carsowned[BILSORT_RALLY] = {CARSOWNED_NONE};
        // Each case must start without owned marks. A price marked by the case before would
        // otherwise be counted in the sum below.
        scr_setup_car(hg.game());
        write_profile(std::string("[CarsOwned]\n") + c.entries);
        load();
        EXPECT_EQ(g().Carsowned[BILSORT_RALLY], c.rally);
        int owned = 0;
        for (const CarFigures& s : g().R_Car) owned += s.price == CARSPEC_OWNED;
        // An empty list is stored as the single element CARSOWNED_NONE, so its size is 1 while it
        // owns 0 cars. Otherwise one price mark is expected for each entry, such as 2 for {0, 15}.
        EXPECT_EQ(owned, c.rally[0] == CARSOWNED_NONE ? 0 : static_cast<int>(c.rally.size()));

        // The player buys model 1 (or 3 when 1 is owned): the next launch owns exactly what
        // memory holds, nothing the damaged file had past the end of the list.
        std::vector<int>& rally = g().Carsowned[BILSORT_RALLY];
        const int bought = std::find(rally.begin(), rally.end(), 1) == rally.end() ? 1 : 3;
        // The marker for an empty list has to be replaced, not followed by the new car, since it
        // stands for no model.
        if (rally[0] == CARSOWNED_NONE)
            rally = {bought};
        else
            rally.push_back(bought);
        const std::vector<int> held = rally;
        save();
        // Memory is emptied first because a load keeps the slots that the file does not reach. For
        // the case 0, gap, 5 the list held is {0, 1}. If the save left the old rally2=5 in place,
        // the gap would now be closed and this load would return {0, 1, 5}.
        rally = {CARSOWNED_NONE};
        scr_setup_car(hg.game());
        load();
        EXPECT_EQ(g().Carsowned[BILSORT_RALLY], held);
    }
}

TEST_F(ProfileFile, IsWrittenInItsLayoutWithOwnedCarsNumberedFromZero) {
    g().Carsowned[BILSORT_RALLY] = {3, 7};
    g().Carsowned[BILSORT_FORMULA] = {2};
    save();
    IniLayout layout = read_layout(read_text(file()));
    // ElementsAre and the vector comparisons below check order as well as content, so moving a
    // section or key in the writer fails here. The stock list is empty and therefore has no nascar
    // key.
    EXPECT_THAT(layout.sections,
                ElementsAre("Player", "CarsOwned", "Unlocks", "Placings", "Difficulty"));
    EXPECT_THAT(layout.keys["Player"], ElementsAre("Name", "Money", "Difficulty"));
    EXPECT_THAT(layout.keys["CarsOwned"], ElementsAre("rally0", "rally1", "formula0"));
    std::vector<std::string> unlocks;
    for (int i = 0; i < 48; ++i) unlocks.push_back("car" + std::to_string(i));
    for (int i = 0; i < 12; ++i) unlocks.push_back("cup" + std::to_string(i));
    unlocks.push_back("cupsort");
    EXPECT_EQ(layout.keys["Unlocks"], unlocks);
    std::vector<std::string> cups;
    for (int i = 0; i < 12; ++i) cups.push_back("cup" + std::to_string(i));
    EXPECT_EQ(layout.keys["Placings"], cups);
    EXPECT_EQ(layout.keys["Difficulty"], cups);
    IniFile f(hg.storage(), SAVEDATA_FILE);
    EXPECT_EQ(f.read_real("CarsOwned", "rally1", 0), 7);
    EXPECT_EQ(f.read_real("Unlocks", "car6", 0), 1);
    // The fallback is 1 here and 0 on the line above, each the opposite of the expected value, so
    // a missing key cannot pass.
    EXPECT_EQ(f.read_real("Unlocks", "car7", 1), 0);
    EXPECT_EQ(f.read_real("Placings", "cup11", 0), BESTPLACE_NONE);
    EXPECT_EQ(f.read_real("Difficulty", "cup0", 0), BESTDIFF_NONE);
}

// A save updates the existing file instead of starting from an empty one. Only the name, which the
// game does write, is replaced by the value in memory.
TEST_F(ProfileFile, KeysTheGameDoesNotWriteSurviveARewrite) {
    write_profile("[Player]\nName=\"Old\"\nColour=blue\n[Extra]\nx=1\n");
    save();
    IniFile f(hg.storage(), SAVEDATA_FILE);
    EXPECT_EQ(f.read_string("Player", "Colour", ""), "blue");
    EXPECT_EQ(f.read_real("Extra", "x", 0), 1);
    EXPECT_EQ(f.read_string("Player", "Name", ""), "Player");
}

TEST(ProfileFileAcrossRuns, ComesBackExactlyInTheNextRun) {
    // The outer spaces, quotes, semicolon, equals sign, brackets, hash and backslash can all carry
    // meaning in an ini file, and the ë takes more than one byte in UTF-8. The name must come back
    // unchanged despite them.
    const std::string name = "  Zoë \"Fast\" ; = [pit] #1 \\ ";
    HeadlessGame first;
    first.run(1);
    Globals& a = first.g();
    a.Name = name;
    a.Money = 123457;
    a.Difficulty = DIFFICULTY_PRO;
    // The rally list is out of order on purpose and holds both the lowest and the highest model,
    // so sorting it or treating 0 as empty would show. The stock list covers the empty case.
    a.Carsowned = {std::vector<int>{3, 0, 15}, std::vector<int>{CARSOWNED_NONE},
                   std::vector<int>{9}};
    a.unlocked_car[20] = 1;
    a.unlocked_cup[11] = 1;
    a.unlocked_carcup = 2;
    a.bestplace_cup[4] = 1;
    a.bestdiff_cup[4] = DIFFICULTY_PRO;
    a.bestdiff_cup[5] = DIFFICULTY_HARD;
    scr_ini_data_save(first.game());

    HeadlessGameOptions o;
    // The second game opens the folder of the first while the first is still alive. That also
    // keeps the reference a valid for the comparisons below.
    o.storage = first.storage_dir();
    HeadlessGame second(o);
    second.run(1);  // the start-up timer reads the profile
    const Globals& b = second.g();
    EXPECT_EQ(b.Name, name);
    EXPECT_EQ(b.Money, 123457);
    // This is an exact comparison of doubles, so the text in the file must carry enough digits to
    // give back the same value.
    EXPECT_EQ(b.Difficulty, 0.1);
    EXPECT_EQ(b.Carsowned, a.Carsowned);
    EXPECT_EQ(b.unlocked_car, a.unlocked_car);
    EXPECT_EQ(b.unlocked_cup, a.unlocked_cup);
    EXPECT_EQ(b.unlocked_carcup, 2);
    EXPECT_EQ(b.bestplace_cup, a.bestplace_cup);
    EXPECT_EQ(b.bestdiff_cup[4], 0.1);
    EXPECT_EQ(b.bestdiff_cup, a.bestdiff_cup);
    // The file has no prices. These marks are rebuilt from the owned lists during the load.
    EXPECT_EQ(b.R_Car[0].price, CARSPEC_OWNED);
    EXPECT_EQ(b.R_Car[15].price, CARSPEC_OWNED);
    EXPECT_EQ(b.R_Car[1].price, 100);
    EXPECT_EQ(b.F_Car[9].price, CARSPEC_OWNED);
}

TEST_F(ProfileFile, ValuesOutOfRangeKeepWhatMemoryHolds) {
    struct Case {
        const char* line;
    } cases[] = {
        {"[Player]\nMoney=-5"},      {"[Player]\nMoney=1e300"},    {"[Player]\nMoney=lots"},
        {"[Player]\nMoney=10.5"},    {"[Player]\nDifficulty=2.5"}, {"[Player]\nDifficulty=0"},
        {"[Unlocks]\ncar7=2"},       {"[Unlocks]\ncup3=-1"},       {"[Unlocks]\ncupsort=3"},
        {"[Placings]\ncup0=0"},      {"[Placings]\ncup0=9"},       {"[Difficulty]\ncup0=6"},
        {"[Difficulty]\ncup11=nan"},
    };
    // One snapshot serves all cases, since none of them may change anything. The limits can be
    // read against the other tests: cupsort takes 2 but not 3, and a placing takes 1 and 8 but not
    // 0 or 9.
    const nlohmann::json before = hg.dump()["globals"];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        write_profile(std::string(c.line) + "\n");
        load();
        EXPECT_EQ(hg.dump()["globals"], before);
    }
}

TEST_F(ProfileFile, ATruncatedFileReadsAsFarAsItGoes) {
    g().Money = 4321;
    g().unlocked_car[40] = 1;
    save();
    const std::string whole = read_text(file());
    const auto cut = whole.find("car30");
    ASSERT_NE(cut, std::string::npos);
    // Four characters of "car30" remain, so the file ends in a bare "car3" without a value.
    write_profile(whole.substr(0, cut + 4));  // ends inside the key "car30"
    // Both values are changed after the save so that their source can be told apart: 4321 can come
    // only from the file, and 0 only from memory.
    g().Money = 1;
    g().unlocked_car[40] = 0;
    load();
    EXPECT_EQ(g().Money, 4321);          // before the cut
    EXPECT_EQ(g().unlocked_car[40], 0);  // after it: memory stays
}

TEST_F(ProfileFile, ResetLeavesTheFirstLaunchProfileAndTouchesNothingElse) {
    write_text(hg.storage_dir() / "tracks" / "mine.map", "1\n");
    const std::string settings = read_text(hg.storage_dir() / "data" / "settings.ini");
    g().Name = "Racer";
    g().Money = 9000;
    g().Difficulty = DIFFICULTY_HARD;
    g().Carsowned[BILSORT_RALLY] = {3, 5};
    // No load runs before the reset, so the owned marks are set by hand. The reset has to bring
    // back the list prices, 100 and 120.
    g().R_Car[3].price = g().R_Car[5].price = CARSPEC_OWNED;
    g().unlocked_car[30] = 1;
    g().unlocked_cup[5] = 1;
    g().unlocked_carcup = 1;
    g().bestplace_cup[2] = 1;
    g().bestdiff_cup[2] = DIFFICULTY_HARD;
    g().cup_nr = CUPNR_STOCK;
    g().Cup_active = 1;
    g().Car[2].name = "Kept";
    g().Cup_info[CUPINFO_POINTS][1] = 17;
    save();
    scr_ini_cup_save(hg.game());

    scr_reset_data(hg.game());

    EXPECT_EQ(g().Name, "Player");
    EXPECT_EQ(g().Money, 100);
    EXPECT_EQ(g().Difficulty, DIFFICULTY_MEDIUM);
    EXPECT_EQ(g().cup_nr, CUPNR_NONE);
    EXPECT_EQ(g().Cup_active, 0);
    EXPECT_EQ(g().R_Car[3].price, 100);
    EXPECT_EQ(g().R_Car[5].price, 120);
    for (const auto& owned : g().Carsowned) EXPECT_THAT(owned, ElementsAre(CARSOWNED_NONE));
    EXPECT_EQ(g().Car[2].name, "Kept");
    EXPECT_EQ(g().Cup_info[CUPINFO_POINTS][1], 17);

    IniLayout layout = read_layout(read_text(file()));
    // With all three lists empty there is no CarsOwned section, so the cars saved above are gone
    // from the file too.
    EXPECT_THAT(layout.sections, ElementsAre("Player", "Unlocks", "Placings", "Difficulty"));
    IniFile f(hg.storage(), SAVEDATA_FILE);
    for (int i = 0; i < 48; ++i)
        EXPECT_EQ(f.read_real("Unlocks", "car" + std::to_string(i), -9), i < 7 ? 1 : 0) << i;
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(f.read_real("Unlocks", "cup" + std::to_string(i), -9), i == 0 ? 1 : 0) << i;
        EXPECT_EQ(f.read_real("Placings", "cup" + std::to_string(i), -9), 8) << i;
        EXPECT_EQ(f.read_real("Difficulty", "cup" + std::to_string(i), -9), 5) << i;
    }
    EXPECT_EQ(f.read_real("Unlocks", "cupsort", -9), 0);
    EXPECT_EQ(f.read_string("Player", "Name", ""), "Player");
    // The cup file is marked inactive but not cleared: the contestant's name is still in it.
    EXPECT_EQ(IniFile(hg.storage(), CUPDATA_FILE).read_real("Cup", "Active", -9), 0);
    EXPECT_EQ(IniFile(hg.storage(), CUPDATA_FILE).read_string("Contestant2", "Name", ""), "Kept");
    EXPECT_EQ(read_text(hg.storage_dir() / "data" / "settings.ini"), settings);
    EXPECT_EQ(read_text(hg.storage_dir() / "tracks" / "mine.map"), "1\n");
}

TEST_F(ProfileFile, AResetWhoseDeleteFailsLeavesNoBoughtCarsInTheFile) {
    g().Carsowned[BILSORT_RALLY] = {3, 5};
    g().Carsowned[BILSORT_FORMULA] = {2};
    save();
    {
        // The folder stays locked only until the end of this block. The load after it needs a
        // folder that can be written again.
        UnwritableFolder lock(hg.storage_dir() / "data");
        if (!lock.works()) GTEST_SKIP() << "no way to make a folder unwritable here";
        scr_reset_data(hg.game());
        ASSERT_TRUE(fs::exists(file()));  // the delete failed, and so did the write
    }
    load();  // the next entry into the menu writes the reset profile over the old file
    EXPECT_THAT(read_layout(read_text(file())).sections,
                ElementsAre("Player", "Unlocks", "Placings", "Difficulty"));

    HeadlessGameOptions o;
    o.storage = hg.storage_dir();
    HeadlessGame next(o);
    next.run(1);  // the start-up timer reads the profile
    for (const auto& owned : next.g().Carsowned) EXPECT_THAT(owned, ElementsAre(CARSOWNED_NONE));
    EXPECT_EQ(next.g().R_Car[3].price, 100);
    EXPECT_EQ(next.g().F_Car[2].price, g().F_Car[2].price);
    // The line above only shows that both games agree. This one rules out that they agree on the
    // car being owned.
    EXPECT_NE(next.g().F_Car[2].price, CARSPEC_OWNED);
}

TEST_F(ProfileFile, AFailedWriteKeepsMemoryAndTheOldFile) {
    g().Money = 100;
    save();
    const std::string old_text = read_text(file());
    {
        UnwritableFolder lock(hg.storage_dir() / "data");
        if (!lock.works()) GTEST_SKIP() << "no way to make a folder unwritable here";
        g().Money = 500;
        save();
        EXPECT_EQ(read_text(file()), old_text);
        // The next entry into the menu reads the profile: memory stays the truth.
        load();
        // The old file still says 100, so an ordinary read here would undo the change to 500.
        EXPECT_EQ(g().Money, 500);
    }
    load();  // the folder takes writes again: this read writes memory out instead
    EXPECT_EQ(g().Money, 500);
    EXPECT_EQ(IniFile(hg.storage(), SAVEDATA_FILE).read_real("Player", "Money", 0), 500);
    EXPECT_FALSE(g().savedata_unsaved);
    // The value 7 is never saved. If the game still treated memory as unsaved, the load would keep
    // 7 and write it out; getting 500 back shows that reading is normal again.
    g().Money = 7;
    load();
    EXPECT_EQ(g().Money, 500);  // now an ordinary read again
}

}  // namespace
}  // namespace sr::test
