#!/usr/bin/env python3
"""Synthesises the game's sounds into assets/sounds/*.wav and writes their manifest.

Every sound is 16-bit mono at 22050 Hz, made from sines and seeded noise only, so each run writes
the same bytes. Run from anywhere: python3 tools/gen_sounds.py

The engine loops are exactly one second of whole periods of every part (whine, harmonics, warble,
brush pulses), start at a zero crossing and wrap onto themselves without a click; the game bends
their pitch from 0.8 to 1.4 with the car's speed.
"""

import math
import os
import random
import struct
import wave

RATE = 22050
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOUND_DIR = os.path.join(ROOT, "assets", "sounds")
MANIFEST = os.path.join(ROOT, "assets", "manifests", "10_sounds.txt")


def circular_one_pole(samples, coeff, highpass):
    """A one-pole low- or high-pass run twice around the buffer, keeping the second lap, so the
    filter's state at the end of the loop is the state it starts with."""
    out = list(samples)
    low = 0.0
    for lap in range(2):
        for i, x in enumerate(samples):
            low += coeff * (x - low)
            if lap == 1:
                out[i] = x - low if highpass else low
    return out


def engine_loop(seed, f0, harmonics, warble_hz, warble_dev, brush_level, brush_pulses, hum):
    """One second of a slot-car motor: a whine on f0 with the given harmonic amplitudes, a slow
    frequency warble, a little hum of the power supply and brush noise pulsing with the
    commutator. f0, warble_hz and the pulse rate are whole numbers of Hz, so every part fits the
    second exactly."""
    rng = random.Random(seed)
    n = RATE
    # Phase of the fundamental with a warble: 2 pi f0 t + beta (1 - cos 2 pi fm t); the warble's
    # term is 0 at both ends, so the phase ends on a whole number of periods.
    beta = warble_dev / warble_hz
    noise = [rng.uniform(-1.0, 1.0) for _ in range(n)]
    noise = circular_one_pole(noise, 0.35, highpass=True)
    noise = circular_one_pole(noise, 0.55, highpass=False)
    out = []
    for i in range(n):
        t = i / RATE
        phase = 2 * math.pi * f0 * t + beta * (1 - math.cos(2 * math.pi * warble_hz * t))
        whine = sum(a * math.sin((k + 1) * phase) for k, a in enumerate(harmonics))
        # The brushes: noise that swells and falls brush_pulses times per turn of the armature.
        pulse = math.sin(brush_pulses * phase / 2) ** 2
        brush = brush_level * noise[i] * pulse
        hum_part = hum * math.sin(2 * math.pi * 100 * t)
        swell = 1 + 0.05 * math.sin(2 * math.pi * 3 * t)
        out.append((whine + brush) * swell + hum_part)
    return out


def key_click(seed):
    """A short, soft tick of a touch key: a bright ping, a puff of noise and a small body."""
    rng = random.Random(seed)
    n = int(RATE * 0.035)
    noise = circular_one_pole([rng.uniform(-1.0, 1.0) for _ in range(n)], 0.3, highpass=True)
    out = []
    for i in range(n):
        t = i / RATE
        ping = 0.55 * math.sin(2 * math.pi * 2900 * t) * math.exp(-t / 0.0045)
        body = 0.45 * math.sin(2 * math.pi * 820 * t) * math.exp(-t / 0.007)
        puff = 0.35 * noise[i] * math.exp(-t / 0.0018)
        attack = min(1.0, i / 24)
        release = min(1.0, (n - 1 - i) / 90)
        out.append((ping + body + puff) * attack * release)
    return out


def normalised(samples, peak):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


def write_wav(path, samples):
    frames = b"".join(
        struct.pack("<h", max(-32767, min(32767, int(round(s * 32767))))) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


# name, file, maker, peak level, what it is for
SOUNDS = [
    ("snd_motor", "motor.wav",
     lambda: engine_loop(seed=4101, f0=245,
                         harmonics=[1.0, 0.5, 0.42, 0.2, 0.15, 0.11, 0.05, 0.035],
                         warble_hz=7, warble_dev=1.6, brush_level=0.22, brush_pulses=3, hum=0.04),
     0.62, "engine loop of the player's car"),
    ("snd_motor_other", "motor_other.wav",
     lambda: engine_loop(seed=4102, f0=210,
                         harmonics=[1.0, 0.45, 0.3, 0.12, 0.07, 0.04],
                         warble_hz=5, warble_dev=1.2, brush_level=0.18, brush_pulses=3, hum=0.03),
     0.45, "engine loop of every other car"),
    ("snd_type", "type.wav", lambda: key_click(seed=1104), 0.5, "click of an on-screen key"),
]


def main():
    os.makedirs(SOUND_DIR, exist_ok=True)
    os.makedirs(os.path.dirname(MANIFEST), exist_ok=True)
    lines = ["# Sounds, written by tools/gen_sounds.py (16-bit mono WAV, 22050 Hz)."]
    for name, file, make, peak, what in SOUNDS:
        write_wav(os.path.join(SOUND_DIR, file), normalised(make(), peak))
        lines.append("sound %s file=sounds/%s  # %s" % (name, file, what))
    with open(MANIFEST, "w", newline="\n") as m:
        m.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
