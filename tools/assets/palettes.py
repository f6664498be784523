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

# Pop-star: five bright star colours on a night sky.
STAR = Palette(
    "star",
    bg_top="#1d2b64", bg_bottom="#5a3f9e",
    stars=["#ff4d6d", "#ffd23f", "#4cc9f0", "#52d67a", "#b15cff"],
    ink="#1b1440", cream="#fff7e8", white="#ffffff", gold="#ffc93c",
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

# Line-connect: many clearly different ball colours on dark slate.
FLOW = Palette(
    "flow",
    bg_top="#22223b", bg_bottom="#4a4e69",
    balls=["#ef476f", "#ffd166", "#06d6a0", "#118ab2", "#f78c6b", "#c77dff", "#83e377",
           "#ff99c8", "#a0c4ff", "#fdffb6"],
    ink="#14142b", cream="#fff7e8", white="#ffffff",
)
