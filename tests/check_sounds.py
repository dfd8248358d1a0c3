#!/usr/bin/env python3
"""check_sounds.py SCRIPT COMMITTED_DIR WORK_DIR: runs the sound script into
WORK_DIR and fails unless every committed WAV is its output byte for byte,
under 300 ms and 50 KB, quiet (peak under half of full scale) and faded to
silence at both ends."""
import os
import struct
import subprocess
import sys
import wave

script, committed, work = sys.argv[1:4]
subprocess.run([sys.executable, script, work], check=True)
made = sorted(name for name in os.listdir(work) if name.endswith(".wav"))
failures = []
if made != sorted(name for name in os.listdir(committed) if name.endswith(".wav")):
    failures.append("the script writes %s, the repository holds others" % made)
for name in made:
    with open(os.path.join(work, name), "rb") as a, open(os.path.join(committed, name), "rb") as b:
        if a.read() != b.read():
            failures.append(name + ": differs from the script's output")
    path = os.path.join(committed, name)
    with wave.open(path) as w:
        frames = w.readframes(w.getnframes())
        seconds = w.getnframes() / w.getframerate()
        samples = struct.unpack("<%dh" % w.getnframes(), frames)
    if seconds >= 0.3:
        failures.append("%s: %.0f ms" % (name, seconds * 1000))
    if os.path.getsize(path) >= 50 * 1024:
        failures.append("%s: %d bytes" % (name, os.path.getsize(path)))
    if max(abs(s) for s in samples) >= 16384:
        failures.append(name + ": too loud")
    if abs(samples[0]) > 64 or abs(samples[-1]) > 64:
        failures.append(name + ": no fade at an end")
for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
