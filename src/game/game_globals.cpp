#include "game/game_globals.hpp"

#include <nlohmann/json.hpp>

namespace sr {

namespace {

nlohmann::json color_json(Color c) {
    return nlohmann::json::array({c.r, c.g, c.b});
}

nlohmann::json car_table_json(const CarTable& t) {
    nlohmann::json rows = nlohmann::json::array();
    for (const CarFigures& c : t) {
        nlohmann::json row = nlohmann::json::array();
        for (int col = 0; col < CARSPEC_COLS; ++col) row.push_back(c.get(col));
        rows.push_back(std::move(row));
    }
    return rows;
}

template <class G>
auto& table_of(G& g, int car_class) {
    switch (car_class) {
        case BILSORT_STOCK:
            return g.N_Car;
        case BILSORT_FORMULA:
            return g.F_Car;
        default:
            return g.R_Car;
    }
}

}  // namespace

CarTable& GameGlobals::car_table(int car_class) {
    return table_of(*this, car_class);
}
const CarTable& GameGlobals::car_table(int car_class) const {
    return table_of(*this, car_class);
}

void GameGlobals::dump(nlohmann::json& out) const {
    out["x_size"] = x_size;
    out["y_size"] = y_size;
    out["PAUSE"] = PAUSE;
    out["partsystem"] = partsystem;
    out["workingpath"] = workingpath;
    out["filepath"] = filepath;
    out["track_ver"] = track_ver;
    out["selected_track"] = selected_track;
    out["ReturnRoom"] = ReturnRoom;
    out["Editor"] = Editor;
    out["prev_xview"] = prev_xview;
    out["prev_yview"] = prev_yview;
    out["BlurSpeed"] = BlurSpeed;
    out["BlurDir"] = BlurDir;

    out["graphic_level"] = graphic_level;
    out["sound_on"] = sound_on;
    out["show_controls"] = show_controls;
    out["blur_enabled"] = blur_enabled;
    out["invert_controls"] = invert_controls;
    out["accel_size"] = accel_size;
    out["Show_Rate"] = Show_Rate;

    out["Name"] = Name;
    out["Money"] = Money;
    out["Difficulty"] = Difficulty;
    out["Carsowned"] = Carsowned;
    out["unlocked_car"] = unlocked_car;
    out["unlocked_cup"] = unlocked_cup;
    out["unlocked_carcup"] = unlocked_carcup;
    out["bestplace_cup"] = bestplace_cup;
    out["bestdiff_cup"] = bestdiff_cup;
    out["R_Car"] = car_table_json(R_Car);
    out["N_Car"] = car_table_json(N_Car);
    out["F_Car"] = car_table_json(F_Car);

    out["antal_racers"] = antal_racers;
    out["antal_varv"] = antal_varv;
    out["gridspots"] = gridspots;
    out["grids"] = grids;
    out["bil_sort"] = bil_sort;
    out["bil_nr"] = bil_nr;
    out["shop_bil_sort2"] = shop_bil_sort2;
    out["list"] = list;

    out["cup_nr"] = cup_nr;
    out["Cup_active"] = Cup_active;
    out["Cup_difficulty"] = Cup_difficulty;
    nlohmann::json cup = nlohmann::json::array();
    for (const std::string& t : Running_Cup.track) cup.push_back(t);
    for (int s = RUNCUP_TRACKS; s < RUNCUP_SLOTS; ++s) cup.push_back(Running_Cup.get(s));
    out["Running_Cup"] = std::move(cup);
    out["Price_list"] = Price_list;
    out["Cup_info"] = Cup_info;

    out["C_name"] = C_name;
    nlohmann::json rows = nlohmann::json::array();
    for (const CarRow& r : Car) {
        nlohmann::json row = nlohmann::json::array({r.name});
        for (int col = CAR_COL_NAME + 1; col < CAR_COLS; ++col) row.push_back(r.get(col));
        rows.push_back(std::move(row));
    }
    out["Car"] = std::move(rows);

    out["Networktype"] = Networktype;
    out["Networkplay"] = Networkplay;
    out["create_Bserver"] = create_Bserver;
    out["NetDifficulty"] = NetDifficulty;
    out["MyarrayPos"] = MyarrayPos;
    out["all_finished"] = all_finished;
    out["global_start_tid"] = global_start_tid;
    out["start_steps"] = start_steps;

    out["popup_type"] = popup_type;
    out["popup_string"] = popup_string;
    out["popup_answer"] = popup_answer;
    out["popup_id"] = popup_id;

    out["c_text"] = color_json(c_text);
    out["c_bla"] = color_json(c_bla);
    out["c_mrkbla"] = color_json(c_mrkbla);
    out["c_mitbla"] = color_json(c_mitbla);

    out["ban_bild"] = ban_bild.get();
    out["ban_map"] = ban_map.get();

    out["savedata_unsaved"] = savedata_unsaved;
    out["cupdata_unsaved"] = cupdata_unsaved;
    out["cupdata_damaged"] = cupdata_damaged;
}

}  // namespace sr
