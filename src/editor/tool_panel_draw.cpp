// The tool panel, the minimap, the help overlay and the build-area lines as the editor draws them.
// Every control is drawn over its tap rectangle (the pictures of editor_art.hpp).
#include "editor/tool_panel_draw.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "editor/Track_maker.hpp"
#include "editor/editor_art.hpp"
#include "editor/editor_game.hpp"
#include "editor/help_pages.hpp"
#include "editor/scenery_tools.hpp"
#include "editor/tool_panel.hpp"
#include "engine/draw.hpp"
#include "engine/real.hpp"
#include "engine/runtime.hpp"
#include "track/obj_bitar.hpp"
#include "track/scenery_table.hpp"
#include "trackfile/minimap.hpp"

namespace sr {
namespace {

constexpr Color MINIMAP_FILL = rgb(40, 80, 230);
constexpr double MINIMAP_ALPHA = 0.3;
constexpr Color BUILD_LINE = C_RED;
constexpr double UNAVAILABLE_ALPHA = 0.5;
constexpr double PREVIEW_SIZE = 32;                 // the scenery preview's box
constexpr double PREVIEW_X = 747, PREVIEW_Y = 193;  // its centre, in the rotate button's well
constexpr double ROTATE_SYMBOL_X = 747, ROTATE_SYMBOL_Y = 231;
// The zoom label's centre: the middle of the 80 px gap between the Wider button, which ends at x
// 360, and the Closer button, which starts at 440.
constexpr double ZOOM_LABEL_X = 400, ZOOM_LABEL_Y = 18;
// The help overlay (the box's picture holds its title tab).
constexpr double HELP_BOX_X = 150, HELP_BOX_Y = 90;
constexpr double HELP_TITLE_X = 190, HELP_TITLE_Y = 106;
// x 400 is the middle of the 800 px screen and midway between the two page buttons; the help lines
// and the page counter are centred on it too. The counter's y, 365, is the buttons' mid-height
// (345 to 385).
constexpr double HELP_PICTURE_X = 400, HELP_PICTURE_Y = 190;
constexpr double HELP_TEXT_Y = 268, HELP_LINE_STEP = 17, HELP_COUNTER_Y = 365;
// The centre of the gap between the lane arrows: they span x 70 to 110, and the gap runs from y
// 220 to 260.
constexpr double LANE_NUMBER_X = 90, LANE_NUMBER_Y = 240;
constexpr double PANEL_LEFT_X = 0, PANEL_LEFT_Y = 170;
constexpr double PANEL_RIGHT_X = 695, PANEL_RIGHT_Y = 165;
constexpr double TRAY_X = 490;

// Linear search of the button map. The reference points into that constexpr array, so it stays
// valid. A control without a row there would get the first row, and its picture would land on the
// Help button.
const PanelRect& rect_of(PanelControl c) {
    for (const PanelButton& b : PANEL_BUTTON_MAP)
        if (b.control == c) return b.rect;
    return PANEL_BUTTON_MAP[0].rect;
}

// A panel picture with its top-left corner on the top-left of its control's rectangle.
void at_control(Draw& d, std::string_view sprite, int frame, PanelControl c, double alpha = 1) {
    const PanelRect& r = rect_of(c);
    d.sprite_ext(d.sprite_id(sprite), frame, r.x1, r.y1, 1, 1, 0, C_WHITE, alpha);
}

// The pieces whose palette icon draw_track_palette flips with the chosen turn direction; the other
// icons look the same for both.
bool is_turn(int code) {
    return code == PIECE_TURN1 || code == PIECE_TURN2 || code == PIECE_TURN3 ||
           code == PIECE_TURN4 || code == PIECE_TURN5 || code == PIECE_TURN6;
}

void draw_bottom_bar(Track_maker& tm) {
    Draw& d = tm.draw();
    d.sprite(d.sprite_id(SPR_EDITOR_BAR), 0, 0, 450);
    at_control(d, SPR_EDITOR_BARBUTTON, BARBUTTON_HELP, PanelControl::Help);
    at_control(d, SPR_EDITOR_BARBUTTON, BARBUTTON_LOAD, PanelControl::Load);
    at_control(d, SPR_EDITOR_BARBUTTON, BARBUTTON_SAVE, PanelControl::Save);
    at_control(d, SPR_EDITOR_TEST, tm.course_done == 1 ? 1 : 0, PanelControl::TestDrive);
    const bool scenery = tm.Mode == EDIT_MODE_OBJECTS;
    const std::array<PanelControl, 3> tabs{PanelControl::Tab1, PanelControl::Tab2,
                                           PanelControl::Tab3};
    const SpriteId icon = d.sprite_id(SPR_EDITOR_TAB_ICON);
    // t counts from 1 like Tmenu, hence the t - 1 for the array. An unchosen tab shows frame t,
    // the chosen one TAB_CHOSEN. Icon frames 0 to 2 are for track mode and 3 to 5 for scenery, so
    // tab 2 in scenery mode shows icon 4.
    for (int t = 1; t <= 3; ++t) {
        const PanelControl c = tabs[static_cast<std::size_t>(t - 1)];
        at_control(d, SPR_EDITOR_TAB, tm.Tmenu == t ? TAB_CHOSEN : t, c);
        // 49 is half of the 98 px that tabs 1 and 2 span. Tab 3's rectangle is only 94 px wide
        // because it ends at the screen edge, so the icon is placed from x1 and not from the
        // rectangle's middle.
        const PanelRect& r = rect_of(c);
        // The tab's icon on the centre of the tab's picture.
        d.sprite(icon, (t - 1) + (scenery ? 3 : 0), r.x1 + 49, (r.y1 + r.y2) / 2);
    }
}

void draw_top_controls(Track_maker& tm) {
    Draw& d = tm.draw();
    const bool track = tm.Mode == EDIT_MODE_TRACK;
    at_control(d, SPR_EDITOR_MODE_TRACK, track ? 1 : 0, PanelControl::TrackTab);
    at_control(d, SPR_EDITOR_MODE_SCENERY, track ? 0 : 1, PanelControl::SceneryTab);
    at_control(d, SPR_EDITOR_ZOOM, ZOOM_WIDER, PanelControl::Wider);
    at_control(d, SPR_EDITOR_ZOOM, ZOOM_CLOSER, PanelControl::Closer);
    d.sprite(d.sprite_id(SPR_EDITOR_ZOOM_LABEL), 0, rect_of(PanelControl::Wider).x2, 0);
    d.set_font("fnt_small");
    d.halign = HAlign::Center;
    d.valign = VAlign::Middle;
    d.color = C_WHITE;
    // Zoom levels count from 0, the label from 1: level 0 reads "Zoom 1".
    d.text(ZOOM_LABEL_X, ZOOM_LABEL_Y, "Zoom " + std::to_string(tm.zoom_level() + 1));
    // Track mode ignores natur, so a delete tool left chosen in scenery mode does not change the
    // button's look there.
    const int remove = track                      ? REMOVE_PIECE
                       : tm.natur == NATUR_DELETE ? REMOVE_DELETE_CHOSEN
                                                  : REMOVE_DELETE_TOOL;
    at_control(d, SPR_EDITOR_REMOVE, remove, PanelControl::Remove);
    d.reset_pen();
}

// The tray starts 10 px left of slot 1 (x 500) and takes its y from that slot, so it follows the
// row if the palette is moved.
void draw_tray(Draw& d, bool upper) {
    d.sprite(d.sprite_id(SPR_EDITOR_TRAY), 0, TRAY_X, palette_slot(1, upper).y1);
}

// tab must be 1 to 3, as it indexes the palette unchecked; draw_palette clamps it before the call.
// The same holds for draw_scenery_palette.
void draw_track_palette(Track_maker& tm, int tab) {
    Draw& d = tm.draw();
    draw_tray(d, false);
    const auto& row = TRACK_PALETTE[static_cast<std::size_t>(tab - 1)];
    const SpriteId slot_pic = d.sprite_id(SPR_EDITOR_SLOT);
    const SpriteId icons = d.sprite_id(SPR_EDITOR_PIECES);
    // Used below as the vertical scale: -1 turns a turn piece's icon upside down, which makes a
    // right-hand bend a left-hand one.
    const double mirror = tm.g().lr == "l" ? -1 : 1;
    for (int slot = 1; slot <= PALETTE_SLOTS; ++slot) {
        const int code = row[static_cast<std::size_t>(slot - 1)];
        // An empty slot draws nothing but keeps its place, so the later slots stay over their tap
        // rectangles.
        if (code == 0) continue;
        const PanelRect r = palette_slot(slot, false);
        d.sprite(slot_pic, 0, r.x1, r.y1);
        const bool available = piece_slot_available(tm, code);
        int frame = piece_icon_frame(tab, slot);
        double alpha = available ? 1 : UNAVAILABLE_ALPHA;
        // The filler has a picture of its own for the unavailable state, shown at full strength;
        // other pieces are merely dimmed to half.
        if (code == PALETTE_FILLER && !available) {
            frame = PIECE_ICON_FILLER_OFF;
            alpha = 1;
        }
        d.sprite_ext(icons, frame, r.x1 + PALETTE_SLOT_W / 2, r.y1 + PALETTE_SLOT_W / 2, 1,
                     is_turn(code) ? mirror : 1, 0, C_WHITE, alpha);
    }
}

void draw_scenery_palette(Track_maker& tm, int tab) {
    Draw& d = tm.draw();
    const SpriteId slot_pic = d.sprite_id(SPR_EDITOR_SLOT);
    const SpriteId icons = d.sprite_id(SPR_EDITOR_SCENERY);
    const std::size_t t = static_cast<std::size_t>(tab - 1);
    for (bool upper : {false, true}) {
        draw_tray(d, upper);
        const auto& row = upper ? SCENERY_PALETTE_UPPER[t] : SCENERY_PALETTE_LOWER[t];
        for (int slot = 1; slot <= PALETTE_SLOTS; ++slot) {
            const int code = row[static_cast<std::size_t>(slot - 1)];
            if (code == 0) continue;
            const PanelRect r = palette_slot(slot, upper);
            // Frame 1 marks the chosen tool. Empty slots were skipped above, so a natur of 0 marks
            // none.
            d.sprite(slot_pic, tm.natur == code ? 1 : 0, r.x1, r.y1);
            d.sprite(icons, scenery_icon_frame(code), r.x1 + PALETTE_SLOT_W / 2,
                     r.y1 + PALETTE_SLOT_W / 2);
        }
    }
}

void draw_track_controls(Track_maker& tm) {
    Draw& d = tm.draw();
    const auto& g = tm.g();
    at_control(d, SPR_EDITOR_LANE_ARROW, 0, PanelControl::LaneUp);
    at_control(d, SPR_EDITOR_LANE_ARROW, 1, PanelControl::LaneDown);
    const PanelRect& up = rect_of(PanelControl::LaneUp);
    d.sprite(d.sprite_id(SPR_EDITOR_LANE_BOX), 0, up.x1, up.y2);
    d.set_font("fnt_sansbig");
    d.halign = HAlign::Center;
    d.valign = VAlign::Middle;
    d.color = C_WHITE;
    d.text(LANE_NUMBER_X, LANE_NUMBER_Y, std::to_string(g.lane + 1));
    d.reset_pen();
    // The kerb setting is itself the frame number; the clamp keeps an out-of-range value on an
    // existing setting's picture.
    at_control(d, SPR_EDITOR_KERBS,
               std::clamp(g.kerbs, static_cast<int>(KERBS_NONE), static_cast<int>(KERBS_BOTH)),
               PanelControl::Kerbs);
    // The button stands where slot 6 of the upper row would be (x 750 to 790, y 370 to 409), free
    // here because track mode draws the lower row alone.
    if (tm.Tmenu == 2) at_control(d, SPR_EDITOR_RAIL, g.rail == 1 ? 1 : 0, PanelControl::Rail);
}

// The object a scenery tool makes, as it will stand, in the 32-px preview.
void draw_scenery_preview(Track_maker& tm) {
    Draw& d = tm.draw();
    const auto& g = tm.g();
    if (tm.natur == NATUR_DELETE) {
        d.sprite(d.sprite_id(SPR_EDITOR_DELETE_SYMBOL), 0, PREVIEW_X, PREVIEW_Y);
        return;
    }
    // With no tool chosen (natur 0 or less) or no table entry, the preview stays empty.
    const SceneryInfo* info = tm.natur > 0 ? scenery_info(scenery_tool_kind(tm.natur)) : nullptr;
    if (!info) return;
    double angle = g.rotate;
    int frame = info->frame;
    if (info->frame_rule == PlacedFrame::TyreWall) {
        // Tyre walls carry their rotation in the frame and are shown unturned.
        frame = static_cast<int>(angle / 45) + 8 * (std::clamp(tm.natur, 1, 4) - 1);
        angle = 0;
    } else if (info->frame_rule == PlacedFrame::Fence) {
        // The angle is kept here; the turns flag below decides whether it also rotates the
        // picture.
        frame = static_cast<int>(angle / 45);
    }
    if (!info->turns) angle = 0;
    const SpriteId s = d.sprite_id(info->sprite);
    const SpriteInfo* pic = d.assets().sprite_info(s);
    // Also guards the division by the picture's larger side that follows.
    if (!pic || pic->width <= 0 || pic->height <= 0) return;
    // Fits the longer side to 32 px and keeps the proportions: 128 x 64 becomes 32 x 16, and a 16
    // x 16 picture is enlarged to 32 x 32.
    const double k = PREVIEW_SIZE / std::max(pic->width, pic->height);
    // The picture's centre on the preview's centre, whatever its origin.
    const double ox = (pic->width / 2.0 - pic->xorig) * k,
                 oy = (pic->height / 2.0 - pic->yorig) * k;
    // Drawing turns the picture about its origin, so the offset from origin to centre is turned by
    // the same angle and subtracted. A 64 x 64 picture with origin (0, 0) at angle 0 has k 0.5 and
    // offsets of 16, so it is drawn at (731, 177) and its centre falls on (747, 193).
    d.sprite_ext(s, frame, PREVIEW_X - lengthdir_x(ox, angle) - lengthdir_x(oy, angle - 90),
                 PREVIEW_Y - lengthdir_y(ox, angle) - lengthdir_y(oy, angle - 90), k, k, angle,
                 C_WHITE, 1);
}

void draw_scenery_controls(Track_maker& tm) {
    Draw& d = tm.draw();
    const auto& g = tm.g();
    d.sprite(d.sprite_id(SPR_EDITOR_PANEL_LEFT), 0, PANEL_LEFT_X, PANEL_LEFT_Y);
    at_control(d, SPR_EDITOR_TOGGLE, g.build_grid == 1 ? SNAP_ON : SNAP_OFF, PanelControl::Snap);
    at_control(d, SPR_EDITOR_TOGGLE, g.build_over == 1 ? ONTOP_ON : ONTOP_OFF, PanelControl::OnTop);
    // Backing first, then the button, then the preview and the turning symbol on top of it;
    // another order would hide the later ones.
    d.sprite(d.sprite_id(SPR_EDITOR_PANEL_RIGHT), 0, PANEL_RIGHT_X, PANEL_RIGHT_Y);
    at_control(d, SPR_EDITOR_ROTATE, 0, PanelControl::Rotate);
    draw_scenery_preview(tm);
    d.sprite_ext(d.sprite_id(SPR_EDITOR_ROTATE_SYMBOL), 0, ROTATE_SYMBOL_X, ROTATE_SYMBOL_Y, 1, 1,
                 g.rotate, C_WHITE, 1);
    at_control(d, SPR_EDITOR_CLEAR, 0, PanelControl::Clear);
}

void draw_palette(Track_maker& tm) {
    const int tab = std::clamp(tm.Tmenu, 1, 3);
    if (tm.Mode == EDIT_MODE_OBJECTS)
        draw_scenery_palette(tm, tab);
    else
        draw_track_palette(tm, tab);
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
    // Two screen pixels at any zoom: with a view 1600 world px wide the line is 4 world px thick.
    const double width = 2 * v.w / EDITOR_SCREEN_W;
    // Each line is drawn only once the view reaches its margin, and only as long as the view
    // itself.
    if (v.x <= left) d.line(left, v.y, left, v.y + v.h, width);
    if (v.x + v.w >= right) d.line(right, v.y, right, v.y + v.h, width);
    if (v.y <= top) d.line(v.x, top, v.x + v.w, top, width);
    if (v.y + v.h >= bottom) d.line(v.x, bottom, v.x + v.w, bottom, width);
    d.reset_pen();
}

void draw_tool_panel(Track_maker& tm) {
    draw_palette(tm);
    draw_bottom_bar(tm);
    // After the bottom bar, because the Remove button (y 435 to 480) reaches down into the bar's
    // rows, which start at 450.
    draw_top_controls(tm);
    // This tests for track mode while draw_palette tests for scenery mode; a third mode would get
    // the track palette with the scenery controls.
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
    d.sprite(d.sprite_id(SPR_EDITOR_MINIMAP), 0, x0, 0);
    // World to map scale for positions only. The sizes of the pictures come from tm.xs and tm.ys,
    // which have to match the same map size.
    const double kx = tm.map_w / room.width, ky = tm.map_h / room.height;
    for (const obj_bitar& p : tm.world().each<obj_bitar>()) {
        const MinimapPicture pic = minimap_picture(p.index);
        const double f = pic.frame == MINIMAP_OWN_FRAME ? p.image_index : pic.frame;
        d.sprite_ext(d.sprite_id(pic.sprite), f, x0 + p.x * kx, p.y * ky, p.image_xscale * tm.xs,
                     p.image_yscale * tm.ys, p.image_angle, C_WHITE, 1);
    }
    // Where the view stands: the 800 x 480 marker scaled as the pieces and by the zoom.
    const View& v = tm.rt().view();
    // A view 1600 px wide gives 2, so the marker doubles. The width's ratio serves both axes,
    // which relies on the view keeping the 800 x 480 proportions.
    const double k = v.w / EDITOR_SCREEN_W;
    d.sprite_ext(d.sprite_id(SPR_EDITOR_VIEWMARK), 0, x0 + v.x * kx, v.y * ky, tm.xs * k, tm.ys * k,
                 0, C_WHITE, 1);
    d.reset_pen();
}

void draw_help_overlay(Track_maker& tm) {
    Draw& d = tm.draw();
    d.color = C_BLACK;
    d.alpha = 0.5;
    d.rect(0, 0, EDITOR_SCREEN_W, EDITOR_SCREEN_H);
    d.reset_pen();
    // Keeps the page a valid index for the texts, the picture frame and the counter alike.
    const int page = std::clamp(tm.help_page, 0, HELP_PAGES - 1);
    const HelpPage& p = HELP_PAGE_TEXTS[static_cast<std::size_t>(page)];
    d.sprite(d.sprite_id(SPR_EDITOR_HELP_BOX), 0, HELP_BOX_X, HELP_BOX_Y);
    d.set_font("fnt_sans");
    d.color = C_WHITE;
    d.valign = VAlign::Middle;
    d.text(HELP_TITLE_X, HELP_TITLE_Y, p.title);
    d.sprite(d.sprite_id(SPR_HELP_IMAGES), page, HELP_PICTURE_X, HELP_PICTURE_Y);
    d.set_font("fnt_small");
    d.halign = HAlign::Center;
    double y = HELP_TEXT_Y;
    for (std::string_view line : p.lines) {
        // The first empty line ends the text, so a page cannot use one as a spacer. Lines stand at
        // y 268, 285, 302 and so on.
        if (line.empty()) break;
        d.text(HELP_PICTURE_X, y, line);
        y += HELP_LINE_STEP;
    }
    d.set_font("fnt_sans");
    d.text(HELP_PICTURE_X, HELP_COUNTER_Y,
           std::to_string(page + 1) + "/" + std::to_string(HELP_PAGES));
    const SpriteId buttons = d.sprite_id(SPR_EDITOR_HELP_BUTTON);
    for (bool next : {false, true}) {
        const PanelRect& r = next ? HELP_NEXT : HELP_PREVIOUS;
        // Previous is dimmed on the first page and Next on the last, but both are still drawn.
        const bool works = next ? page < HELP_PAGES - 1 : page > 0;
        d.sprite_ext(buttons, next ? 1 : 0, r.x1, r.y1, 1, 1, 0, C_WHITE,
                     works ? 1 : UNAVAILABLE_ALPHA);
    }
    d.reset_pen();
}

}  // namespace sr
