"""Sounds of the sudoku game."""
from assetlib.registry import sound
from assetlib import synth as s

# The hall's background music. The name is the game's; the desktop mixer cannot decode
# that format, so the file holds Ogg Vorbis (see docs/assets.md, "Sounds").
sound("music/bg.wma", lambda: s.tune(84, [
    ("E5 - G5 - | A5 - G5 E5 | D5 - E5 - | C5 - - . | E5 - G5 - | C6 - B5 A5 | G5 - E5 D5 | C5 - - .",
     "bell", 0.7),
    ("C3 - G3 - | A2 - E3 - | F2 - C3 - | G2 - D3 - | C3 - G3 - | A2 - E3 - | F2 - G2 - | C3 - G2 -",
     "soft", 0.5),
]))

# The game-over panel: a win, and the coin reward of every tenth first win.
sound("music/win.mp3", lambda: s.fanfare("C5 E5 G5 C6"))
sound("music/coin.mp3", s.coin)
