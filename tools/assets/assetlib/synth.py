"""A small synthesiser: tones, noise, envelopes and loops as lists of float samples.

Everything is plain Python and seeded, so a source always gives the same samples. Levels
here are relative: the writer scales every sound to its peak (-12 dBFS unless told) after.
"""
import math
import random

RATE = 44100

_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def freq(note):
    """"A4" -> 440.0; sharps "C#5", flats "Bb3"; a number passes through as Hz."""
    if isinstance(note, (int, float)):
        return float(note)
    if not note:
        raise ValueError("empty note")
    name = note[0].upper()
    if name not in _NAMES:
        raise ValueError(f"bad note {note!r}")
    rest = note[1:]
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    try:
        octave = int(rest)
    except ValueError:
        raise ValueError(f"bad note {note!r}") from None
    midi = 12 * (octave + 1) + _NAMES[name] + shift
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def samples_for(seconds):
    return max(0, int(round(seconds * RATE)))


# Waves take a phase in cycles and give -1..1. The square and saw are built from a few
# harmonics so high notes stay smooth instead of fizzing.
def _sine(p):
    return math.sin(2 * math.pi * p)


def _triangle(p):
    p = p % 1.0
    return 4 * p - 1 if p < 0.5 else 3 - 4 * p


def _square(p):
    x = 2 * math.pi * p
    return (math.sin(x) + math.sin(3 * x) / 3 + math.sin(5 * x) / 5 + math.sin(7 * x) / 7) * 0.9


def _saw(p):
    x = 2 * math.pi * p
    return sum(math.sin(k * x) / k for k in range(1, 7)) * 0.6


WAVES = {"sine": _sine, "triangle": _triangle, "square": _square, "saw": _saw}


def envelope(n, attack=0.005, decay=None, release=0.03, sustain=0.0):
    """Gains for n samples: linear attack, optional exponential decay (time constant in s)
    towards `sustain` of full level, and a linear release over the last `release` seconds."""
    a = max(1, samples_for(attack))
    r = min(n, max(1, samples_for(release)))
    out = [0.0] * n
    for i in range(n):
        g = i / a if i < a else 1.0
        if decay and i >= a:
            t = (i - a) / RATE
            g = sustain + (1.0 - sustain) * math.exp(-t / decay)
        if i >= n - r:
            g *= (n - i) / r
        out[i] = g
    return out


def tone(note, seconds, *, wave="sine", to=None, attack=0.005, decay=None, release=0.03,
         sustain=0.0, vibrato=0.0, vibrato_rate=5.5, volume=1.0, partials=None):
    """One note. `to` glides the pitch (exponentially) to another note over its length;
    `partials` adds overtones as [(ratio, level, decay seconds)] for bells."""
    n = samples_for(seconds)
    f0 = freq(note)
    f1 = freq(to) if to is not None else f0
    shape = WAVES[wave]
    env = envelope(n, attack, decay, release, sustain)
    out = [0.0] * n
    phase = 0.0
    extra = list(partials or [])
    for i in range(n):
        t = i / RATE
        f = f0 * (f1 / f0) ** (i / n) if f1 != f0 else f0
        if vibrato:
            f *= 1.0 + vibrato * math.sin(2 * math.pi * vibrato_rate * t)
        phase += f / RATE
        v = shape(phase)
        for r, lvl, d in extra:
            v += lvl * math.sin(2 * math.pi * phase * r) * math.exp(-t / d)
        out[i] = v * env[i] * volume
    return out


def noise(seconds, *, seed=1, attack=0.002, decay=None, release=0.02, cutoff=None,
          cutoff_to=None, volume=1.0):
    """Seeded white noise, optionally through a one-pole low-pass whose cutoff (Hz) may
    slide to `cutoff_to` (a whoosh)."""
    n = samples_for(seconds)
    rng = random.Random(seed)
    env = envelope(n, attack, decay, release)
    out = [0.0] * n
    y = 0.0
    for i in range(n):
        x = rng.uniform(-1.0, 1.0)
        if cutoff:
            fc = cutoff if cutoff_to is None else cutoff * (cutoff_to / cutoff) ** (i / n)
            k = 1.0 - math.exp(-2 * math.pi * fc / RATE)
            y += k * (x - y)
            x = y * 2.0
        out[i] = x * env[i] * volume
    return out


def gain(samples, g):
    return [s * g for s in samples]


def mix(*parts, length=None):
    """parts: (start seconds, samples) or (start seconds, samples, gain). The result is as
    long as the latest part ends, or `length` seconds."""
    end = 0
    placed = []
    for part in parts:
        start, data = part[0], part[1]
        g = part[2] if len(part) > 2 else 1.0
        s = samples_for(start)
        placed.append((s, data, g))
        end = max(end, s + len(data))
    n = samples_for(length) if length is not None else end
    out = [0.0] * n
    for s, data, g in placed:
        for i, v in enumerate(data):
            j = s + i
            if j >= n:
                break
            out[j] += v * g
    return out


def sequence(*parts, gap=0.0):
    """Sounds one after another with `gap` seconds between them."""
    t = 0.0
    placed = []
    for p in parts:
        placed.append((t, p))
        t += len(p) / RATE + gap
    return mix(*placed)


# Ready-made effects: each is short, soft at the edges and already in the house's voice.

def click(pitch=2200.0):
    return mix((0, tone(pitch, 0.03, to=pitch * 0.7, attack=0.0005, decay=0.008, release=0.005)),
               (0, noise(0.015, seed=7, attack=0.0005, decay=0.003, cutoff=5000), 0.35))


def pop(pitch="C6"):
    f = freq(pitch)
    return mix((0, tone(f * 0.55, 0.11, to=f * 1.4, attack=0.002, decay=0.04, release=0.02)),
               (0, noise(0.02, seed=11, decay=0.005, cutoff=3000), 0.2))


def chime(note="E6", seconds=0.9):
    return tone(note, seconds, attack=0.002, decay=0.25, release=0.1,
                partials=[(2.0, 0.35, 0.15), (2.76, 0.25, 0.08), (5.4, 0.12, 0.04)])


def whoosh(seconds=0.45, rising=True, seed=3):
    lo, hi = 300.0, 4000.0
    a, b = (lo, hi) if rising else (hi, lo)
    return noise(seconds, seed=seed, attack=seconds * 0.45, release=seconds * 0.5,
                 cutoff=a, cutoff_to=b)


def arpeggio(notes, step=0.09, hold=0.35, wave="triangle", decay=0.18):
    names = notes.split() if isinstance(notes, str) else list(notes)
    return mix(*[(i * step, tone(n, hold, wave=wave, attack=0.004, decay=decay, release=0.08))
                 for i, n in enumerate(names)])


def fanfare(notes="C5 E5 G5 C6", step=0.12):
    names = notes.split()
    body = arpeggio(" ".join(names[:-1]), step=step, hold=step * 1.6, wave="square", decay=0.12)
    last = tone(names[-1], 0.7, wave="square", attack=0.01, decay=0.35, release=0.2,
                vibrato=0.006)
    shine = chime(names[-1], 0.7)
    t = step * (len(names) - 1)
    return mix((0, body), (t, last), (t, shine, 0.5))


def coin(first="B5", second="E6"):
    return sequence(tone(first, 0.07, wave="square", attack=0.002, release=0.01),
                    tone(second, 0.3, wave="square", attack=0.002, decay=0.1, release=0.08))


def fail(notes="G4 E4 C4"):
    names = notes.split()
    return sequence(*[tone(n, 0.22 if i < len(names) - 1 else 0.5, wave="triangle",
                           to=freq(n) * (0.97 if i == len(names) - 1 else 1.0),
                           attack=0.01, decay=0.25, release=0.08, vibrato=0.01)
                      for i, n in enumerate(names)], gap=0.02)


def thud(pitch=160.0):
    return mix((0, tone(pitch, 0.18, to=pitch * 0.4, attack=0.001, decay=0.05, release=0.04)),
               (0, noise(0.06, seed=5, decay=0.015, cutoff=900), 0.5))


def twinkle(notes="E6 G6 B6 E7", step=0.05):
    return arpeggio(notes, step=step, hold=0.25, wave="sine", decay=0.08)


# Instruments for tunes: tone settings for one note of a given length.
INSTRUMENTS = {
    "pluck": dict(wave="triangle", attack=0.004, decay=0.22, release=0.06),
    "bell": dict(wave="sine", attack=0.002, decay=0.3, release=0.08,
                 partials=[(2.0, 0.3, 0.2), (3.0, 0.12, 0.1)]),
    "soft": dict(wave="sine", attack=0.02, decay=0.5, sustain=0.6, release=0.08),
    "retro": dict(wave="square", attack=0.004, decay=0.15, sustain=0.4, release=0.05),
    "bass": dict(wave="triangle", attack=0.006, decay=0.3, sustain=0.5, release=0.06),
}


def _notes_of(pattern):
    """Tokens: a note ("C5"), "-" holds the note before, "." is a rest.
    Returns [(step index, note, length in steps)] and the number of steps."""
    tokens = pattern.replace("|", " ").split()
    events = []
    for i, tok in enumerate(tokens):
        if tok == "-":
            if events and events[-1][0] + events[-1][2] == i:
                s, n, k = events[-1]
                events[-1] = (s, n, k + 1)
        elif tok != ".":
            freq(tok)
            events.append((i, tok, 1))
    return events, len(tokens)


def tune(bpm, voices, *, steps_per_beat=2, drums=None, seed=9):
    """A seamless loop. voices: [(pattern, instrument, level)], all patterns the same number
    of steps; drums: a pattern of "k" (kick), "h" (hat), "." per step. What rings past the
    end of the loop is folded back onto its start, so it repeats without a click."""
    step = 60.0 / bpm / steps_per_beat
    patterns = [v[0] for v in voices] + ([drums] if drums else [])
    counts = {len(p.replace("|", " ").split()) for p in patterns}
    if len(counts) != 1:
        raise ValueError(f"tune voices differ in length (steps: {sorted(counts)})")
    total_steps = counts.pop()
    n = int(round(total_steps * step * RATE))
    parts = []
    for pattern, instrument, level in voices:
        events, _ = _notes_of(pattern)
        settings = INSTRUMENTS[instrument]
        for s, note, k in events:
            parts.append((s * step, tone(note, k * step + 0.12, **settings), level))
    if drums:
        rng = random.Random(seed)
        for i, tok in enumerate(drums.replace("|", " ").split()):
            if tok == "k":
                parts.append((i * step, thud(110.0), 0.55))
            elif tok == "h":
                parts.append((i * step, noise(0.05, seed=rng.randrange(1 << 30), decay=0.012,
                                              cutoff=7000), 0.12))
    long = mix(*parts)
    out = long[:n] + [0.0] * max(0, n - len(long))
    for i in range(n, len(long)):
        out[i % n] += long[i]
    return out
