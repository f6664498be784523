"""Sounds of the falling-blocks game (every "music/" sound of its screens; the board's landing
and row-removal sounds are declared with the board)."""
from assetlib.registry import sound
from assetlib import synth as s

# The background loop: a brisk minor-key tune at 132 beats a minute, eight bars.
sound("music/bj.mp3", lambda: s.tune(132, [
    ("E5 - B4 C5 | D5 - C5 B4 | A4 - A4 C5 | E5 - D5 C5 | B4 - B4 C5 | D5 - E5 - | C5 - A4 - | A4 - - . |",
     "pluck", 0.7),
    ("E3 . E3 . | G#2 . G#2 . | A2 . A2 . | A2 . A2 . | G#2 . G#2 . | B2 . E3 . | A2 . E3 . | A2 . A2 . |",
     "bass", 0.5),
], drums="k . h . | k . h h | k . h . | k . h h | k . h . | k . h h | k . h . | k h k . |"))
sound("music/move.mp3", lambda: s.click(1800.0), peak_db=-18.0)
sound("music/speed.mp3", lambda: s.whoosh(0.5, rising=True, seed=7))
sound("music/victory.mp3", lambda: s.fanfare("C5 E5 G5 C6 E6"))
sound("music/fail.mp3", lambda: s.fail("A4 F4 D4"))
sound("music/bonusTime.mp3", lambda: s.arpeggio("C5 E5 G5 C6 E6 G6", step=0.07))
sound("music/bonus_time.mp3", lambda: s.fanfare("G4 C5 E5 G5"))
sound("music/addNum.mp3", lambda: s.coin("A5", "E6"))
sound("music/xingxing.mp3", lambda: s.twinkle("C6 E6 G6 C7"))
