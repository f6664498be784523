"""Sounds of the demo scene and the shell."""
from assetlib.registry import sound
from assetlib import synth as s

sound("demo/click.mp3", s.click)
sound("demo/pop.wav", s.pop)
sound("demo/chime.ogg", s.chime)
sound("demo/fanfare.mp3", s.fanfare)

# Eight bars of a sunny little loop at 112 beats a minute, eighth-note steps.
sound("demo/loop.ogg", lambda: s.tune(112, [
    ("C5 - E5 G5 | A5 - G5 . | F5 - A5 C6 | B5 - G5 . | E5 - G5 C6 | D6 - B5 G5 | A5 G5 F5 D5 | C5 - - .",
     "pluck", 0.8),
    ("C3 . G3 . | A2 . E3 . | F2 . C3 . | G2 . D3 . | C3 . G3 . | G2 . D3 . | F2 . G2 . | C3 . C3 .",
     "bass", 0.6),
], drums="k . h . | k . h h | k . h . | k . h h | k . h . | k . h h | k . h . | k h k ."))
