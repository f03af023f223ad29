#pragma once
// The three key-value files of the game in the folder data: the settings, the player's profile
// and the running cup. Each is written whole from the globals it mirrors and read back into
// them; a missing file or key leaves a global as it is.
#include <string_view>

namespace sr {

class GameBase;

inline constexpr std::string_view SETTINGS_FILE = "data\\settings.ini";
inline constexpr std::string_view SAVEDATA_FILE = "data\\savedata.ini";
inline constexpr std::string_view CUPDATA_FILE = "data\\cupdata.ini";

// Settings: the seven options, the launch counter among them.
void scr_ini_options_load(GameBase& game);
void scr_ini_options_save(GameBase& game);

// Profile: name, money, difficulty, owned cars, unlocks and best cup results. Reading marks
// every owned model in its car table. While the last write failed, a read keeps what memory
// holds and writes it again. Writing updates the file's keys in place, except the section of
// owned cars, which is written whole (a key memory does not hold goes), so what is saved reads
// back as what memory holds.
void scr_ini_data_load(GameBase& game);
void scr_ini_data_save(GameBase& game);

// Cup: the running cup, its eight contestants and their cup entries. Same rule for a failed
// write as the profile.
void scr_ini_cup_load(GameBase& game);
void scr_ini_cup_save(GameBase& game);

// Deletes the profile and cup files, gives the profile its first-launch values and writes both
// files afresh. The settings, the tracks, the driver table and the cup in memory stay.
void scr_reset_data(GameBase& game);

// Whether the cup in memory can be resumed: a cup is active, its number and race are in range,
// and the last read of the cup file found every value of the file in range. "Resume Cup" asks
// this before it loads the cup.
bool scr_cup_resumable(const GameBase& game);

}  // namespace sr
