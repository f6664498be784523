"""Sounds of the main block game: the slide, removals, props, praise and the end."""
from assetlib.registry import sound
from assetlib import synth as s

M = "mallowBlock/music"

# A soft slide of a block into place.
sound(f"{M}/move.mp3", lambda: s.mix((0, s.whoosh(0.16, rising=False, seed=21), 0.5), (0.1, s.click(1500))))
# The first row of a turn pops; later rows of the same turn sound brighter.
sound(f"{M}/remove.mp3", lambda: s.mix((0, s.pop("E6")), (0.05, s.chime("B6", 0.5), 0.5)))
sound(f"{M}/ow.mp3", lambda: s.mix((0, s.pop("A6")), (0.04, s.twinkle("E6 A6 C#7"), 0.7)))
# A crackling zap for a flash blast.
sound(f"{M}/flash.mp3", lambda: s.mix(
    (0, s.noise(0.35, seed=4, attack=0.002, decay=0.09, cutoff=6000, cutoff_to=900)),
    (0, s.tone("A6", 0.3, wave="saw", to="A4", attack=0.002, decay=0.08), 0.35)))
sound(f"{M}/color.mp3", lambda: s.mix((0, s.whoosh(0.6, seed=8), 0.5),
                                      (0.2, s.twinkle("C6 E6 G6 B6 D7 G7", step=0.06))))
sound(f"{M}/hammer.mp3", lambda: s.mix((0, s.thud(120)), (0.02, s.noise(0.12, seed=13, decay=0.03, cutoff=2500), 0.4)))
# A level passed.
sound(f"{M}/guoguan.mp3", lambda: s.fanfare("C5 E5 G5 C6"))
# Praise for two, three and four rows in a turn.
sound(f"{M}/zhenbang.mp3", lambda: s.arpeggio("E5 G5 C6", step=0.08, hold=0.3))
sound(f"{M}/great.mp3", lambda: s.arpeggio("G5 B5 D6 G6", step=0.07, hold=0.32))
sound(f"{M}/unbelievable.mp3", lambda: s.fanfare("C6 E6 G6 C7", step=0.08))
# The teeth: a munch per row, a gulp at the end, then the game-over tune.
sound(f"{M}/eating.mp3", lambda: s.mix((0, s.thud(220)), (0.05, s.noise(0.08, seed=17, decay=0.02, cutoff=1800), 0.5)))
sound(f"{M}/eat_end.mp3", lambda: s.mix((0, s.tone("G3", 0.4, to="C3", wave="triangle", decay=0.15)),
                                        (0.05, s.pop("C5"), 0.6)))
sound(f"{M}/over.mp3", lambda: s.fail("E5 C5 A4 F4"))
