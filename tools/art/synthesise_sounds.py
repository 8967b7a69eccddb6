#!/usr/bin/env python3
"""Synthesises the game's sounds.

Usage: synthesise_sounds.py OUT   (the build runs it; writes OUT/sounds/)
"""

import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 44100


def pitch(semitones_above_c5):
    return 523.25 * 2 ** (semitones_above_c5 / 12)


def envelope(seconds, attack):
    """Rises for `attack` seconds, then dies away to exactly nothing, so that no sound ends in a click."""
    count = int(seconds * RATE)
    return [min(1, i / (attack * RATE)) * math.exp(-4 * i / count) * (1 - i / count) for i in range(count)]


def chime(hertz, seconds, overtone=2.0):
    step = 2 * math.pi * hertz / RATE
    return [level * (math.sin(step * i) + 0.3 * level * math.sin(overtone * step * i))
            for i, level in enumerate(envelope(seconds, 0.004))]


def rustle(seconds, brightness, seed):
    """Paper on felt: noise through a low-pass filter that `brightness` (0 to 1) opens."""
    noise, value, samples = random.Random(seed), 0.0, []
    for level in envelope(seconds, seconds / 8):
        value += brightness * (noise.uniform(-1, 1) - value)
        samples.append(value * level)
    return samples


def mix(parts):
    """Adds up (start in seconds, samples) pairs."""
    parts = [(int(start * RATE), samples) for start, samples in parts]
    total = [0.0] * max(start + len(samples) for start, samples in parts)
    for start, samples in parts:
        for i, sample in enumerate(samples, start):
            total[i] += sample
    return total


def tune(semitones, gap, ring, overtone=2.0):
    return mix((i * gap, chime(pitch(note), ring, overtone)) for i, note in enumerate(semitones))


def card_landing(seed):
    thud = [0.25 * sample for sample in chime(140 + 12 * seed, 0.06)]
    return mix([(0, rustle(0.15, 0.3, seed)), (0.02, thud)])


def wheel(seconds=6.0, pegs=54):
    """The pegs pass ever more slowly."""
    tick = chime(1150, 0.03, 2.7)
    return mix((seconds * (1 - math.sqrt(1 - peg / pegs)), tick) for peg in range(pegs))


def sounds():
    """Each sound's samples and its peak, as a share of full scale."""
    return {
        "click": (chime(880, 0.05), 0.18),
        "turn": (tune([7, 12], 0.1, 0.45), 0.28),
        "warning": (tune([9, 9, 9], 0.2, 0.16), 0.3),
        "win": (tune([0, 4, 7, 12, 16], 0.11, 1.0), 0.4),
        "lose": (tune([-1, -5, -8], 0.22, 0.8), 0.3),
        "coins": (tune([24, 28, 26, 31, 28, 33, 31, 36], 0.065, 0.3, 2.76), 0.25),
        "shuffle": (mix((i * 0.055, rustle(0.07, 0.4, i)) for i in range(24)), 0.22),
        "wheel": (wheel(), 0.22),
        "card": (card_landing(0), 0.35),
        **{f"card-{n}": (card_landing(n), 0.35) for n in range(1, 5)},
    }


def write(path, samples, peak):
    gain = 32767 * peak / max(map(abs, samples))
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(sample * gain) for sample in samples)))


def main(out):
    (out / "sounds").mkdir(parents=True, exist_ok=True)
    for name, (samples, peak) in sounds().items():
        write(out / "sounds" / f"{name}.wav", samples, peak)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(Path(sys.argv[1]))
