#!/usr/bin/env python3
"""Runs programs side by side, interleaved round by round, and prints the median of each.

  side_by_side.py time  [--rounds N] NAME='COMMAND' ...   wall seconds of each run
  side_by_side.py cpu   [--rounds N] [--warm S] [--span S] NAME='COMMAND' ...
                                                          % of one core over SPAN s after WARM s
  side_by_side.py first [--rounds N] [--file F] NAME='COMMAND' ...
                                                          seconds from launch until F appears
                                                          (a script dump); the run is then ended
  side_by_side.py rss   [--rounds N] [--file F] NAME='COMMAND' ...
                                                          resident MB once F appears

A command runs in its own folder (a fresh temporary one), so relative outputs land there.
Windowed programs need a display: run the whole thing under xvfb-run.
"""
import os, shlex, signal, statistics, subprocess, sys, tempfile, time

def start(cmd, folder):
    return subprocess.Popen(shlex.split(cmd), cwd=folder, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, start_new_session=True)

def stop(proc):
    if proc.poll() is None:
        os.killpg(proc.pid, signal.SIGKILL)
    proc.wait()

def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime

def rss_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    return 0.0

def wait_for(path, proc, timeout=30.0):
    t0 = time.monotonic()
    while not os.path.exists(path):
        if proc.poll() is not None or time.monotonic() - t0 > timeout:
            return False
        time.sleep(0.0005)
    return True

def measure(mode, cmd, opts):
    with tempfile.TemporaryDirectory(prefix="side-by-side-") as folder:
        t0 = time.monotonic()
        proc = start(cmd, folder)
        try:
            if mode == "time":
                proc.wait()
                return time.monotonic() - t0
            if mode == "cpu":
                time.sleep(opts["warm"])
                c0, w0 = cpu_ticks(proc.pid), time.monotonic()
                time.sleep(opts["span"])
                c1, w1 = cpu_ticks(proc.pid), time.monotonic()
                return 100.0 * (c1 - c0) / os.sysconf("SC_CLK_TCK") / (w1 - w0)
            target = os.path.join(folder, opts["file"])
            if not wait_for(target, proc):
                return float("nan")
            if mode == "first":
                return time.monotonic() - t0
            time.sleep(0.2)  # let the frame after the dump settle
            return rss_mb(proc.pid)
        finally:
            stop(proc)

def main(argv):
    if len(argv) < 2 or argv[1] not in ("time", "cpu", "first", "rss"):
        sys.stderr.write(__doc__)
        return 2
    mode, opts, commands = argv[1], {"rounds": 5, "warm": 3.0, "span": 10.0, "file": "d.txt"}, []
    args = argv[2:]
    while args:
        a = args.pop(0)
        if a.startswith("--") and a[2:] in opts and args:
            opts[a[2:]] = type(opts[a[2:]])(args.pop(0))
        elif "=" in a:
            name, cmd = a.split("=", 1)
            commands.append((name, cmd))
        else:
            sys.stderr.write(f"side_by_side.py: not NAME=COMMAND: {a}\n")
            return 2
    results = {name: [] for name, _ in commands}
    for _ in range(opts["rounds"]):
        for name, cmd in commands:
            results[name].append(measure(mode, cmd, opts))
    unit = {"time": "s", "cpu": "% of a core", "first": "s", "rss": "MB"}[mode]
    for name, _ in commands:
        vals = results[name]
        print(f"{name:24s} median {statistics.median(vals):8.3f} {unit}   runs "
              + " ".join(f"{v:.3f}" for v in vals))
    return 0

if __name__ == "__main__":
    sys.exit(main(sys.argv))
