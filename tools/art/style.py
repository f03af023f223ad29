"""The house style as data: the palette, outline widths, shadow offsets and corner radii that
tools/art/STYLE.md describes. Sheet modules take their colours and figures from here, so the art
stays one style; change a value here and in STYLE.md together."""

# ---- palette ----------------------------------------------------------------------------
# Neutrals and ink (outlines, panels, text)
INK = "#141A24"          # outlines of everything, the darkest text
NIGHT = "#0E131B"        # full-screen backdrops
SLATE_900 = "#1A2230"    # panel body, dark
SLATE_700 = "#263245"    # panel body, light end of its gradient
SLATE_500 = "#3C4B61"    # panel rims, separators, disabled buttons
SLATE_300 = "#7F8FA6"    # muted text, icons at rest
SLATE_100 = "#D3DCE7"    # light panels, key caps
WHITE = "#FFFFFF"        # text on dark panels, highlights, tintable art

# Action colours (buttons, badges, state)
BLUE = "#1E88E5"         # the main action colour, selection
BLUE_LIGHT = "#6CB8F6"
BLUE_DARK = "#0F5BB0"
GREEN = "#43A047"        # go, confirm, "Complete", money gained
GREEN_LIGHT = "#7ED67A"
GREEN_DARK = "#25732B"
RED = "#E53935"          # stop, cancel, delete, "Not Complete"
RED_LIGHT = "#FF7A6E"
RED_DARK = "#A61B1B"
AMBER = "#FFB300"        # highlight, warnings, first place, coins
AMBER_LIGHT = "#FFD861"
AMBER_DARK = "#D98900"
GOLD = "#F6C343"         # medals and trophies
SILVER = "#C3CBD6"
BRONZE = "#CD8A4A"

# Track
ASPHALT = "#3B4048"      # the running surface
ASPHALT_LIGHT = "#4B515B"
ASPHALT_DARK = "#2C3036"
SLOT = "#111317"         # the slot groove
RAIL = "#C4CCD6"         # the metal braids beside each slot
LANE_LINE = "#E9EDF2"    # painted lines, start/finish squares
KERB_RED = "#D7263D"
KERB_WHITE = "#F3F4F6"
STEEL = "#A9B4C0"        # guard rails, posts
STEEL_DARK = "#6B7684"
TYRE = "#24272C"         # tyre walls

# Ground and scenery
GRASS = "#57A846"
GRASS_LIGHT = "#7CC35E"
GRASS_DARK = "#3F8A35"
SAND = "#E4C98F"
SAND_DARK = "#C8A869"
GRAVEL = "#B8B1A4"
WATER = "#2E86C1"
WATER_LIGHT = "#62B0E4"
FOLIAGE = "#3F9A3A"
FOLIAGE_LIGHT = "#79C65A"
FOLIAGE_DARK = "#24672A"
BARK = "#7A5230"
SNOW = "#EEF4FA"

# Car liveries: the body colours of the car sprites, in this order.
LIVERIES = [
    "#E53935",  # red
    "#1E88E5",  # blue
    "#FDD835",  # yellow
    "#43A047",  # green
    "#FB8C00",  # orange
    "#8E24AA",  # purple
    "#00ACC1",  # teal
    "#F5F5F5",  # white
    "#37474F",  # graphite
    "#EC407A",  # pink
    "#C0CA33",  # lime
    "#5E35B1",  # indigo
    "#6D4C41",  # brown
    "#26A69A",  # jade
    "#FF7043",  # coral
    "#90A4AE",  # silver-blue
]
NEUTRAL_CAR = "#9AA3AD"  # the unpainted car (test drive, joining player)
GLASS = "#22344A"        # windscreens
GLASS_SHINE = "#8FB8E0"

# Text colours
TEXT = WHITE             # on dark panels
TEXT_DARK = INK          # on light panels and keys
TEXT_MUTED = "#A9B6C6"   # secondary text on dark panels

# ---- light and shadow -------------------------------------------------------------------
# Light comes from the top-left: highlights on the top-left of a shape, shade and shadows to
# the bottom-right. Shadow offsets (dx, dy) in px, blur standard deviation, opacity.
SHADOW_COLOUR = "#000000"
SHADOW = {
    "low": (2, 3, 1.5, 0.35),     # decals that stand a little (kerb edges, markers)
    "ui": (2, 4, 4.0, 0.45),      # panels and boxes
    "button": (1, 3, 2.0, 0.40),  # buttons and keys
    "icon": (1, 2, 1.2, 0.40),    # icons on buttons
}
# Cars and scenery that cast a shadow in the game get it from the game (their picture drawn
# black at half opacity, offset right and down by their height), never baked into the sprite.
GAME_SHADOW_HEIGHT = {"car": 5, "f1": 3, "tree": 10, "tyrewall": 4, "fence": 4}

# ---- lines and corners ------------------------------------------------------------------
OUTLINE = {
    "car": 1.5,       # car bodies (about 24 x 48 px)
    "scenery": 1.5,   # trees, boards, walls
    "ui": 2.0,        # panels, buttons
    "icon": 2.5,      # line icons on buttons (arrows, trash, keys)
    "fine": 1.0,      # small detail: lamps, numbers, rails
}
RADIUS = {"panel": 14, "box": 10, "button": 10, "key": 7, "badge": 6}
HIGHLIGHT_OPACITY = 0.45   # the glossy top highlight of bodies and buttons
RIM_OPACITY = 0.25         # the thin light rim just inside a panel's outline
