#!/usr/bin/python3
"""Writes the game's own sounds to assets/sounds/ as mono 16-bit 22.05 kHz WAV.

Effects (a chime for a right answer, a soft bonk for a wrong one, a fanfare for a won
level, clicks, the sports' hits and shots) and the music loops (one per place, one per
rhythm class). Every sound is made from sines, simple waves, plucked strings and seeded
noise, so running this again gives the same files byte for byte.

Loudness is balanced here, not in the game: every clip is scaled to the loudness of
its kind (effects above the steady loops above music) and the run fails if a clip
misses its band.
Loops are rendered circularly (note tails wrap to the start), so they repeat seamlessly.

Usage: /usr/bin/python3 tools/make_sounds.py [output dir]   (needs python3-numpy, python3-scipy)
"""
import sys
import wave
import zlib
from pathlib import Path

import numpy as np
from scipy import signal

RATE = 22050

# Loudness bands in dBFS (the loudest 100 ms window's RMS): effects well above music.
EFFECT_TARGET, EFFECT_BAND = -14.0, (-20.0, -10.0)
MUSIC_TARGET, MUSIC_BAND = -24.0, (-28.0, -20.0)
# Steady loops under play (the swimmer's water, the runner's feet) sit below the one-shots,
# still above the music.
AMBIENT = {"water": -20.0, "footsteps": -20.0}
MIN_GAP_DB = 6.0  # the quietest one-shot stays at least this far above the loudest music
MIN_AMBIENT_GAP_DB = 3.0
PEAK = 10 ** (-1.0 / 20)  # never above -1 dBFS


def rng_for(name):
    return np.random.default_rng(zlib.crc32(name.encode()))


def seconds(n):
    return np.arange(int(round(n * RATE))) / RATE


def midi(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def env(n, attack=0.005, decay=0.2, release=0.01, length=None):
    """Quick rise, exponential fall, a short release at the end of `length` seconds."""
    t = np.arange(n) / RATE
    e = np.minimum(1.0, t / max(attack, 1e-4)) * np.exp(-np.maximum(0, t - attack) / decay)
    if length is not None:
        e *= np.clip((length - t) / release, 0, 1)
    return e


def lowpass(x, hz, order=2):
    b, a = signal.butter(order, hz / (RATE / 2), "low")
    return signal.lfilter(b, a, x)


def highpass(x, hz, order=2):
    b, a = signal.butter(order, hz / (RATE / 2), "high")
    return signal.lfilter(b, a, x)


def bandpass(x, lo, hi, order=2):
    b, a = signal.butter(order, [lo / (RATE / 2), hi / (RATE / 2)], "band")
    return signal.lfilter(b, a, x)


# ---- Voices: each returns samples for one note of `dur` seconds ----

def v_sine(f, dur, decay=0.3):
    t = seconds(dur)
    return np.sin(2 * np.pi * f * t) * env(len(t), 0.005, decay, 0.02, dur)


def v_chime(f, dur, decay=0.35):
    """Bright bell: a few inharmonic partials, the high ones dying first."""
    t = seconds(dur)
    out = np.zeros_like(t)
    for ratio, amp, d in [(1, 1, 1), (2.0, 0.5, 0.6), (3.01, 0.25, 0.4), (4.17, 0.15, 0.25)]:
        out += amp * np.sin(2 * np.pi * f * ratio * t) * env(len(t), 0.002, decay * d, 0.02, dur)
    return out / 1.9


def v_marimba(f, dur, decay=0.25):
    t = seconds(dur)
    body = np.sin(2 * np.pi * f * t) + 0.3 * np.sin(2 * np.pi * f * 4 * t) * np.exp(-t / 0.03)
    return body * env(len(t), 0.003, decay, 0.02, dur)


def v_square(f, dur, decay=0.3, cutoff=2500):
    t = seconds(dur)
    raw = signal.square(2 * np.pi * f * t, 0.5) * env(len(t), 0.01, decay, 0.03, dur)
    return lowpass(raw, cutoff)


def v_brass(f, dur, decay=0.8):
    t = seconds(dur)
    vib = 1 + 0.004 * np.sin(2 * np.pi * 5.5 * t)
    raw = signal.sawtooth(2 * np.pi * f * np.cumsum(vib) / RATE)
    swell = np.minimum(1, t / 0.04)
    return lowpass(raw, 1800) * swell * env(len(t), 0.001, decay, 0.05, dur)


def v_pluck(f, dur, rng, damp=0.996):
    """Karplus-Strong string."""
    n = int(dur * RATE)
    period = max(2, int(round(RATE / f)))
    buf = rng.uniform(-1, 1, period)
    out = np.empty(n)
    for i in range(n):
        out[i] = buf[i % period]
        buf[i % period] = damp * 0.5 * (buf[i % period] + buf[(i + 1) % period])
    return out * np.clip((dur - np.arange(n) / RATE) / 0.02, 0, 1)


def v_voice(f, dur):
    """A sung "ooh": a vibrato tone through two vowel formants."""
    t = seconds(dur)
    vib = 1 + 0.01 * np.sin(2 * np.pi * 5 * t) * np.minimum(1, t / 0.3)
    raw = signal.sawtooth(2 * np.pi * f * np.cumsum(vib) / RATE)
    formed = bandpass(raw, 250, 500) + 0.5 * bandpass(raw, 700, 1000)
    shape = np.minimum(1, t / 0.06) * np.clip((dur - t) / 0.08, 0, 1)
    return formed * shape


def kick(dur=0.3):
    t = seconds(dur)
    f = 50 + 90 * np.exp(-t / 0.04)
    return np.sin(2 * np.pi * np.cumsum(f) / RATE) * np.exp(-t / 0.09)


def snare(rng, dur=0.2):
    t = seconds(dur)
    return highpass(rng.uniform(-1, 1, len(t)), 1500) * np.exp(-t / 0.05) * 0.6 + \
        0.3 * np.sin(2 * np.pi * 190 * t) * np.exp(-t / 0.04)


def hat(rng, dur=0.05):
    t = seconds(dur)
    return highpass(rng.uniform(-1, 1, len(t)), 6000) * np.exp(-t / 0.012)


def clap(rng, dur=0.18):
    t = seconds(dur)
    bursts = sum(np.exp(-np.maximum(0, t - d) / 0.006) * (t >= d) for d in (0, 0.01, 0.02))
    return bandpass(rng.uniform(-1, 1, len(t)), 800, 3000) * (bursts + np.exp(-t / 0.05)) * 0.5


# ---- Arranging ----

class Track:
    """A buffer notes are mixed into; a loop wraps what runs past its end to the start."""

    def __init__(self, length, loop):
        self.n = int(round(length * RATE))
        self.loop = loop
        self.buf = np.zeros(self.n + (0 if loop else RATE * 2))

    def add(self, at, samples, gain=1.0):
        start = int(round(at * RATE))
        samples = gain * np.asarray(samples)
        if self.loop:
            idx = (start + np.arange(len(samples))) % self.n
            np.add.at(self.buf, idx, samples)
        else:
            end = min(len(self.buf), start + len(samples))
            self.buf[start:end] += samples[: end - start]

    def samples(self):
        if self.loop:
            return self.buf[: self.n]
        nz = np.nonzero(np.abs(self.buf) > 1e-4)[0]
        return self.buf[: (nz[-1] + 1) if len(nz) else 1]


CHORDS = {  # root MIDI note and the chord's notes above it
    "C": (48, [60, 64, 67]), "F": (53, [60, 65, 69]), "G": (55, [59, 62, 67]),
    "Am": (57, [60, 64, 69]), "Dm": (50, [62, 65, 69]), "Em": (52, [59, 64, 67]),
}


def song(bpm, chords, melody, lead, pad=None, bass="sine", drums=None, rng=None, swing=0.0):
    """chords: one name a bar (4 beats); melody: (beat, midi, beats) over the whole loop."""
    beat = 60.0 / bpm
    tr = Track(len(chords) * 4 * beat, loop=True)
    for bar, name in enumerate(chords):
        root, notes = CHORDS[name]
        t0 = bar * 4 * beat
        for b in range(4):  # bass on every beat, root and fifth
            f = midi(root if b % 2 == 0 else root + 7)
            note = v_sine(f, beat * 0.9, 0.25) if bass == "sine" else v_square(f, beat * 0.9, 0.2, 700)
            tr.add(t0 + b * beat, note, 0.55)
        if pad:
            for k in range(8):  # eighth-note arpeggio
                n = notes[k % 3] + (12 if k >= 4 else 0)
                tr.add(t0 + k * beat / 2 + (swing * beat / 2 if k % 2 else 0), pad(midi(n), beat), 0.22)
    for at, n, length in melody:
        tr.add(at * beat, lead(midi(n), length * beat), 0.5)
    if drums:
        drums(tr, beat, len(chords), rng)
    return tr.samples()


def soft_drums(tr, beat, bars, rng):
    for bar in range(bars):
        for b in range(4):
            t = (bar * 4 + b) * beat
            if b in (0, 2):
                tr.add(t, kick(), 0.5)
            tr.add(t + beat / 2, hat(rng), 0.12)


def sport_drums(tr, beat, bars, rng):
    for bar in range(bars):
        for b in range(4):
            t = (bar * 4 + b) * beat
            tr.add(t, kick(), 0.7)
            if b in (1, 3):
                tr.add(t, clap(rng), 0.45)
            tr.add(t + beat / 2, hat(rng), 0.2)


def dance_drums(tr, beat, bars, rng):
    for bar in range(bars):
        for b in range(4):
            t = (bar * 4 + b) * beat
            tr.add(t, kick(), 0.8)
            if b in (1, 3):
                tr.add(t, snare(rng), 0.4)
            for k in (0.5, 0.75):
                tr.add(t + k * beat, hat(rng), 0.15)


def march_drums(tr, beat, bars, rng):
    for bar in range(bars):
        for b in range(4):
            t = (bar * 4 + b) * beat
            tr.add(t, kick(), 0.7 if b in (0, 2) else 0.4)
            tr.add(t, clap(rng), 0.35 if b in (1, 3) else 0.0)


def mel(pattern, start=0.0):
    """'n:beats n:beats ...' from `start` beat; n '-' is a rest."""
    out, at = [], start
    for tok in pattern.split():
        n, length = tok.split(":")
        if n != "-":
            out.append((at, int(n), float(length)))
        at += float(length)
    return out


# ---- Music loops ----

def music_menu(rng):
    melody = mel("72:1 76:1 79:1 76:1 74:1 79:1 77:2 76:1 72:1 69:1 72:1 74:2 71:2")
    return song(120, ["C", "G", "Am", "F"], melody, v_chime,
                pad=lambda f, b: v_marimba(f, b * 0.5, 0.12), drums=soft_drums, rng=rng)


def music_classroom(rng):
    melody = mel("76:1.5 74:0.5 72:1 67:1 69:2 72:2 77:1.5 76:0.5 74:1 72:1 71:2 74:2")
    return song(100, ["C", "Am", "F", "G"], melody, lambda f, d: v_marimba(f, d, 0.35),
                pad=lambda f, b: v_sine(f, b * 0.45, 0.15))


def music_musicroom(rng):
    melody = mel("72:0.5 74:0.5 76:1 79:1 76:1 77:1 81:1 79:2 77:0.5 76:0.5 74:1 71:1 74:1 72:4")
    return song(110, ["C", "F", "G", "C"], melody, v_chime,
                pad=lambda f, b: v_pluck(f, b * 0.5, rng, 0.994), swing=0.15)


def music_sports(rng):
    melody = mel("67:0.5 72:0.5 76:1 72:0.5 76:0.5 79:1 77:0.5 76:0.5 74:1 71:1 74:1 "
                 "67:0.5 72:0.5 76:1 79:0.5 81:0.5 79:1 77:0.5 74:0.5 71:1 72:2")
    return song(132, ["C", "F", "G", "C"], melody, lambda f, d: v_brass(f, d, 0.5),
                bass="square", drums=sport_drums, rng=rng)


def guitar(rng):
    # Strummed chords, down-down-up-up-down-up.
    beat = 60.0 / 100
    chords = ["C", "G", "Am", "F"]
    tr = Track(len(chords) * 4 * beat, loop=True)
    strum = [0, 1, 1.5, 2.5, 3, 3.5]
    for bar, name in enumerate(chords):
        root, notes = CHORDS[name]
        strings = [root, root + 7, notes[0], notes[1], notes[2], notes[0] + 12]
        for s in strum:
            t0 = (bar * 4 + s) * beat
            up = (s % 1) != 0
            for k, n in enumerate(reversed(strings) if up else strings):
                tr.add(t0 + k * 0.012, v_pluck(midi(n), beat * 1.2, rng, 0.995), 0.35 if up else 0.5)
    return tr.samples()


def dance(rng):
    melody = mel("72:0.5 -:0.5 72:0.5 74:0.5 76:1 79:1 77:0.5 76:0.5 74:1 72:2 "
                 "74:0.5 -:0.5 74:0.5 76:0.5 77:1 81:1 79:0.5 77:0.5 76:1 74:2")
    return song(124, ["Am", "F", "C", "G"], melody, lambda f, d: v_square(f, d, 0.15, 3000),
                bass="square", drums=dance_drums, rng=rng)


def exercise(rng):
    melody = mel("72:1 72:1 79:1 79:1 81:1 81:1 79:2 77:1 77:1 76:1 76:1 74:1 74:1 72:2")
    return song(116, ["C", "F", "G", "C"], melody, lambda f, d: v_brass(f, d * 0.9, 0.3),
                drums=march_drums, rng=rng)


def singing(rng):
    melody = mel("67:1 72:1 76:2 74:1 72:1 74:2 76:1 79:1 77:1 76:1 74:1 71:1 72:2")
    return song(96, ["C", "F", "G", "C"], melody, v_voice,
                pad=lambda f, b: v_marimba(f, b * 0.5, 0.2))


def music_loop(rng):
    # Kept for the window tests: two bars of melody over bass, 2 s.
    melody = mel("72:0.5 76:0.5 79:0.5 76:0.5 77:0.5 81:0.5 79:0.5 76:0.5")
    return song(120, ["C"], melody, lambda f, d: v_marimba(f, d * 0.9, 0.2))


# ---- Effects ----

def fx(length):
    return Track(length, loop=False)


def correct(rng):
    tr = fx(0.6)
    for i, n in enumerate([84, 88, 91]):
        tr.add(i * 0.08, v_chime(midi(n), 0.45, 0.3), 0.6)
    return tr.samples()


def wrong(rng):
    # A soft, low "bonk" twice, falling: not a buzzer.
    tr = fx(0.6)
    for at, f0 in [(0.0, 260), (0.18, 200)]:
        t = seconds(0.3)
        f = f0 * (1 - 0.25 * t / 0.3)
        bonk = np.sin(2 * np.pi * np.cumsum(f) / RATE) * env(len(t), 0.004, 0.08, 0.02, 0.3)
        tr.add(at, lowpass(bonk, 1200), 0.8)
    return tr.samples()


def success(rng):
    # Fanfare: a rising call, then the chord held with a shimmer on top.
    tr = fx(1.8)
    for at, n, d in [(0, 67, 0.14), (0.15, 72, 0.14), (0.3, 76, 0.14), (0.45, 79, 0.3),
                     (0.78, 76, 0.14), (0.93, 79, 0.8)]:
        tr.add(at, v_brass(midi(n), d, 0.9), 0.5)
    for n in (60, 64, 67):
        tr.add(0.93, v_brass(midi(n), 0.8, 0.9), 0.25)
    for i, n in enumerate([91, 96, 100]):
        tr.add(0.95 + i * 0.07, v_chime(midi(n), 0.7, 0.3), 0.25)
    tr.add(0.93, kick(), 0.4)
    return tr.samples()


def click(rng):
    # A soft wooden tick: a short body tone under a brief bright edge.
    t = seconds(0.08)
    body = np.sin(2 * np.pi * 700 * t) * np.exp(-t / 0.02)
    edge = np.sin(2 * np.pi * 1800 * t) * np.exp(-t / 0.005)
    return body + 0.5 * edge


def button(rng):
    # A gentle, rounded "tock" with a little pitch on it.
    t = seconds(0.09)
    f = 1100 - 300 * t / 0.09
    tone = np.sin(2 * np.pi * np.cumsum(f) / RATE) * np.exp(-t / 0.018)
    return lowpass(tone + 0.2 * rng.uniform(-1, 1, len(t)) * np.exp(-t / 0.003), 4000)


def oops(rng):
    # A missed kick: a soft "wah-wah" sliding down.
    t = seconds(0.8)
    f = 440 * 2 ** (-t / 0.8 * 0.6) * (1 + 0.03 * np.sin(2 * np.pi * 6 * t))
    raw = signal.sawtooth(2 * np.pi * np.cumsum(f) / RATE)
    wah = 600 + 500 * (0.5 + 0.5 * np.cos(2 * np.pi * 2.5 * t))
    out = np.zeros_like(t)
    # Time-varying low-pass in short blocks.
    block = 256
    for i in range(0, len(t), block):
        seg = raw[max(0, i - 64): i + block]
        out[i: i + block] = lowpass(seg, wah[i])[-len(out[i: i + block]):]
    return out * env(len(t), 0.02, 0.5, 0.08, 0.8)


def bow(rng):
    # The bowstring's twang and the arrow's whoosh.
    tr = fx(0.6)
    tr.add(0, v_pluck(98, 0.35, rng, 0.99), 0.8)
    t = seconds(0.45)
    whoosh = bandpass(rng.uniform(-1, 1, len(t)), 800, 3000) * np.sin(np.pi * t / 0.45) ** 2
    tr.add(0.03, whoosh, 0.5)
    return tr.samples()


def zap(rng):
    # A companion's star bolt: a quick rising "pew" with a sparkle on top.
    t = seconds(0.25)
    f = 700 + 1500 * (t / 0.25) ** 0.6
    pew = signal.square(2 * np.pi * np.cumsum(f) / RATE, 0.3) * np.exp(-t / 0.08)
    tr = fx(0.35)
    tr.add(0, lowpass(pew, 3500), 0.6)
    for i, n in enumerate([96, 100]):
        tr.add(0.05 + i * 0.05, v_chime(midi(n), 0.2, 0.1), 0.25)
    return tr.samples()


def poof(rng):
    # A creature going home: a soft puff of air and a rising twinkle.
    t = seconds(0.5)
    puff = bandpass(rng.uniform(-1, 1, len(t)), 300, 2000) * np.exp(-t / 0.09)
    tr = fx(0.7)
    tr.add(0, puff, 0.7)
    for i, n in enumerate([84, 88, 91, 96]):
        tr.add(0.08 + i * 0.06, v_chime(midi(n), 0.3, 0.15), 0.3)
    return tr.samples()


def gunshot(rng):
    # A toy pellet gun: a short "pop" and a small puff, not a bang.
    t = seconds(0.3)
    pop = bandpass(rng.uniform(-1, 1, len(t)), 500, 4000) * np.exp(-t / 0.015)
    thump = np.sin(2 * np.pi * np.cumsum(180 * np.exp(-t / 0.05) + 60) / RATE) * np.exp(-t / 0.05)
    return pop + 0.7 * thump


def ballhit(rng):
    # A bouncy ball: a rubbery thud with a little "boing".
    t = seconds(0.4)
    f = 160 + 220 * np.exp(-t / 0.03)
    boing = np.sin(2 * np.pi * np.cumsum(f) / RATE) * np.exp(-t / 0.12)
    slap = lowpass(rng.uniform(-1, 1, len(t)), 2000) * np.exp(-t / 0.008)
    return boing + 0.5 * slap


def targethit(rng):
    tr = fx(0.8)
    t = seconds(0.12)
    tr.add(0, lowpass(rng.uniform(-1, 1, len(t)), 1200) * np.exp(-t / 0.02), 0.6)
    tr.add(0.02, v_chime(midi(88), 0.7, 0.35), 0.6)
    tr.add(0.1, v_chime(midi(95), 0.6, 0.3), 0.4)
    return tr.samples()


def water(rng):
    # Swimming: a steady wash with strokes and bubbles, looped.
    length = 3.2
    tr = Track(length, loop=True)
    n = int(length * RATE)
    wash = bandpass(rng.uniform(-1, 1, n + RATE), 300, 1800)[RATE:]
    tr.add(0, wash, 0.25)
    for k in range(4):  # one stroke every 0.8 s
        t = seconds(0.45)
        stroke = bandpass(rng.uniform(-1, 1, len(t)), 400, 2500) * np.sin(np.pi * t / 0.45) ** 2
        tr.add(k * 0.8, stroke, 0.8)
    for _ in range(14):
        at = rng.uniform(0, length)
        f = rng.uniform(500, 1100)
        t = seconds(0.05)
        tr.add(at, np.sin(2 * np.pi * np.cumsum(f * (1 + 6 * t)) / RATE) * np.exp(-t / 0.015), 0.3)
    return tr.samples()


def footsteps(rng):
    # Running on grass: eight steps every 0.3 s, looped.
    length = 2.4
    tr = Track(length, loop=True)
    for k in range(8):
        t = seconds(0.1)
        thud = np.sin(2 * np.pi * (85 if k % 2 else 95) * t) * np.exp(-t / 0.02)
        crunch = bandpass(rng.uniform(-1, 1, len(t)), 1500, 5000) * np.exp(-t / 0.015)
        tr.add(k * 0.3, thud + 0.35 * crunch, 0.9 if k % 2 else 1.0)
    return tr.samples()


def applause(rng):
    tr = fx(1.7)
    for _ in range(110):
        at = rng.uniform(0, 1.4)
        tr.add(at, clap(rng, 0.06), rng.uniform(0.2, 0.6))
    out = tr.samples()
    t = np.arange(len(out)) / RATE
    return out * np.clip((1.7 - t) / 0.4, 0, 1)


def failure(rng):
    tr = fx(1.5)
    for at, n, d in [(0, 67, 0.28), (0.3, 66, 0.28), (0.6, 65, 0.28), (0.9, 64, 0.6)]:
        tr.add(at, lowpass(v_square(midi(n), d, 0.3), 1200), 0.6)
    return tr.samples()


def footstep(rng):
    t = seconds(0.12)
    return lowpass(np.sin(2 * np.pi * 90 * t) * 0.7 + 0.3 * rng.uniform(-1, 1, len(t)), 2000) * \
        np.exp(-t / 0.025)


def splash(rng):
    t = seconds(0.7)
    return bandpass(rng.uniform(-1, 1, len(t)), 300, 3000) * env(len(t), 0.01, 0.18)


def whistle(rng):
    t = seconds(0.7)
    vib = 1 + 0.01 * np.sin(2 * np.pi * 6 * t) + 0.02 * (rng.uniform(-1, 1, len(t)) > 0.7)
    gate = np.clip(np.minimum(t / 0.02, (0.7 - t) / 0.05), 0, 1)
    return np.sin(2 * np.pi * 2800 * np.cumsum(vib) / RATE) * gate


def bell(rng):
    return v_chime(660, 1.2, 0.35)


EFFECTS = {
    "click": click, "button": button, "correct": correct, "wrong": wrong, "success": success,
    "applause": applause, "failure": failure, "oops": oops, "bow": bow, "gunshot": gunshot,
    "ballhit": ballhit, "targethit": targethit, "footstep": footstep, "splash": splash,
    "whistle": whistle, "bell": bell, "water": water, "footsteps": footsteps,
    "zap": zap, "poof": poof,
}
MUSIC = {
    "music_menu": music_menu, "music_classroom": music_classroom,
    "music_musicroom": music_musicroom, "music_sports": music_sports,
    "guitar": guitar, "dance": dance, "exercise": exercise, "singing": singing,
    "music_loop": music_loop,
}


def loudness(x):
    """dBFS of the loudest 100 ms window's RMS."""
    w = int(0.1 * RATE)
    if len(x) < w:
        x = np.concatenate([x, np.zeros(w - len(x))])
    power = np.convolve(x ** 2, np.ones(w) / w, mode="valid")
    return 10 * np.log10(max(power.max(), 1e-12))


def level(x, target):
    x = np.asarray(x, dtype=float)
    x = x * 10 ** ((target - loudness(x)) / 20)
    peak = np.abs(x).max()
    if peak > PEAK:
        x *= PEAK / peak
    return x


def fade_in(x, seconds=0.0015):
    """A one-shot starts from silence, so its first sample does not click."""
    n = min(len(x), int(seconds * RATE))
    x = x.copy()
    x[:n] *= np.linspace(0, 1, n, endpoint=False)
    return x


def write(path, x):
    data = np.round(np.clip(x, -1, 1) * 32767).astype("<i2").tobytes()
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets" / "sounds"
    out.mkdir(parents=True, exist_ok=True)
    made, problems = {}, []
    for kind, table, target, band in [("effect", EFFECTS, EFFECT_TARGET, EFFECT_BAND),
                                      ("music", MUSIC, MUSIC_TARGET, MUSIC_BAND)]:
        for name, make in table.items():
            x = level(make(rng_for(name)), AMBIENT.get(name, target))
            if kind == "effect" and name not in AMBIENT:
                x = fade_in(x)
            db = loudness(x)
            made[name] = (kind, db)
            if not band[0] - 0.05 <= db <= band[1] + 0.05:
                problems.append(f"{name}: {db:.1f} dBFS is outside the {kind} band {band}")
            write(out / f"{name}.wav", x)
            print(f"{out / name}.wav  {kind:6s} {db:6.1f} dBFS  {len(x) / RATE:5.2f} s")
    loudest = max(db for k, db in made.values() if k == "music")
    quietest = min(db for n, (k, db) in made.items() if k == "effect" and n not in AMBIENT)
    if quietest - loudest < MIN_GAP_DB - 0.05:
        problems.append(f"effects ({quietest:.1f}) are not {MIN_GAP_DB} dB above music ({loudest:.1f})")
    ambient = min(made[n][1] for n in AMBIENT)
    if ambient - loudest < MIN_AMBIENT_GAP_DB - 0.05:
        problems.append(f"the steady loops ({ambient:.1f}) are not {MIN_AMBIENT_GAP_DB} dB above music")
    if problems:
        sys.exit("make_sounds: " + "; ".join(problems))


if __name__ == "__main__":
    main()
