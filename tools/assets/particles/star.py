"""The pop-star game's particle texture. The bursts themselves are built by the game (an
explosion tinted with the star's colour), so only their star-shaped texture is made here;
it is white so the tint shows true."""
from assetlib.registry import picture
from assetlib import widgets as w
from palettes import STAR as P

picture("star/game/star.png", 32, 32, w.star_sprite, P.white, edge=False)
