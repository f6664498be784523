"""One palette per game, all in one place, so a game's pictures share their colours.

Each game's pictures import only their own palette. Colours are "#rrggbb". The common
names (ink, cream, white) keep outlines and boxes alike across a game; the rest are the
game's own pieces.
"""


class Palette:
    def __init__(self, name, **colours):
        self.name = name
        self.__dict__.update(colours)

    def __getitem__(self, key):
        return self.__dict__[key]


# The demo scene and the shell: sunny sky, candy accents.
DEMO = Palette(
    "demo",
    sky_top="#5ec8ff", sky_bottom="#b8f0ff", grass="#7ad36b",
    yellow="#ffd23f", orange="#ff9f1c", coral="#ff6b6b", pink="#ff8fc7",
    mint="#3ddc97", blue="#4d96ff", grape="#9b5de5",
    ink="#2b2350", cream="#fff7e8", white="#ffffff",
)

# The main block game: six candy colours for blocks (colour 5 is the flash block).
MALLOW = Palette(
    "mallow",
    bg_top="#6a5cff", bg_bottom="#3f2b96", board="#2a1f66",
    blocks=["#ff5c8a", "#ffb627", "#3ddc97", "#4d9fff", "#b36bff", "#fff3a8"],
    ink="#24184f", cream="#fff7e8", white="#ffffff", gold="#ffc93c",
)

# Pop-star: five bright star colours on a night sky, with warm golds for rewards. `pieces`
# holds the board's stars in the game's colour order (0 blue, 1 green, 2 purple, 3 red,
# 4 yellow); `stars` is the older list the desktop icon draws from.
STAR = Palette(
    "star",
    bg_top="#1d2b64", bg_bottom="#5a3f9e", night="#121a45", dusk="#8a5fd0",
    stars=["#ff4d6d", "#ffd23f", "#4cc9f0", "#52d67a", "#b15cff"],
    pieces=["#4d8dff", "#3fcf6a", "#b25cff", "#ff4d6d", "#ffc83d"],
    blue="#4d8dff", green="#3fcf6a", purple="#b25cff", red="#ff4d6d", yellow="#ffc83d",
    orange="#ff9a3c", pink="#ff8fc7", sky="#7fd8ff",
    ink="#1b1440", cream="#fff7e8", white="#ffffff", gold="#ffc93c", grey="#8d8aa8",
)

# Sudoku: calm sky blue and white paper, one warm accent.
SUDU = Palette(
    "sudu",
    bg_top="#8fd3ff", bg_bottom="#e6f6ff", cell="#ffffff", given="#e8f1ff",
    select="#ffe08a", conflict="#ff8a8a", accent="#ff9f43", digits="#2d5d9f",
    mint="#3ddc97", gold="#ffc93c", pink="#ff6f91",
    ink="#21406b", cream="#fffaf0", white="#ffffff",
)

# Falling blocks: classic five block colours on deep teal.
ELSFK = Palette(
    "elsfk",
    bg_top="#0f4c5c", bg_bottom="#1b998b",
    red="#ff595e", blue="#1982c4", yellow="#ffca3a", green="#8ac926", purple="#6a4c93",
    gray="#9aa5b1", special="#ff924c",
    ink="#0b2530", cream="#fff7e8", white="#ffffff",
)

# Line-connect: nine ball colours far apart in hue and in lightness, each ball also
# carrying its own white mark, on dark slate; buttons in warm candy colours.
FLOW = Palette(
    "flow",
    bg_top="#2b2d55", bg_bottom="#4a4e7a", board="#1c1d3a", grid_line="#8d90c8",
    balls=["#e8343f", "#ffd21f", "#21a650", "#2d6cf0", "#ff8a1c", "#9a4df0", "#22d3e6",
           "#ff70b8", "#95623a"],
    marks=["dot", "triangle", "square", "diamond", "star", "plus", "ring", "heart", "bar"],
    sizes=["#ff6b8b", "#ffb23f", "#3fcf8e", "#4d9dff", "#a46bff"],
    button="#ff9f43", locked="#7c7fa6", open_level="#ffb940", accent="#ffd23f",
    ink="#14142b", cream="#fff7e8", white="#ffffff",
)
