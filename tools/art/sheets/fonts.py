"""The game's fonts. All are DejaVu Sans (@regular / @bold, found when the game is configured).

Sizes are pixel heights of the em at the 800 x 480 screen space, chosen for where each is used:
- fnt_sans is the default (font id 0, the first font line of all manifests): menu rows 37 px
  apart, list rows of the load dialog, panel texts of the save dialog.
- fnt_arial: the message box text, a few centred lines above its buttons.
- fnt_sansmini: the labels of the message box buttons (110 x 50).
- fnt_font1: the on-screen keyboard's key labels (74 x 54 keys at full width, scaled with the
  keyboard; the hint shows it half as large again).
- fnt_sansbig: short texts and buttons of the editor's small boxes ("Track Saved", "Ok", "Load").
Three more that the game's own screens use: fnt_small for help texts, name plates and small
labels; fnt_hud for the race's clock, laps and position; fnt_title for screen titles and the
big words of the race ("Start", results headings).
"""

from svgkit import Font

ORDER = 1
TITLE = "Fonts (the first font line is font id 0, the default)"

ASSETS = [
    Font("fnt_sans", "@regular", 20, "default; menu rows, list rows, panel texts"),
    Font("fnt_arial", "@regular", 20, "message box text"),
    Font("fnt_sansmini", "@bold", 18, "message box button labels"),
    Font("fnt_font1", "@regular", 26, "on-screen keyboard key labels"),
    Font("fnt_sansbig", "@bold", 28, "editor box texts and buttons"),
    Font("fnt_small", "@regular", 14, "help texts, name plates, small labels"),
    Font("fnt_hud", "@bold", 22, "race clock, laps, position"),
    Font("fnt_title", "@bold", 40, "screen titles, big race words"),
]
