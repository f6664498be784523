"""Sounds of the pop-star game: the start, a star popping, praise, the target reached, the
bonus, a level passed and a level lost."""
from assetlib.registry import sound
from assetlib import synth as s

M = "star/music"

sound(f"{M}/ready_go.mp3", lambda: s.mix((0, s.tone("C5", 0.14, wave="triangle", decay=0.08)),
                                         (0.18, s.tone("C5", 0.14, wave="triangle", decay=0.08)),
                                         (0.36, s.arpeggio("G5 C6", step=0.08, hold=0.35))))
# One pop per star; a big group echoes it a few times.
sound(f"{M}/pop_star.mp3", lambda: s.mix((0, s.pop("A6")), (0.02, s.click(3200), 0.4)))
sound(f"{M}/great.mp3", lambda: s.arpeggio("E5 G5 C6 E6", step=0.07, hold=0.3))
sound(f"{M}/unbelievable.mp3", lambda: s.mix((0, s.fanfare("C6 E6 G6 C7", step=0.08)),
                                             (0.3, s.twinkle("E7 G7 B7"), 0.6)))
sound(f"{M}/grade_win.mp3", lambda: s.mix((0, s.chime("G6", 0.8)), (0.12, s.chime("D7", 0.7), 0.7)))
sound(f"{M}/bonus_time.mp3", lambda: s.fanfare("G4 C5 E5 G5"))
sound(f"{M}/over_win.mp3", lambda: s.mix((0, s.fanfare("C5 E5 G5 C6", step=0.1)),
                                         (0.45, s.twinkle("C7 E7 G7 C8", step=0.06), 0.6)))
sound(f"{M}/defeat.mp3", lambda: s.fail("G4 E4 C4"))
