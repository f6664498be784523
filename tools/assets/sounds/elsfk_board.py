"""Sounds of the falling-blocks playfield: full rows going, and a piece landing while a
control button is held."""
from assetlib.registry import sound
from assetlib import synth as s

# Full rows swept away: a rising whoosh under a bright little run.
sound("music/clean.mp3", lambda: s.mix(
    (0, s.whoosh(0.32, rising=True, seed=31), 0.45),
    (0.04, s.twinkle("C6 E6 G6 C7", step=0.045), 0.8)))
# A piece set down hard: a soft thump with a short click on top.
sound("music/down.mp3", lambda: s.mix((0, s.thud(140), 0.9), (0.01, s.click(900), 0.4)))
