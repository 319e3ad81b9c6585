#!/usr/bin/env python3
"""Times the program's start from outside, over several runs.

Runs the built program with its start-up trace on and a simulated camera,
and reads the trace's milestones against the moment the process was
started: the lock taken, the application built, the window built and
initialised, the first live frame captured, copied for the view and shown
in it, the window's first paint and the first live frame painted (with
its scale, so a frame that is not fitted shows). Then, with that
instance still running, times second instances that only find the lock
and end. Prints median and spread per milestone. Beside it, in the same
runs, a bare Qt main window (bench_barewindow, built with the benchmarks)
is started the same way, and the first live frame is given as a multiple of
that window's first paint.

    bench/app/startup-times.py build/brelvanta --runs 7
    xvfb-run -n 130 -s "-screen 0 1920x1080x24" sh -c \\
        'openbox & sleep 1; bench/app/startup-times.py build/brelvanta'

Without a DISPLAY it uses the offscreen platform. Settings, home and the
lock's folder are private temporary folders, so a running copy elsewhere
does not interfere.
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import threading
import time

from programdrive import LINE, boot_clock, environment, start, stop, summary

MILESTONES = ["main", "lock taken", "application built", "translators installed", "splash shown",
              "window built", "window initialised", "live frame captured", "live frame copied", "live frame shown",
              "window painted", "live frame painted"]


def read_trace(stream, started, found, done, last):
    for raw in stream:
        match = LINE.match(raw.rstrip("\n"))
        if not match:
            continue
        seconds = int(match.group(1)) + int(match.group(2)) / 1000.0
        category, message = match.group(3), match.group(4)
        if category != "brelvanta.startup":
            continue
        for name in MILESTONES:
            if message == name or message.startswith(name + " "):
                found.setdefault(name, (seconds - started, message[len(name):].strip()))
        if message.startswith(last):
            done.set()


def one_start(program, env, timeout, last="live frame painted"):
    found = {}
    done = threading.Event()
    # The trace's clock.
    started = boot_clock()
    process = start(program, env)
    reader = threading.Thread(target=read_trace, args=(process.stderr, started, found, done, last), daemon=True)
    reader.start()
    done.wait(timeout)
    return process, found


def lock_only(program, env):
    started = time.monotonic()
    result = subprocess.run([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                            errors="replace")
    elapsed = time.monotonic() - started
    if "lock taken" in result.stderr:
        raise SystemExit("the second instance took the lock")
    return elapsed


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("program")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--warmup", type=int, default=1, help="runs not counted (caches filled)")
    parser.add_argument("--device", default="Scope=1920x1080")
    parser.add_argument("--timeout", type=float, default=30.0)
    parser.add_argument("--reference", help="the bare window (default: bench/app/bench_barewindow of the build)")
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    reference = args.reference or os.path.join(os.path.dirname(program), "bench", "app", "bench_barewindow")
    if not os.path.exists(reference):
        reference = None

    with tempfile.TemporaryDirectory(prefix="startup-times-") as root:
        env = environment(root, args.device, ["startup"])
        if not env.get("DISPLAY"):
            env["QT_QPA_PLATFORM"] = "offscreen"
        times = {name: [] for name in MILESTONES}
        lock_times = []
        details = []
        bare_painted = []
        for run in range(args.warmup + args.runs):
            process, found = one_start(program, env, args.timeout)
            if run >= args.warmup:
                for name, (seconds, _) in found.items():
                    times[name].append(seconds)
                if "live frame painted" in found:
                    details.append(found["live frame painted"][1])
                # The lock is held for as long as the first instance runs.
                lock_times.append(lock_only(program, env))
            stop(process)
            if reference:
                process, found = one_start(reference, env, args.timeout, "window painted")
                if run >= args.warmup and "window painted" in found:
                    bare_painted.append(found["window painted"][0])
                stop(process)
        # The bare cost of starting and ending a process, for reference.
        bare = []
        for _ in range(args.runs):
            started = time.monotonic()
            subprocess.run(["true"], env=env)
            bare.append(time.monotonic() - started)

    print("platform: %s   load: %s" % (env.get("QT_QPA_PLATFORM", "display " + env.get("DISPLAY", "")),
                                       open("/proc/loadavg").read().split(" ")[:3]))
    print("%-26s %7s  %15s" % ("seconds from process start", "median", "min-max"))
    for name in MILESTONES:
        if times[name]:
            print("%-26s %s" % (name, summary(times[name])))
        else:
            print("%-26s never" % name)
    print("%-26s %s" % ("second instance (lock only)", summary(lock_times)))
    print("%-26s %s" % ("reference: true(1)", summary(bare)))
    if bare_painted:
        print("%-26s %s" % ("reference: bare window", summary(bare_painted)))
        if times["live frame painted"]:
            ratios = sorted(statistics.median(times["live frame painted"]) / b for b in bare_painted)
            print("%-26s %7.2f  (against each bare run %.2f-%.2f)"
                  % ("live frame / bare window", statistics.median(times["live frame painted"])
                     / statistics.median(bare_painted), ratios[0], ratios[-1]))
    for line in sorted(set(details)):
        print("first live frame:", line)
    return 0 if len(times["live frame painted"]) == args.runs else 1


if __name__ == "__main__":
    sys.exit(main())
