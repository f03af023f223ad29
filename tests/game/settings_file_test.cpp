// The settings file data\settings.ini as game start reads it: each key replaces its option, a
// missing or refused value keeps the default, and the launch counter is raised and written back.
#include <gtest/gtest.h>

#include "game/save_files.hpp"
#include "platform/ini_file.hpp"
#include "save_file_support.hpp"
#include "support/headless_game.hpp"

namespace sr::test {
namespace {

struct Options {
    int graphics, sound, controls, blur, inv, rate, accel;
};

TEST(SettingsFile, EachKeyInRangeReplacesItsDefault) {
    struct Case {
        const char* file;
        Options after;  // the options once game start has run
    } cases[] = {
        {"", {1, 1, 1, 1, 1, 1, 0}},
        {"Graphics=3\nSound=0\nControls=0\nBlur=0\nInvControls=0\nRateMe=41\nAccelSize=1\n",
         {3, 0, 0, 0, 0, 42, 1}},
        {"Graphics=2\n", {2, 1, 1, 1, 1, 1, 0}},
        {"RateMe=-1\n", {1, 1, 1, 1, 1, -1, 0}},
        // Refused: out of range, not whole, not a number.
        {"Graphics=0\nSound=2\nControls=-1\nBlur=0.5\nInvControls=yes\nAccelSize=7\n",
         {1, 1, 1, 1, 1, 1, 0}},
        {"Graphics=4\nRateMe=-2\n", {1, 1, 1, 1, 1, 1, 0}},
        {"RateMe=2.5\n", {1, 1, 1, 1, 1, 1, 0}},
        {"RateMe=1e12\n", {1, 1, 1, 1, 1, 1, 0}},
        {"RateMe=\n", {1, 1, 1, 1, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        HeadlessGame hg;
        write_text(hg.storage_dir() / "data" / "settings.ini",
                   std::string("[Settings]\n") + c.file);
        hg.start();
        const Globals& g = hg.g();
        const Options got{g.graphic_level,   g.sound_on,  g.show_controls, g.blur_enabled,
                          g.invert_controls, g.Show_Rate, g.accel_size};
        EXPECT_EQ(got.graphics, c.after.graphics);
        EXPECT_EQ(got.sound, c.after.sound);
        EXPECT_EQ(got.controls, c.after.controls);
        EXPECT_EQ(got.blur, c.after.blur);
        EXPECT_EQ(got.inv, c.after.inv);
        EXPECT_EQ(got.rate, c.after.rate);
        EXPECT_EQ(got.accel, c.after.accel);
        // The file now holds what the game holds.
        IniFile f(hg.storage(), SETTINGS_FILE);
        EXPECT_EQ(f.read_real("Settings", "Graphics", 0), c.after.graphics);
        EXPECT_EQ(f.read_real("Settings", "InvControls", 9), c.after.inv);
        EXPECT_EQ(f.read_real("Settings", "RateMe", 0), c.after.rate);
    }
}

}  // namespace
}  // namespace sr::test
