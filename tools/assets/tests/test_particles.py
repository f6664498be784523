"""Particle files: complete records with defaults, and clear refusals of bad fields."""
import json
import unittest

from tests import support  # noqa: F401
from assetlib import particles
from assetlib.particles import ParticleError

PICTURES = {"demo/particle.png"}


class ParticleTest(unittest.TestCase):
    def test_defaults_fill_the_record_and_it_reads_back(self):
        record = particles.normalise({"texture": "demo/particle.png", "life": 2,
                                      "colour_start": "#ff000080"}, PICTURES)
        self.assertEqual(set(record), set(particles.FIELDS) | {"format"})
        self.assertEqual(record["life"], [2.0, 2.0])
        self.assertEqual(record["colour_start"], [1.0, 0.0, 0.0, 0.502])
        self.assertEqual(json.loads(particles.to_json(record)), record)

    def test_bad_fields_are_refused(self):
        cases = [
            ("no texture", {}),
            ("texture not made", {"texture": "demo/missing.png"}),
            ("unknown field", {"texture": "demo/particle.png", "colour": "#fff"}),
            ("count fraction", {"texture": "demo/particle.png", "count": 2.5}),
            ("count too big", {"texture": "demo/particle.png", "count": 100000}),
            ("range reversed", {"texture": "demo/particle.png", "life": [2, 1]}),
            ("range short", {"texture": "demo/particle.png", "speed": [1]}),
            ("negative life", {"texture": "demo/particle.png", "life": -1}),
            ("text number", {"texture": "demo/particle.png", "rate": "10"}),
            ("bool number", {"texture": "demo/particle.png", "duration": True}),
            ("bad colour", {"texture": "demo/particle.png", "colour_end": "#12"}),
            ("colour range", {"texture": "demo/particle.png", "colour_end": [0, 0, 2, 1]}),
            ("blend", {"texture": "demo/particle.png", "blend": "multiply"}),
        ]
        for what, fields in cases:
            with self.subTest(what):
                with self.assertRaises(ParticleError):
                    particles.normalise(fields, PICTURES)


if __name__ == "__main__":
    unittest.main()
