"""Particle systems of the main block game and their textures."""
from assetlib.registry import particle, picture
from assetlib import widgets as w
from palettes import MALLOW as P

picture("mallowBlock/effect/spark.png", 32, 32, w.soft_dot, P.white)
picture("mallowBlock/effect/glow.png", 64, 64, w.soft_dot, P.gold)
picture("mallowBlock/effect/star.png", 48, 48, w.star_sprite, P.gold)

# Removal sparks: one short burst per removed cell, shown at scale 0.3, so sizes and
# speeds here are three times what the eye sees.
particle("mallowBlock/effect/particle_texture.plist", texture="mallowBlock/effect/spark.png", count=24,
         duration=0.12, rate=220, life=[0.35, 0.7], speed=[260, 560], gravity=[0, -900],
         size_start=[60, 90], size_end=[6, 14], colour_start=P.cream, colour_end=P.gold + "00")

# The flash sparkle riding on a flash block (and on the flying flash): a warm pulse...
particle("mallowBlock/effect/newFlash.plist", texture="mallowBlock/effect/glow.png", count=10,
         life=[0.5, 0.9], speed=[8, 24], spread=[10, 10], size_start=[70, 90], size_end=[30, 40],
         colour_start=P.gold + "cc", colour_end=P.white + "00")

# ...and small white dots flickering out of it.
particle("mallowBlock/effect/dian.plist", texture="mallowBlock/effect/spark.png", count=8,
         life=[0.3, 0.7], speed=[30, 70], spread=[8, 8], size_start=[10, 16], size_end=[2, 4],
         colour_start=P.white, colour_end=P.blocks[5] + "00")

# The colour prop's trail of little stars.
particle("mallowBlock/effect/star.plist", texture="mallowBlock/effect/star.png", count=30,
         life=[0.4, 0.9], speed=[40, 110], gravity=[0, -120], size_start=[18, 30], size_end=[4, 8],
         spin=[-180, 180], colour_start=P.white, colour_end=P.blocks[4] + "00", blend="normal")
