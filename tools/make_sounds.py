#!/usr/bin/env python3
"""Makes the game's sound cues and music loops as small mono WAV files by simple synthesis.

Run from the repository root: python3 tools/make_sounds.py  (writes assets/audio/sfx and music).
The output is deterministic, so rerunning it changes nothing unless this script changes.
"""
import math
import os
import random
import struct
import wave

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "audio")
SFX_RATE = 22050
MUSIC_RATE = 11025


def env(t, length, attack=0.005, release=0.05):
    """Linear attack, exponential-ish release envelope."""
    if t < attack:
        return t / attack
    left = length - t
    if left < release:
        return max(0.0, left / release)
    return 1.0


def tone(freq, t):
    return math.sin(2 * math.pi * freq * t)


def write(path, samples, rate):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.8 / peak if peak > 0.8 else 1.0
    frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s * scale)) * 32767)) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(frames)


def render(length, fn, rate=SFX_RATE):
    n = int(length * rate)
    return [fn(i / rate) for i in range(n)]


def plink(freq, start, t, decay=12.0):
    if t < start:
        return 0.0
    d = t - start
    return math.exp(-decay * d) * (tone(freq, d) + 0.3 * tone(freq * 2, d))


def block_appear(t):
    notes = [523.25, 659.25, 783.99, 1046.5]
    return sum(plink(f, i * 0.1, t) for i, f in enumerate(notes)) * env(t, 0.6)


def make_noise(seed):
    rng = random.Random(seed)
    state = {"low": 0.0}

    def noise(cutoff):
        # One-pole low-pass over white noise; `cutoff` 0..1.
        state["low"] += cutoff * (rng.uniform(-1, 1) - state["low"])
        return state["low"]

    return noise


def clouds_part():
    noise = make_noise(1)
    length = 1.0

    def fn(t):
        swell = math.sin(math.pi * t / length) ** 2
        return noise(0.05 + 0.3 * t) * swell * 3.0

    return render(length, fn)


def knock(freq, decay):
    noise = make_noise(2)

    def fn(t):
        return math.exp(-decay * t) * (tone(freq, t) + 0.5 * noise(0.5))

    return fn


def place_part(t):
    return knock(330, 40)(t) + (knock(440, 40)(t - 0.08) if t > 0.08 else 0.0)


def train_start(t):
    vib = 1 + 0.01 * tone(6, t)
    body = tone(587.33 * vib, t) + 0.6 * tone(739.99 * vib, t) + 0.3 * tone(880 * vib, t)
    return body * env(t, 0.8, attack=0.05, release=0.2)


def train_crash():
    noise = make_noise(3)
    length = 0.7

    def fn(t):
        thump = math.exp(-8 * t) * tone(60 + 40 * math.exp(-10 * t), t)
        return (noise(0.6) * 2.0 * math.exp(-5 * t) + thump) * env(t, length)

    return render(length, fn)


def add_toy(t):
    return (plink(880, 0, t, 6) + plink(1318.5, 0.08, t, 6)) * env(t, 0.5)


def train_running():
    # Four chugs a second, shaped to loop without a click.
    noise = make_noise(4)
    length = 1.0

    def fn(t):
        phase = (t * 4) % 1.0
        return noise(0.3) * math.exp(-10 * phase) * 2.0 * math.sin(math.pi * t / length) ** 0.05

    return render(length, fn)


def melody(notes, beat, bass, seed):
    """A soft plucked melody over a bass note per bar; notes are MIDI numbers (None = rest)."""
    length = len(notes) * beat

    def midi(n):
        return 440.0 * 2 ** ((n - 69) / 12)

    def fn(t):
        i = int(t / beat)
        s = 0.0
        for k in (i - 1, i):
            if 0 <= k < len(notes) and notes[k] is not None:
                s += plink(midi(notes[k]), k * beat, t, 5.0) * 0.6
        bar = int(t / (beat * 4)) % len(bass)
        s += 0.25 * tone(midi(bass[bar]), t) * env(t % (beat * 4), beat * 4, 0.02, 0.3)
        return s * env(t, length, 0.01, 0.05)

    return render(length, fn, MUSIC_RATE)


CUES = {
    "block_appear": lambda: render(0.6, block_appear),
    "clouds_part": clouds_part,
    "spin_model": lambda: render(0.12, knock(880, 60)),
    "place_track": lambda: render(0.15, knock(220, 35)),
    "place_part": lambda: render(0.2, place_part),
    "train_start": lambda: render(0.8, train_start),
    "train_crash": train_crash,
    "add_toy": lambda: render(0.5, add_toy),
    "train_running": train_running,
}

MUSIC = {
    "edit_1": lambda: melody([72, 76, 79, 76, 74, 77, 81, 77, 72, 76, 79, 84, 79, None, 76, None], 0.25,
                             [48, 53, 48, 55], 1),
    "edit_2": lambda: melody([69, 72, 76, 72, 71, 74, 77, 74, 69, 72, 76, 81, 76, None, 72, None], 0.25,
                             [45, 50, 45, 52], 2),
    "run_1": lambda: melody([76, 79, 83, 79, 76, 79, 84, 79, 74, 77, 81, 77, 74, 79, 83, 86], 0.2,
                            [52, 52, 50, 55], 3),
    "run_2": lambda: melody([79, 83, 86, 83, 81, 84, 88, 84, 79, 83, 86, 91, 86, 83, 79, None], 0.2,
                            [55, 55, 57, 50], 4),
}


def main():
    os.makedirs(os.path.join(ROOT, "sfx"), exist_ok=True)
    os.makedirs(os.path.join(ROOT, "music"), exist_ok=True)
    for name, make in CUES.items():
        write(os.path.join(ROOT, "sfx", name + ".wav"), make(), SFX_RATE)
    for name, make in MUSIC.items():
        write(os.path.join(ROOT, "music", name + ".wav"), make(), MUSIC_RATE)


if __name__ == "__main__":
    main()
