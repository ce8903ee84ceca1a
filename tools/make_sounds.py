#!/usr/bin/env python3
"""Writes the game's own short sounds to assets/sounds/ as mono 16-bit 22.05 kHz WAV.

Every sound is made from sines, simple waves and seeded noise, so running this again
gives the same files byte for byte. Usage: tools/make_sounds.py [output dir]
"""
import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 22050


def tone(freq, t, shape="sine"):
    phase = (freq * t) % 1.0
    if shape == "square":
        return 1.0 if phase < 0.5 else -1.0
    if shape == "triangle":
        return 4 * abs(phase - 0.5) - 1
    return math.sin(2 * math.pi * phase)


def env(t, attack, decay):
    """Quick rise, exponential fall."""
    if t < attack:
        return t / attack
    return math.exp(-(t - attack) / decay)


def render(seconds, voice):
    return [voice(i / RATE) for i in range(int(seconds * RATE))]


def notes(seq, shape="sine", decay=0.15, gap=0.0):
    """seq: (start seconds, frequency, length); summed, each with its own envelope."""
    total = max(s + l for s, _, l in seq) + gap

    def voice(t):
        v = 0.0
        for start, f, length in seq:
            if start <= t < start + length:
                lt = t - start
                v += tone(f, t, shape) * env(lt, 0.005, decay) * min(1.0, (start + length - t) * 50)
        return v

    return render(total, voice)


def lowpass(samples, k):
    out, y = [], 0.0
    for s in samples:
        y += k * (s - y)
        out.append(y)
    return out


def click(rng):
    return render(0.04, lambda t: tone(2000, t) * math.exp(-t / 0.008))


def correct(rng):
    return notes([(0.0, 1046.5, 0.25), (0.1, 1318.5, 0.25), (0.2, 1568.0, 0.4)], decay=0.12)


def wrong(rng):
    return [0.5 * s for s in notes([(0.0, 311.1, 0.22), (0.22, 207.7, 0.35)], "square", decay=0.2)]


def applause(rng):
    claps = sorted(rng.uniform(0, 1.45) for _ in range(90))
    length = 1.6
    out = [0.0] * int(length * RATE)
    for c in claps:
        start = int(c * RATE)
        gain = rng.uniform(0.3, 0.8)
        for i in range(int(0.03 * RATE)):
            if start + i < len(out):
                out[start + i] += gain * rng.uniform(-1, 1) * math.exp(-i / (0.006 * RATE))
    fade = lambda i: min(1.0, (len(out) - i) / (0.3 * RATE))
    return lowpass([s * fade(i) for i, s in enumerate(out)], 0.5)


def failure(rng):
    seq = [(0.0, 392.0, 0.3), (0.3, 370.0, 0.3), (0.6, 349.2, 0.3), (0.9, 329.6, 0.6)]
    return [0.6 * s for s in notes(seq, "triangle", decay=0.35)]


def music_loop(rng):
    # Two bars at 120 bpm (2 s) of melody over a bass line; ends where it starts.
    beat = 0.25
    melody = [523.3, 659.3, 784.0, 659.3, 698.5, 880.0, 784.0, 659.3]
    bass = [130.8, 130.8, 174.6, 196.0]
    seq = [(i * beat, f, beat * 0.9) for i, f in enumerate(melody)]
    seq += [(i * 0.5, f, 0.48) for i, f in enumerate(bass)]
    samples = notes(seq, "triangle", decay=0.2)
    return [0.45 * s for s in samples[: int(2.0 * RATE)]]


def footstep(rng):
    noise = [rng.uniform(-1, 1) for _ in range(int(0.12 * RATE))]
    thump = [(0.7 * tone(90, i / RATE) + 0.3 * n) * math.exp(-i / (0.025 * RATE))
             for i, n in enumerate(noise)]
    return lowpass(thump, 0.3)


def splash(rng):
    n = int(0.7 * RATE)
    raw = [rng.uniform(-1, 1) * env(i / RATE, 0.01, 0.18) for i in range(n)]
    return lowpass(raw, 0.35)


def whistle(rng):
    def voice(t):
        vib = 1 + 0.01 * math.sin(2 * math.pi * 6 * t)
        gate = min(1.0, t / 0.02, (0.7 - t) / 0.05)
        return 0.6 * math.sin(2 * math.pi * 2800 * vib * t) * max(0.0, gate)
    return render(0.7, voice)


def bell(rng):
    partials = [(1.0, 1.0), (2.76, 0.5), (5.40, 0.25), (8.93, 0.12)]
    return render(1.2, lambda t: sum(a * tone(660 * p, t) for p, a in partials)
                  * env(t, 0.002, 0.35) / 1.9)


SOUNDS = {
    "click": click, "correct": correct, "wrong": wrong, "applause": applause,
    "failure": failure, "music_loop": music_loop, "footstep": footstep,
    "splash": splash, "whistle": whistle, "bell": bell,
}


def write(path, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.9 * 32767 / peak
    data = b"".join(struct.pack("<h", int(round(s * scale))) for s in samples)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets" / "sounds"
    out.mkdir(parents=True, exist_ok=True)
    for name, make in SOUNDS.items():
        write(out / f"{name}.wav", make(random.Random(name)))
        print(f"{out / name}.wav")


if __name__ == "__main__":
    main()
