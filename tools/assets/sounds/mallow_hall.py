"""Sounds of the main hall."""
from assetlib.registry import sound
from assetlib import synth as s

# The hall's background loop: a bouncy tune at 120 beats a minute, eighth-note steps,
# sixteen bars so the loop does not wear out while the player looks around.
sound("mallowBlock/music/bg.mp3", lambda: s.tune(120, [
    ("G5 - E5 G5 | C6 - G5 . | A5 - F5 A5 | G5 - - . | E5 F5 G5 E5 | D5 - C5 D5 | E5 - D5 - | C5 - - . |"
     "G5 - E5 G5 | C6 - D6 C6 | B5 - A5 B5 | G5 - - . | A5 - C6 A5 | G5 - E5 C5 | D5 E5 F5 D5 | C5 - - .",
     "pluck", 0.75),
    ("C3 . G3 . | C3 . G3 . | F2 . C3 . | G2 . D3 . | A2 . E3 . | F2 . C3 . | G2 . D3 . | C3 . G2 . |"
     "C3 . G3 . | A2 . E3 . | E2 . B2 . | G2 . D3 . | F2 . C3 . | C3 . G2 . | G2 . D3 . | C3 . C3 .",
     "bass", 0.55),
], drums="k . h . | k . h h | k . h . | k . h h | k . h . | k . h h | k . h . | k h k . |"
         "k . h . | k . h h | k . h . | k . h h | k . h . | k . h h | k . h . | k h k ."))
