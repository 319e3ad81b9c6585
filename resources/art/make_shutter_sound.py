#!/usr/bin/env python3
"""Synthesises the shutter sound (resources/sounds/shutter_photo.wav): two
short clicks of filtered noise, about 0.15 s, 44.1 kHz mono 16 bit.
Run from the repository root: python3 resources/art/make_shutter_sound.py
"""
import math
import os
import random
import struct
import wave

RATE = 44100
LENGTH = 0.15


def click(t, start, decay, pitch):
    if t < start:
        return 0.0
    dt = t - start
    return math.exp(-dt / decay) * (0.6 * random.uniform(-1.0, 1.0) + 0.4 * math.sin(2 * math.pi * pitch * dt))


def main():
    random.seed(7)
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    path = os.path.join(root, "sounds", "shutter_photo.wav")
    frames = bytearray()
    previous = 0.0
    for i in range(int(RATE * LENGTH)):
        t = i / RATE
        raw = click(t, 0.0, 0.012, 1800.0) + 0.8 * click(t, 0.07, 0.018, 1200.0)
        previous = 0.55 * previous + 0.45 * raw  # soften the hiss
        fade = min(1.0, (LENGTH - t) / 0.01)
        value = max(-1.0, min(1.0, previous * 0.9 * fade))
        frames += struct.pack("<h", int(value * 32767))
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(bytes(frames))


if __name__ == "__main__":
    main()
