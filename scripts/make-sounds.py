#!/usr/bin/env python3
"""Writes the game's sounds as small WAV files (mono, 16 bit, 22050 Hz).

    scripts/make-sounds.py [DIRECTORY]     (default: ui/sounds beside this script)

Each sound is a few soft sine partials under a decaying envelope, with a short
fade at both ends, well below full scale. The output depends on nothing but
this script, so running it again reproduces the committed files byte for byte.
"""
import math
import os
import struct
import sys
import wave

RATE = 22050
PEAK = 0.30  # of full scale
FADE = 0.004  # seconds of fade at each end


def tone(notes, seconds, decay):
    """notes: (start s, frequency Hz, weight); each note rings from its start."""
    count = int(RATE * seconds)
    fade = int(RATE * FADE)
    samples = []
    for i in range(count):
        t = i / RATE
        value = 0.0
        for start, frequency, weight in notes:
            if t < start:
                continue
            local = t - start
            # A sine with a quieter octave above it: round, not buzzing.
            partial = math.sin(2 * math.pi * frequency * local)
            partial += 0.25 * math.sin(4 * math.pi * frequency * local)
            value += weight * partial * math.exp(-local / decay)
        edge = min(1.0, i / fade, (count - 1 - i) / fade)
        samples.append(value * edge)
    top = max(abs(s) for s in samples) or 1.0
    return [s / top * PEAK for s in samples]


SOUNDS = {
    # A disc put down: a short, low knock.
    "move": tone([(0.0, 330.0, 1.0), (0.0, 495.0, 0.3)], 0.090, 0.025),
    # A pass: two soft notes going down.
    "pass": tone([(0.0, 587.3, 1.0), (0.08, 440.0, 0.9)], 0.180, 0.050),
    # The end of the game: a rising major triad for a win, a falling minor
    # one for a loss, and two equal notes for a draw.
    "win": tone([(0.0, 523.3, 0.8), (0.07, 659.3, 0.8), (0.14, 784.0, 1.0)], 0.280, 0.080),
    "loss": tone([(0.0, 440.0, 0.9), (0.07, 349.2, 0.9), (0.14, 293.7, 1.0)], 0.280, 0.080),
    "draw": tone([(0.0, 440.0, 1.0), (0.10, 440.0, 0.9)], 0.240, 0.070),
}


def write(path, samples):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", round(s * 32767)) for s in samples))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    directory = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "ui", "sounds")
    os.makedirs(directory, exist_ok=True)
    for name, samples in SOUNDS.items():
        write(os.path.join(directory, name + ".wav"), samples)


if __name__ == "__main__":
    main()
