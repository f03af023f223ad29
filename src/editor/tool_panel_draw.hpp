#pragma once
// What the editor draws besides the track: the tool panel and the minimap in screen space, the
// help overlay over everything, and the red lines of the build area in the world.
namespace sr {

class Track_maker;

void draw_tool_panel(Track_maker& tm);
void draw_editor_minimap(Track_maker& tm);
void draw_help_overlay(Track_maker& tm);
void draw_build_lines(Track_maker& tm);

}  // namespace sr
