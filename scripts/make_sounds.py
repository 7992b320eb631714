#!/usr/bin/env python3
"""Writes every clip the game plays as a 16-bit mono WAV under assets/ at its path, synthesised
from tones, noise and envelopes (standard library only). Usage: scripts/make_sounds.py [out_dir]
(out_dir defaults to assets/). The output is the same on every run: the noise is seeded."""
import math
import pathlib
import random
import struct
import sys
import wave

RATE = 22050
ASSETS = pathlib.Path(__file__).resolve().parent.parent / "assets"


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def envelope(n, attack, decay_rate):
    """A fast linear attack (seconds) then an exponential fall at decay_rate per second."""
    a = max(1, int(attack * RATE))
    return [i / a if i < a else math.exp(-decay_rate * (i - a) / RATE) for i in range(n)]


def tone(freq, seconds, attack=0.005, decay=6.0, harmonics=(1.0, 0.35, 0.15), bend=0.0):
    """A note with a few harmonics; bend glides the pitch by that factor over the note."""
    n = int(seconds * RATE)
    env = envelope(n, attack, decay)
    out, phase = [], 0.0
    for i in range(n):
        f = freq * (1.0 + bend * i / n)
        phase += 2 * math.pi * f / RATE
        s = sum(h * math.sin((k + 1) * phase) for k, h in enumerate(harmonics))
        out.append(s * env[i])
    return out


def noise(seconds, decay=20.0, attack=0.001, smooth=0.0, seed=1):
    """White noise through a one-pole low pass (smooth 0..1: more is darker)."""
    rng = random.Random(seed)
    n = int(seconds * RATE)
    env = envelope(n, attack, decay)
    out, last = [], 0.0
    for i in range(n):
        last = smooth * last + (1 - smooth) * rng.uniform(-1, 1)
        out.append(last * env[i])
    return out


def mix(*parts):
    """Sums (offset seconds, samples, gain) parts into one track."""
    length = max(int(o * RATE) + len(s) for o, s, _ in parts)
    out = [0.0] * length
    for offset, samples, gain in parts:
        start = int(offset * RATE)
        for i, s in enumerate(samples):
            out[start + i] += s * gain
    return out


def chord(freqs, seconds, **kw):
    return mix(*((0.0, tone(f, seconds, **kw), 1.0 / len(freqs)) for f in freqs))


def arpeggio(freqs, step, note_seconds, **kw):
    return mix(*((i * step, tone(f, note_seconds, **kw), 0.6) for i, f in enumerate(freqs)))


def normalise(samples, peak=0.8):
    top = max(1e-9, max(abs(s) for s in samples))
    return [s * peak / top for s in samples]


# Notes (Hz) of the tunes.
C4, D4, E4, F4, G4, A4, B4 = 261.63, 293.66, 329.63, 349.23, 392.0, 440.0, 493.88
C5, D5, E5, G5, C6 = 523.25, 587.33, 659.25, 783.99, 1046.5


def click():
    # A sharp tick with a short ring, a tenth of a second long.
    return mix((0, noise(0.04, decay=120, smooth=0.3), 0.6), (0, tone(1800, 0.12, decay=35, harmonics=(1,)), 0.5))


def coins():
    rng = random.Random(7)
    parts = []
    for i in range(6):
        f = rng.uniform(2600, 3600)
        parts.append((i * 0.06 + rng.uniform(0, 0.02), tone(f, 0.25, decay=18, harmonics=(1, 0.5, 0.3)), 0.5))
    return mix(*parts)


def fanfare():
    lead = arpeggio([C5, E5, G5, C6], 0.14, 0.5, decay=3.5, harmonics=(1, 0.5, 0.3, 0.2))
    return mix((0, lead, 1.0), (0.56, chord([C5, E5, G5, C6], 1.2, decay=2.2, harmonics=(1, 0.5, 0.3)), 1.0))


def level_up():
    return mix((0, arpeggio([G4, C5, E5, G5], 0.09, 0.35, decay=5), 1.0), (0.36, tone(C6, 0.6, decay=4), 0.6))


def unlock():
    return mix((0, noise(0.06, decay=60, smooth=0.5), 0.7), (0.05, tone(E5, 0.3, decay=8), 0.6),
               (0.12, tone(B4 * 2, 0.5, decay=5), 0.6))


def bang():
    return mix((0, noise(0.6, decay=9, smooth=0.2, seed=3), 1.0), (0, tone(70, 0.4, decay=10, bend=-0.5), 0.8))


def hit():
    return mix((0, noise(0.2, decay=30, smooth=0.5, seed=5), 0.8), (0, tone(220, 0.2, decay=25, bend=-0.4), 0.6))


def revolver_click():
    return mix((0, noise(0.03, decay=200, smooth=0.1, seed=9), 0.8), (0.05, noise(0.03, decay=200, seed=10), 0.6))


def drum_spin():
    parts = []
    t, gap = 0.0, 0.03
    while t < 1.6:
        parts.append((t, noise(0.02, decay=250, smooth=0.2, seed=int(t * 100) + 11), 0.7))
        t += gap
        gap *= 1.06
    return mix(*parts)


def slide(up):
    return mix((0, noise(0.3, attack=0.05, decay=12, smooth=0.7, seed=13), 0.7),
               (0.22, tone(900 if up else 600, 0.1, decay=40, harmonics=(1, 0.4)), 0.6))


def reward():
    return mix((0, coins(), 0.7), (0.1, arpeggio([C5, E5, G5], 0.08, 0.4, decay=6), 0.7))


def skill_reset():
    return tone(G5, 0.7, attack=0.01, decay=4, bend=-0.6)


def music():
    """A short swing loop (8 beats at 120 bpm, repeated): walking bass, brushed noise and a muted trumpet line."""
    beat = 0.5
    bass = [C4 / 2, E4 / 2, G4 / 2, A4 / 2, F4 / 2, A4 / 2, G4 / 2, B4 / 4 * 2]
    line = [E5, None, G5, E5, D5, None, C5, None]
    parts = []
    for i, f in enumerate(bass):
        parts.append((i * beat, tone(f, beat, attack=0.01, decay=5, harmonics=(1, 0.5)), 0.6))
        parts.append((i * beat + beat * 0.66, noise(0.08, decay=40, smooth=0.1, seed=20 + i), 0.12))
        if line[i]:
            parts.append((i * beat, tone(line[i], beat * 0.9, attack=0.03, decay=3, harmonics=(1, 0.6, 0.4)), 0.35))
    loop = mix(*parts)[: int(8 * beat * RATE)]
    # The intro waits for the music to end: it lasts the intro's 14 s, the loop played 3.5 times.
    return (loop * 4)[: int(14 * RATE)]


# Every clip path the game plays and how it sounds.
CLIPS = {
    "Audio/IntroMusic": music,
    "Sounds/Click": click,
    "Sounds/ClickSound": click,
    "Sounds/Fanfare": fanfare,
    "Sounds/winnning": reward,
    "Sounds/winning": reward,
    "Sounds/Sound": click,
    "Sounds/UpgradeButtonSound": level_up,
    "Sounds/SkillResetSound": skill_reset,
    "Sounds/Revolver/Bang": bang,
    "Sounds/Revolver/Click": revolver_click,
    "Sounds/Revolver/DrumSpinLong": drum_spin,
    "Sounds/Revolver/Exit": click,
    "Sounds/Revolver/RevolverIn": lambda: slide(True),
    "Sounds/Revolver/RevolverOut": lambda: slide(False),
    "Sounds/Revolver/UpgradeBullet": unlock,
    "Sounds/Revolver/TargetHit": hit,
    "Sounds/Revolver/DeathBulletHit": bang,
    "Sounds/Revolver/Reward": reward,
}


def write(path, samples):
    path.parent.mkdir(parents=True, exist_ok=True)
    frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in normalise(samples))
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    out_dir = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ASSETS
    for clip, make in sorted(CLIPS.items()):
        write(out_dir / (clip + ".wav"), make())
        print(clip)


if __name__ == "__main__":
    main()
