# Pictures the engine itself uses (the built-in particle effects).
from assetlib.registry import picture
from assetlib import widgets as w
from palettes import DEMO as P

picture("engine/particle.png", 32, 32, w.soft_dot, P.white)
