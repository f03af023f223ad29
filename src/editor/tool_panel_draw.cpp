// The tool panel, the minimap, the help overlay and the build-area lines as the editor draws them.
// Every control is drawn over its tap rectangle; a picture the catalogue lacks is replaced by a
// plain box with a label.
#include "editor/tool_panel_draw.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "editor/Track_maker.hpp"
#include "editor/editor_art.hpp"
#include "editor/help_pages.hpp"
#include "editor/scenery_tools.hpp"
#include "editor/tool_panel.hpp"
#include "engine/draw.hpp"
#include "engine/real.hpp"
#include "engine/runtime.hpp"
#include "game/game.hpp"
#include "track/obj_bitar.hpp"
#include "track/scenery_table.hpp"
#include "trackfile/minimap.hpp"

namespace sr {
namespace {

constexpr Color PANEL_DARK = rgb(34, 38, 48);
constexpr Color PANEL_BUTTON = rgb(62, 70, 88);
constexpr Color PANEL_ACTIVE = rgb(48, 160, 72);
constexpr Color PANEL_NEUTRAL = rgb(214, 214, 214);
constexpr std::array<Color, 3> TAB_COLOURS{rgb(50, 100, 210), rgb(40, 150, 60), rgb(200, 50, 50)};
constexpr Color MINIMAP_FILL = rgb(40, 80, 230);
constexpr double MINIMAP_ALPHA = 0.3;
constexpr Color BUILD_LINE = C_RED;
constexpr double UNAVAILABLE_ALPHA = 0.5;

constexpr std::array<std::string_view, 4> KERB_LABELS{"No kerbs", "Kerbs: one", "Kerbs: other",
                                                      "Kerbs: both"};
constexpr std::array<std::string_view, 3> TRACK_TAB_LABELS{"Straights", "Turns", "Special"};
constexpr std::array<std::string_view, 3> SCENERY_TAB_LABELS{"Walls", "Trees", "Signs"};

// A stand-in label of a track palette slot.
std::string_view piece_slot_label(int code) {
    switch (code) {
        case PIECE_RAK1:
            return "1";
        case PIECE_RAK2:
            return "2";
        case PIECE_RAK3:
            return "3";
        case PIECE_RAK4:
            return "4";
        case PIECE_RAK5:
            return "5";
        case PALETTE_FILLER:
            return "Fit";
        case PIECE_TURN1:
            return "U";
        case PIECE_TURN2:
            return "96";
        case PIECE_TURN3:
            return "160";
        case PIECE_TURN4:
            return "224";
        case PIECE_TURN5:
            return "288";
        case PIECE_TURN6:
            return "352";
        case PIECE_SWITCH1:
            return "X";
        case PIECE_SWITCH2:
            return "J";
        case PIECE_SWITCH3:
            return "JJ";
        case PIECE_GRID2:
            return "Grid";
        default:
            return "";
    }
}

// The picture of the piece a slot lays (the straight for the filler).
std::string_view piece_slot_sprite(int code) {
    switch (code) {
        case PIECE_RAK1:
            return "spr_rak1";
        case PIECE_RAK2:
            return "spr_rak2";
        case PIECE_RAK3:
            return "spr_rak3";
        case PIECE_RAK4:
            return "spr_rak4";
        case PIECE_RAK5:
            return "spr_rak5";
        case PALETTE_FILLER:
            return "spr_rakhalv";
        case PIECE_TURN1:
            return "spr_turn1";
        case PIECE_TURN2:
            return "spr_turn2";
        case PIECE_TURN3:
            return "spr_turn3";
        case PIECE_TURN4:
            return "spr_turn4";
        case PIECE_TURN5:
            return "spr_turn5";
        case PIECE_TURN6:
            return "spr_turn6";
        case PIECE_SWITCH1:
            return "spr_switch1";
        case PIECE_SWITCH2:
            return "spr_switch2";
        case PIECE_SWITCH3:
            return "spr_switch3";
        case PIECE_GRID2:
            return "spr_grid2";
        default:
            return "";
    }
}

int piece_slot_frame(int tab, int slot, int code) {
    if (code == PALETTE_FILLER) return 5;
    return (tab == 1 ? 0 : tab == 2 ? PALETTE_FRAME_TAB2 : PALETTE_FRAME_TAB3) + slot - 1;
}

// A picture, or its stand-in box, over a screen rectangle.
void picture_or_box(Track_maker& tm, std::string_view sprite, int frame, const PanelRect& r,
                    Color fill, std::string_view label, double alpha = 1) {
    Draw& d = tm.draw();
    const SpriteId s = editor_sprite(tm, sprite);
    if (s != NO_SPRITE) {
        d.sprite_ext(s, frame, r.x1, r.y1, 1, 1, 0, C_WHITE, alpha);
        return;
    }
    draw_plain_box(d, r.x1, r.y1, r.x2, r.y2, fill, label, alpha);
}

// A world picture shrunk into a palette slot.
void sprite_in_slot(Draw& d, SpriteId s, int frame, const PanelRect& r, double alpha,
                    double angle = 0) {
    const SpriteInfo* info = d.assets().sprite_info(s);
    if (!info || info->width <= 0 || info->height <= 0) return;
    const double side = std::min(r.x2 - r.x1, r.y2 - r.y1) - 4;
    const double k = side / std::max(info->width, info->height);
    const double cx = (r.x1 + r.x2) / 2, cy = (r.y1 + r.y2) / 2;
    // The picture's centre on the slot's centre, whatever its origin.
    const double ox = (info->width / 2.0 - info->xorig) * k,
                 oy = (info->height / 2.0 - info->yorig) * k;
    d.sprite_ext(s, frame, cx - ox, cy - oy, k, k, angle, C_WHITE, alpha);
}

const PanelRect& rect_of(PanelControl c) {
    for (const PanelButton& b : PANEL_BUTTON_MAP)
        if (b.control == c) return b.rect;
    return PANEL_BUTTON_MAP[0].rect;
}

void draw_bottom_bar(Track_maker& tm) {
    Draw& d = tm.draw();
    d.set_font("fnt_sans");
    picture_or_box(tm, SPR_PANEL_BAR, 0, {0, 450, 800, 480}, PANEL_DARK, "");
    picture_or_box(tm, SPR_PANEL_BUTTONS, 0, rect_of(PanelControl::Help), PANEL_BUTTON, "Help");
    picture_or_box(tm, SPR_PANEL_BUTTONS, 1, rect_of(PanelControl::Load), PANEL_BUTTON, "Load");
    picture_or_box(tm, SPR_PANEL_BUTTONS, 2, rect_of(PanelControl::Save), PANEL_BUTTON, "Save");
    const bool done = tm.course_done == 1;
    picture_or_box(tm, SPR_PANEL_TEST, done ? 1 : 0, rect_of(PanelControl::TestDrive),
                   done ? PANEL_ACTIVE : PANEL_BUTTON, "Test", done ? 1 : UNAVAILABLE_ALPHA);
    const auto& labels = tm.Mode == EDIT_MODE_OBJECTS ? SCENERY_TAB_LABELS : TRACK_TAB_LABELS;
    const std::array<PanelControl, 3> tabs{PanelControl::Tab1, PanelControl::Tab2,
                                           PanelControl::Tab3};
    for (int t = 1; t <= 3; ++t) {
        const std::size_t i = static_cast<std::size_t>(t - 1);
        const bool chosen = tm.Tmenu == t;
        picture_or_box(tm, SPR_PANEL_TABS, chosen ? 0 : t, rect_of(tabs[i]),
                       chosen ? PANEL_NEUTRAL : TAB_COLOURS[i], labels[i]);
    }
}

void draw_top_controls(Track_maker& tm) {
    Draw& d = tm.draw();
    const bool track = tm.Mode == EDIT_MODE_TRACK;
    picture_or_box(tm, SPR_PANEL_MODETABS, track ? 1 : 0, rect_of(PanelControl::TrackTab),
                   track ? PANEL_ACTIVE : PANEL_BUTTON, "Track");
    picture_or_box(tm, SPR_PANEL_MODETABS, track ? 2 : 3, rect_of(PanelControl::SceneryTab),
                   track ? PANEL_BUTTON : PANEL_ACTIVE, "Scenery");
    picture_or_box(tm, SPR_PANEL_ZOOM, 0, rect_of(PanelControl::Wider), PANEL_BUTTON, "-");
    picture_or_box(tm, SPR_PANEL_ZOOM, 1, rect_of(PanelControl::Closer), PANEL_BUTTON, "+");
    d.set_font("fnt_small");
    d.halign = HAlign::Center;
    d.valign = VAlign::Middle;
    d.color = C_WHITE;
    d.text(400, 20, "Zoom " + std::to_string(tm.zoom_level + 1));
    picture_or_box(tm, SPR_PANEL_REMOVE, track ? 0 : 1, rect_of(PanelControl::Remove),
                   tm.natur == NATUR_DELETE && !track ? PANEL_ACTIVE : PANEL_BUTTON,
                   track ? "Del" : "X");
    d.reset_pen();
}

void draw_track_palette(Track_maker& tm, int tab) {
    Draw& d = tm.draw();
    const auto& row = TRACK_PALETTE[static_cast<std::size_t>(tab - 1)];
    const SpriteId icons = editor_sprite(tm, SPR_PALETTE_PIECES);
    for (int slot = 1; slot <= PALETTE_SLOTS; ++slot) {
        const int code = row[static_cast<std::size_t>(slot - 1)];
        if (code == 0) continue;
        const PanelRect r = palette_slot(slot, false);
        const bool available = piece_slot_available(tm, code);
        const double alpha = available ? 1 : UNAVAILABLE_ALPHA;
        if (icons != NO_SPRITE) {
            const int frame = code == PALETTE_FILLER && !available
                                  ? PALETTE_FRAME_NO_FILLER
                                  : piece_slot_frame(tab, slot, code);
            d.sprite_ext(icons, frame, r.x1, r.y1, 1, 1, 0, C_WHITE, alpha);
            continue;
        }
        draw_plain_box(d, r.x1, r.y1, r.x2, r.y2, PANEL_BUTTON, "", alpha);
        // The piece's own picture, shrunk into the slot, under its label.
        const std::string_view sprite = piece_slot_sprite(code);
        if (!sprite.empty()) sprite_in_slot(d, d.sprite_id(sprite), 0, r, 0.8 * alpha);
        d.alpha = alpha;
        d.color = C_WHITE;
        d.halign = HAlign::Center;
        d.valign = VAlign::Bottom;
        d.text((r.x1 + r.x2) / 2, r.y2, piece_slot_label(code));
        d.reset_pen();
        d.set_font("fnt_small");
        if (code == PALETTE_FILLER && !available) {
            d.color = C_RED;
            d.line(r.x1 + 4, r.y1 + 4, r.x2 - 4, r.y2 - 4, 3);
            d.reset_pen();
        }
    }
}

// The picture of the object a scenery tool makes, as the object shows it.
void scenery_picture(Track_maker& tm, int code, const PanelRect& r, double angle) {
    Draw& d = tm.draw();
    const SceneryInfo* info = scenery_info(scenery_tool_kind(code));
    if (!info) return;
    int frame = info->frame;
    if (info->frame_rule == PlacedFrame::TyreWall) {
        // Tyre walls carry their rotation in the frame and are shown unturned.
        frame = static_cast<int>(angle / 45) + 8 * (std::clamp(code, 1, 4) - 1);
        angle = 0;
    } else if (info->frame_rule == PlacedFrame::Fence) {
        frame = static_cast<int>(angle / 45);
    }
    if (!info->turns) angle = 0;
    sprite_in_slot(d, d.sprite_id(info->sprite), frame, r, 1, angle);
}

void draw_scenery_palette(Track_maker& tm, int tab) {
    Draw& d = tm.draw();
    const SpriteId icons = editor_sprite(tm, SPR_PALETTE_SCENERY);
    const std::size_t t = static_cast<std::size_t>(tab - 1);
    for (bool upper : {false, true}) {
        const auto& row = upper ? SCENERY_PALETTE_UPPER[t] : SCENERY_PALETTE_LOWER[t];
        for (int slot = 1; slot <= PALETTE_SLOTS; ++slot) {
            const int code = row[static_cast<std::size_t>(slot - 1)];
            if (code == 0) continue;
            const PanelRect r = palette_slot(slot, upper);
            const Color fill = tm.natur == code ? PANEL_ACTIVE : PANEL_BUTTON;
            if (icons != NO_SPRITE) {
                d.sprite_ext(icons, code, r.x1, r.y1, 1, 1, 0, C_WHITE, 1);
                continue;
            }
            draw_plain_box(d, r.x1, r.y1, r.x2, r.y2, fill, "");
            scenery_picture(tm, code, r, 0);
        }
    }
}

void draw_palette(Track_maker& tm) {
    Draw& d = tm.draw();
    const bool scenery = tm.Mode == EDIT_MODE_OBJECTS;
    const int tab = std::clamp(tm.Tmenu, 1, 3);
    const SpriteId back = editor_sprite(tm, SPR_PANEL_PALETTE);
    if (back != NO_SPRITE)
        d.sprite(back, scenery ? 1 : 0, 490, 370);
    else
        draw_plain_box(d, 490, scenery ? 370 : 410, 800, 450, PANEL_DARK, "", 0.85);
    d.set_font("fnt_small");
    if (scenery)
        draw_scenery_palette(tm, tab);
    else
        draw_track_palette(tm, tab);
    d.reset_pen();
}

void draw_track_controls(Track_maker& tm) {
    Draw& d = tm.draw();
    const Globals& g = tm.g();
    d.set_font("fnt_sans");
    picture_or_box(tm, SPR_PANEL_LANE, 0, rect_of(PanelControl::LaneUp), PANEL_BUTTON, "^");
    picture_or_box(tm, SPR_PANEL_LANE, 1, rect_of(PanelControl::LaneDown), PANEL_BUTTON, "v");
    d.set_font("fnt_sansbig");
    d.halign = HAlign::Center;
    d.valign = VAlign::Middle;
    d.color = C_WHITE;
    d.text(90, 240, std::to_string(g.lane + 1));
    d.set_font("fnt_small");
    d.text(90, 170, "Lane");
    const int kerbs =
        std::clamp(g.kerbs, static_cast<int>(KERBS_NONE), static_cast<int>(KERBS_BOTH));
    const PanelRect& k = rect_of(PanelControl::Kerbs);
    picture_or_box(tm, SPR_PANEL_KERBS, kerbs, k, PANEL_BUTTON, "");
    d.halign = HAlign::Center;
    d.valign = VAlign::Middle;
    d.color = C_WHITE;
    d.text((k.x1 + k.x2) / 2, (k.y1 + k.y2) / 2, KERB_LABELS[static_cast<std::size_t>(kerbs)]);
    if (tm.Tmenu == 2) {
        const PanelRect& r = rect_of(PanelControl::Rail);
        picture_or_box(tm, SPR_PANEL_RAIL, g.rail == 1 ? 1 : 0, r,
                       g.rail == 1 ? PANEL_ACTIVE : PANEL_BUTTON, "");
        d.halign = HAlign::Center;
        d.valign = VAlign::Middle;
        d.color = C_WHITE;
        d.text((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2, "Rail");
    }
    d.reset_pen();
}

void draw_scenery_controls(Track_maker& tm) {
    Draw& d = tm.draw();
    const Globals& g = tm.g();
    d.set_font("fnt_small");
    const PanelRect& snap = rect_of(PanelControl::Snap);
    const PanelRect& top = rect_of(PanelControl::OnTop);
    picture_or_box(tm, SPR_PANEL_TOGGLES, g.build_grid == 1 ? 1 : 0, snap,
                   g.build_grid == 1 ? PANEL_ACTIVE : PANEL_BUTTON, "Snap");
    picture_or_box(tm, SPR_PANEL_TOGGLES, g.build_over == 1 ? 3 : 2, top,
                   g.build_over == 1 ? PANEL_ACTIVE : PANEL_BUTTON, "Top");
    d.halign = HAlign::Left;
    d.valign = VAlign::Middle;
    d.color = C_WHITE;
    d.text(snap.x2 + 4, (snap.y1 + snap.y2) / 2, g.build_grid == 1 ? "on" : "off");
    d.text(top.x2 + 4, (top.y1 + top.y2) / 2, g.build_over == 1 ? "on" : "off");

    // The right panel: the chosen tool's object turned as it will stand, the rotate button with
    // its symbol turned the same way, and the clear button.
    const PanelRect& rot = rect_of(PanelControl::Rotate);
    draw_plain_box(d, rot.x1, rot.y1, rot.x2, rot.y2, PANEL_DARK, "", 0.85);
    const PanelRect preview{rot.x1 + 36, rot.y1 + 4, rot.x1 + 72, rot.y1 + 40};
    if (tm.natur > 0) {
        scenery_picture(tm, tm.natur, preview, g.rotate);
    } else if (tm.natur == NATUR_DELETE) {
        const SpriteId del = editor_sprite(tm, SPR_PANEL_DELETE);
        if (del != NO_SPRITE) {
            d.sprite(del, 0, (preview.x1 + preview.x2) / 2, (preview.y1 + preview.y2) / 2);
        } else {
            d.color = C_RED;
            d.line(preview.x1, preview.y1, preview.x2, preview.y2, 4);
            d.line(preview.x1, preview.y2, preview.x2, preview.y1, 4);
        }
    }
    const double cx = (rot.x1 + rot.x2) / 2, cy = rot.y1 + 64;
    const SpriteId sym = editor_sprite(tm, SPR_PANEL_ROTATE);
    if (sym != NO_SPRITE) {
        d.sprite_ext(sym, 0, cx, cy, 1, 1, g.rotate, C_WHITE, 1);
    } else {
        d.color = C_WHITE;
        d.circle(cx, cy, 14, true);
        d.line(cx, cy, cx + lengthdir_x(18, g.rotate), cy + lengthdir_y(18, g.rotate), 3);
    }
    d.color = C_WHITE;
    d.halign = HAlign::Center;
    d.valign = VAlign::Middle;
    picture_or_box(tm, SPR_PANEL_CLEAR, 0, rect_of(PanelControl::Clear), PANEL_BUTTON, "Clear");
    d.reset_pen();
}

}  // namespace

void draw_build_lines(Track_maker& tm) {
    const View& v = tm.rt().view();
    const RoomDef& room = tm.world().room();
    Draw& d = tm.draw();
    d.color = BUILD_LINE;
    d.alpha = 1;
    const double left = BUILD_MARGIN_X, right = room.width - BUILD_MARGIN_X;
    const double top = BUILD_MARGIN_Y, bottom = room.height - BUILD_MARGIN_Y;
    const double width = 2 * v.w / EDITOR_SCREEN_W;
    if (v.x <= left) d.line(left, v.y, left, v.y + v.h, width);
    if (v.x + v.w >= right) d.line(right, v.y, right, v.y + v.h, width);
    if (v.y <= top) d.line(v.x, top, v.x + v.w, top, width);
    if (v.y + v.h >= bottom) d.line(v.x, bottom, v.x + v.w, bottom, width);
    d.reset_pen();
}

void draw_tool_panel(Track_maker& tm) {
    draw_palette(tm);
    draw_bottom_bar(tm);
    draw_top_controls(tm);
    if (tm.Mode == EDIT_MODE_TRACK)
        draw_track_controls(tm);
    else
        draw_scenery_controls(tm);
}

void draw_editor_minimap(Track_maker& tm) {
    Draw& d = tm.draw();
    const RoomDef& room = tm.world().room();
    const double x0 = EDITOR_SCREEN_W - tm.map_w;
    d.color = MINIMAP_FILL;
    d.alpha = MINIMAP_ALPHA;
    d.rect(x0, 0, EDITOR_SCREEN_W, tm.map_h);
    d.alpha = 1;
    const SpriteId frame = editor_sprite(tm, SPR_MINIMAP_FRAME);
    if (frame != NO_SPRITE) {
        d.sprite(frame, 0, x0, 0);
    } else {
        d.color = C_WHITE;
        d.rect(x0, 0, EDITOR_SCREEN_W - 1, tm.map_h, true);
    }
    const double kx = tm.map_w / room.width, ky = tm.map_h / room.height;
    for (const obj_bitar& p : tm.world().each<obj_bitar>()) {
        const MinimapPicture pic = minimap_picture(p.index);
        const double f = pic.frame == MINIMAP_OWN_FRAME ? p.image_index : pic.frame;
        d.sprite_ext(d.sprite_id(pic.sprite), f, x0 + p.x * kx, p.y * ky, p.image_xscale * tm.xs,
                     p.image_yscale * tm.ys, p.image_angle, C_WHITE, 1);
    }
    // Where the view stands.
    const View& v = tm.rt().view();
    d.color = C_YELLOW;
    d.rect(x0 + v.x * kx, v.y * ky, x0 + (v.x + v.w) * kx, (v.y + v.h) * ky, true);
    d.reset_pen();
}

void draw_help_overlay(Track_maker& tm) {
    Draw& d = tm.draw();
    d.color = C_BLACK;
    d.alpha = 0.5;
    d.rect(0, 0, EDITOR_SCREEN_W, EDITOR_SCREEN_H);
    d.alpha = 1;
    const double cx = EDITOR_SCREEN_W / 2, cy = EDITOR_SCREEN_H / 2;
    const SpriteId box = editor_sprite(tm, SPR_HELP_BOX);
    if (box != NO_SPRITE)
        d.sprite(box, 0, cx, cy);
    else
        draw_plain_box(d, cx - 250, cy - 150, cx + 250, cy + 150, PANEL_DARK, "", 0.95);
    const int page = std::clamp(tm.help_page, 0, HELP_PAGES - 1);
    const HelpPage& p = help_pages()[static_cast<std::size_t>(page)];
    // The title tab at the top left of the box.
    d.set_font("fnt_sans");
    draw_plain_box(d, cx - 250, cy - 180, cx - 30, cy - 150, PANEL_ACTIVE, p.title);
    const SpriteId pictures = editor_sprite(tm, SPR_HELP_IMAGES);
    if (pictures != NO_SPRITE) d.sprite(pictures, page, cx, cy - 75);
    d.set_font("fnt_small");
    d.color = C_WHITE;
    d.halign = HAlign::Center;
    d.valign = VAlign::Top;
    std::istringstream lines{std::string(p.text)};
    double y = pictures != NO_SPRITE ? cy - 10 : cy - 110;
    for (std::string line; std::getline(lines, line); y += 20) d.text(cx, y, line);
    d.valign = VAlign::Middle;
    d.text(cx, cy + 125, std::to_string(page + 1) + "/" + std::to_string(HELP_PAGES));
    const SpriteId buttons = editor_sprite(tm, SPR_HELP_BUTTONS);
    for (bool next : {false, true}) {
        const PanelRect& r = next ? HELP_NEXT : HELP_PREVIOUS;
        const bool works = next ? page < HELP_PAGES - 1 : page > 0;
        const double alpha = works ? 1 : UNAVAILABLE_ALPHA;
        if (buttons != NO_SPRITE)
            d.sprite_ext(buttons, next ? 1 : 0, r.x1, r.y1, 1, 1, 0, C_WHITE, alpha);
        else
            draw_plain_box(d, r.x1, r.y1, r.x2, r.y2, PANEL_BUTTON, next ? "Next" : "Back", alpha);
    }
    d.reset_pen();
}

}  // namespace sr
