"""Particle systems of the demo scene."""
from assetlib.registry import particle
from palettes import DEMO as P

# A fountain of warm sparks rising from a short line, for ever.
particle("demo/sparkle.plist", texture="demo/particle.png", count=60, life=[0.6, 1.2],
         angle=[70, 110], speed=[120, 200], gravity=[0, -160], spread=[24, 4],
         size_start=[18, 28], size_end=[2, 6], colour_start=P.yellow, colour_end=P.pink + "00")

# A one-second burst in every direction, as when a row is cleared.
particle("demo/burst.plist", texture="demo/particle.png", count=40, duration=0.1, rate=400,
         life=[0.4, 0.8], speed=[150, 260], size_start=[20, 30], size_end=0,
         colour_start=P.white, colour_end=P.orange + "00")
