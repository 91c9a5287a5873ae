#!/usr/bin/env python3
"""Random long sessions played by two builds of the game, compared byte for byte.

  scripts/compare_sessions.py BASE_BUILD NEW_BUILD [UPDATES] [SESSIONS]   (defaults: 30000, 8)

Each session is a headless run from a random script (its seed is the session's number, so both
builds get the same one): taps, held keys and chords of play, the pointer, the pause panel, and now
and then a way back to the menu and on to another pack. Sessions start in a pack's first room, in
practice, in the editor or at the menu, in turn over the packs. Every run writes dumps every 997
updates, a screenshot every 2111, its sound (--audio-out) and its output; the two builds' files
must be identical. Prints one line a session; the runs that differ stay in a folder for a look.
Exit status 0 when every session matched, 1 when one differed, 2 on bad arguments. The proof that a change of the game's code changed nothing it does: run it with the
build before the change as BASE_BUILD.
"""
import filecmp
import os
import random
import shutil
import subprocess
import sys
import tempfile

PLAY = "Left Right Left Right Left Right Up Down X X Z Z Space Enter H U R P N".split()
CHORDS = [("Z", "Left"), ("Z", "Right"), ("Z", "Down"), ("Shift", "H"), ("Shift", "U"),
          ("Control", "Z")]
PACKS = 9
DUMP_EVERY, SHOT_EVERY = 997, 2111


def script(seed, updates):
    """The session's script: one line an event, in update order."""
    r = random.Random(seed * 7919 + 11)
    out, t = ["1 size 320 240"], 2
    next_shot, next_dump = 700, 500
    while t < updates:
        while next_dump <= t:
            out.append(f"{next_dump} dump d{next_dump:07d}.txt")
            next_dump += DUMP_EVERY
        while next_shot <= t:
            out.append(f"{next_shot} shot s{next_shot:07d}.png")
            next_shot += SHOT_EVERY
        x = r.random()
        if x < 0.55:
            out.append(f"{t} tap {r.choice(PLAY)}")
        elif x < 0.75:
            a, b = r.choice(CHORDS)
            out += [f"{t} down {a}", f"{t + 1} tap {b}", f"{t + 3} up {a}"]
            t += 3
        elif x < 0.85:
            k, h = r.choice("Left Right Z X Down".split()), 1 + r.randrange(60)
            out += [f"{t} down {k}", f"{t + h} up {k}"]
            t += h
        elif x < 0.90:
            out += [f"{t} mouse {r.randrange(320)} {r.randrange(240)}", f"{t} down Mouse",
                    f"{t + 2} up Mouse"]
            t += 2
        elif x < 0.905:
            out.append(f"{t} tap Escape")
        elif x < 0.915:  # back to the menu and on to another pack
            out.append(f"{t} tap Escape")
            t += 5
            for _ in range(r.randrange(PACKS)):
                out.append(f"{t} tap Right")
                t += 3
            out.append(f"{t} tap Enter")
        t += 1 + r.randrange(40)
    out.append(f"{updates} dump final.txt")
    return "\n".join(out) + "\n"


def start_of(seed):
    """Where the session starts: the first four in a pack's first room, then in turn practice,
    the editor, the menu and a pack."""
    pack = (seed - 1) % PACKS + 1
    starts = [["--warp", str(pack), "1"], ["--practice", str(pack), str(1 + seed % 5)],
              ["--editor"], []]
    return starts[seed % 4 if seed > 4 else 0]


def run(build, seed, updates, folder):
    os.makedirs(folder)
    with open(os.path.join(folder, "script.txt"), "w") as f:
        f.write(script(seed, updates))
    cmd = [os.path.join(build, "gobblox"), "--headless", "--data", os.path.join(build, "data"),
           "--save-file", "save.txt", "--script", "script.txt", "--audio-out", "audio.wav",
           "--ticks", str(updates + 1)] + start_of(seed)
    p = subprocess.run(cmd, cwd=folder, capture_output=True)
    # The build's folder appears in messages; the rest of the output must match.
    with open(os.path.join(folder, "output.txt"), "wb") as f:
        f.write(p.stdout + b"\n--\n" + p.stderr.replace(build.encode(), b"BUILD"))
    return p.returncode


def same(a, b, name):
    pa, pb = os.path.join(a, name), os.path.join(b, name)
    return os.path.exists(pa) and os.path.exists(pb) and filecmp.cmp(pa, pb, shallow=False)


def screens(folder):
    seen = set()
    for name in os.listdir(folder):
        if name.endswith(".txt") and name.startswith(("d", "final")):
            with open(os.path.join(folder, name)) as f:
                for line in f:
                    if line.startswith("screenMode="):
                        seen.add(line.strip().split("=")[1])
    return sorted(seen)


def main(argv):
    if len(argv) < 3 or len(argv) > 5:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    base, new = os.path.abspath(argv[1]), os.path.abspath(argv[2])
    try:
        updates = int(argv[3]) if len(argv) > 3 else 30000
        count = int(argv[4]) if len(argv) > 4 else 8
    except ValueError:
        print("compare_sessions: UPDATES and SESSIONS are whole numbers", file=sys.stderr)
        return 2
    if updates < 1000 or count < 1:
        print("compare_sessions: at least 1000 updates and one session", file=sys.stderr)
        return 2
    for build in (base, new):
        if not os.access(os.path.join(build, "gobblox"), os.X_OK):
            print(f"compare_sessions: no game in {build} (build it first)", file=sys.stderr)
            return 2
    work = tempfile.mkdtemp(prefix="sessions-")
    bad = 0
    for seed in range(1, count + 1):
        a, b = os.path.join(work, f"base{seed}"), os.path.join(work, f"new{seed}")
        ra, rb = run(base, seed, updates, a), run(new, seed, updates, b)
        files = sorted(set(os.listdir(a)) | set(os.listdir(b)))
        differ = [f for f in files if not same(a, b, f)]
        n = {k: sum(f.endswith(k) for f in files) for k in (".txt", ".png", ".wav")}
        verdict = "IDENTICAL" if not differ and ra == rb else "DIFFER " + " ".join(differ[:8])
        print(f"session {seed}: exit {ra}/{rb}, {n['.txt'] - 2} dumps, {n['.png']} shots, "
              f"{n['.wav']} wav, screens {screens(a)}: {verdict}", flush=True)
        if differ or ra != rb:
            bad += 1
        else:  # a session's sound alone is some 200 MB: only the runs that differ are kept
            shutil.rmtree(a)
            shutil.rmtree(b)
    if bad:
        print(f"{bad} of {count} sessions differ; the runs are in {work}")
    else:
        shutil.rmtree(work)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
