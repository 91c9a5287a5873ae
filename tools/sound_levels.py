#!/usr/bin/env python3
"""Levels of the game's sounds, by numbers.

  tools/sound_levels.py [BUILD_DIR] [--files-only]

Prints, in dBFS: each effect as the mixer plays it (volume 1, centred), the music, and the full mix
of every pack-1 room script played headless with --audio-out, with its count of samples at full
scale (--files-only skips those runs). "loud30" is the RMS of the loudest 30 ms; the music's "typical30" is the median 30 ms RMS.
Needs sox (for the Ogg music). Standard library only otherwise.
"""
import math
import os
import re
import subprocess
import sys
import tempfile
import wave
from array import array

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WINDOW_S = 0.03
HOP_S = 0.001


def read_wav(path):
    """Samples as floats in -1..1, interleaved, with the channel count and rate."""
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2:
            raise SystemExit(f"{path}: not 16-bit")
        data = array("h", w.readframes(w.getnframes()))
        if sys.byteorder == "big":
            data.byteswap()
        return data, w.getnchannels(), w.getframerate()


def db(v):
    return 20 * math.log10(v) if v > 0 else -math.inf


def window_rms(data, channels, rate):
    """RMS of each 30 ms window (both channels together), one window every millisecond."""
    n = len(data) // channels
    win = max(1, int(WINDOW_S * rate))
    hop = max(1, int(HOP_S * rate))
    # Prefix sums of the per-frame energy make every window one subtraction.
    prefix = [0.0]
    total = 0.0
    for i in range(n):
        e = 0.0
        for c in range(channels):
            v = data[i * channels + c] / 32768.0
            e += v * v
        total += e / channels
        prefix.append(total)
    if n <= win:
        return [math.sqrt(prefix[n] / max(1, n))]
    return [math.sqrt((prefix[s + win] - prefix[s]) / win) for s in range(0, n - win + 1, hop)]


def levels(data, channels, rate):
    peak = max((abs(v) for v in data), default=0) / 32768.0
    full = sum(1 for v in data if v >= 32767 or v <= -32768)
    rms = math.sqrt(sum((v / 32768.0) ** 2 for v in data) / max(1, len(data)))
    windows = window_rms(data, channels, rate)
    loud = max(windows)
    typical = sorted(windows)[len(windows) // 2]
    return peak, rms, loud, typical, full


def row(name, data, channels, rate, music=None):
    """Prints one line; with the music's typical level, how far the loudest 30 ms stand above it."""
    peak, rms, loud, typical, full = levels(data, channels, rate)
    over = f"  over music {db(loud) - db(music):6.2f}" if music else ""
    print(f"{name:<14} peak {db(peak):7.2f}  rms {db(rms):7.2f}  loud30 {db(loud):7.2f}  "
          f"typical30 {db(typical):7.2f}  full-scale {full:5d}{over}")
    return full, typical


def run_game(build, args, script_text, workdir):
    script = os.path.join(workdir, "script.txt")
    with open(script, "w") as f:
        f.write(script_text)
    cmd = [os.path.join(build, "gobblox"), "--headless", "--data", os.path.join(build, "data"),
           "--save-file", os.path.join(workdir, "state.txt"), "--script", script] + args
    subprocess.run(cmd, cwd=workdir, check=True, stdout=subprocess.DEVNULL)


def run_start(build, workdir):
    """The update in which --warp starts the run; the room scripts were written for 29."""
    probe = "".join(f"{t} dump d{t}.txt\n" for t in range(1, 61))
    run_game(build, ["--warp", "1", "1"], probe, workdir)
    for t in range(1, 61):
        with open(os.path.join(workdir, f"d{t}.txt")) as f:
            if "screenMode=10\n" in f.read():
                return t
    raise SystemExit("the warp never started a run")


def shifted(text, delta):
    out = []
    for line in text.splitlines():
        m = re.match(r"(\d+)(.*)", line)
        out.append(f"{int(m.group(1)) + delta}{m.group(2)}" if m else line)
    return "\n".join(out) + "\n"


def main():
    args = [a for a in sys.argv[1:] if a != "--files-only"]
    build = os.path.abspath(args[0] if args else os.path.join(ROOT, "build"))
    sfx = os.path.join(build, "data", "sfx")
    with tempfile.TemporaryDirectory() as tmp:
        music = os.path.join(tmp, "music.wav")
        subprocess.run(["sox", os.path.join(sfx, "heroic.ogg"), "-b", "16", music], check=True)
        _, music_level = row("heroic.ogg", *read_wav(music))
        print("Effects, as played at volume 1:")
        for name in sorted(os.listdir(sfx)):
            if name.endswith(".wav"):
                row(name, *read_wav(os.path.join(sfx, name)), music=music_level)
        if "--files-only" in sys.argv:
            return
        print("Mix of the pack-1 room scripts (--audio-out):")
        delta = run_start(build, tmp) - 29
        full = 0
        for room in range(1, 6):
            with open(os.path.join(ROOT, "tests", "e2e_play", "scripts", f"pack1_room{room}.txt")) as f:
                text = shifted(f.read(), delta)
            out = os.path.join(tmp, f"room{room}.wav")
            run_game(build, ["--warp", "1", str(room), "--audio-out", out], text, tmp)
            full += row(f"room 1-{room}", *read_wav(out))[0]
        print(f"samples at full scale in all rooms: {full}")


if __name__ == "__main__":
    main()
