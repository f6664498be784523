"""Sounds of the line-connect game."""
from assetlib.registry import sound
from assetlib import synth as s

# Buttons of the size and level screens, the win popup and the pause dialog.
sound("music/menu.mp3", lambda: s.click(1800.0))
# A pair joined: a short bright two-note chime.
sound("music/connect.wav", lambda: s.arpeggio("C6 G6", step=0.07, hold=0.25))
# The pause dialog opens: a soft falling figure.
sound("music/failure.mp3", lambda: s.fail("E5 C5 A4"), peak_db=-16.0)
