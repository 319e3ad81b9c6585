#!/usr/bin/env python3
"""Times the live lens correction's switch-on in the running program, from outside, as a user switches it on.

Starts a simulated camera head (brelvanta-headsim of the test build) and the
built program with a simulated camera, enters the camera settings with the
camera controls button, and clicks the "Distortion Correction" button of
the tool panel. From the program's trace (a line per paint of the live view,
and the window's and the capture's lens lines) it gives:
  - gap: the longest gap between two paints of the live view, from the
    click to the fifth paint after the maps were in use, or to the first
    paint after their file was written, whichever comes later;
  - maps: from the click to the maps in use;
  - shown: from the click to the first paint of the live view after it took
    a frame corrected by these maps (programs that trace it; "-" otherwise).
  - long/s: the gaps over 100 ms per second watched.
The first switch-on is watched until its map file is written, seconds to
minutes on a busy machine, and the longer a busy machine is watched, the
longer its longest gap, whatever the program does. So after it the
corrected live is watched again for as long, with nothing made or written
("steady, as long"): the machine's own gaps over the same span.
Each run starts the program afresh on a fresh settings folder (the first
switch-on: no maps on the disk), then switches off and on again (the maps
written, and kept by the program), then starts it again on the same folder
and switches on (the maps on the disk only, as after a restart).

Needs an X display with a window manager, and xdotool:

    Xvfb :81 -screen 0 1920x1080x24 & DISPLAY=:81 openbox &
    DISPLAY=:81 bench/app/lens-switch-gaps.py build-bench/brelvanta build-asan/tests/camerahead/brelvanta-headsim

Other work on the machine belongs in a session of its own (setsid), as
another program's does: with autogroups on, Linux shares the processors
between sessions first, and work started from the session of the X server
and the program shares that session's part with both.

The buttons are found by their screen positions on a 1920x1080 screen with
the window maximised (--controls-button, --distortion-button); --shots
writes a screenshot at each step to check them.
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

from programdrive import Trace, boot_clock, click, environment, point, shot, start, stop


def paints(trace, first, last):
    """The times of the live view's paints between two trace lines."""
    with trace.changed:
        return [s for s, text in trace.lines[first:last + 1] if text == "live view painted"]


def gaps_of(stamps):
    """The longest gap in milliseconds and the gaps over 100 ms per second."""
    gaps = [b - a for a, b in zip(stamps, stamps[1:])]
    span = stamps[-1] - stamps[0]
    return max(gaps) * 1000, (sum(1 for g in gaps if g > 0.1) / span if span > 0 else 0)


def switch_on(trace, args, name):
    """Clicks the button and times the switch-on: (gap, maps, shown, long gaps a second, seconds watched)
    in milliseconds, shown None when not traced."""
    since = trace.count()
    click_time = boot_clock()
    click(args.distortion_button)
    used = trace.wait("lens correction maps in use", since, args.timeout, anywhere=True)
    if used is None:
        raise SystemExit("%s: the maps never came in use" % name)
    last = trace.wait("live view painted", used[0], args.timeout, 5, anywhere=True)
    if last is None:
        raise SystemExit("%s: the live view stopped" % name)
    # The map file may be written after the maps are in use.
    written = trace.wait("lens maps written", since, args.timeout, anywhere=True)
    if written is not None and written[0] > last[0]:
        last = trace.wait("live view painted", written[0], args.timeout, anywhere=True)
        if last is None:
            raise SystemExit("%s: the live view stopped" % name)
    shown = None
    taken = trace.wait("live view shows a frame of lens maps", since, 0, anywhere=True)
    if taken is not None:
        painted = trace.wait("live view painted", taken[0], args.timeout, anywhere=True)
        if painted is not None:
            shown = (painted[1] - click_time) * 1000
    stamps = [click_time] + paints(trace, since, last[0])
    gap = max(b - a for a, b in zip(stamps, stamps[1:]))
    _, per_second = gaps_of(stamps)
    if args.show_gap:
        end = next(b for a, b in zip(stamps, stamps[1:]) if b - a == gap)
        with trace.changed:
            around = [(t, text) for t, text in trace.lines[since:last[0] + 1]
                      if end - gap - 0.001 <= t <= end + 0.05 and text != "live view painted"]
        print("%s: longest gap %.0f ms, ending %.3f s after the click, with: %s"
              % (name, gap * 1000, end - click_time, "; ".join("%.3f %s" % (t - click_time, text) for t, text in around) or "nothing"),
              file=sys.stderr)
    return gap * 1000, (used[1] - click_time) * 1000, shown, per_second, stamps[-1] - click_time


def steady(trace, seconds):
    """The corrected live watched for the given seconds: (gap, long gaps a second)."""
    since = trace.count()
    start = boot_clock()
    time.sleep(seconds)
    stamps = [start] + paints(trace, since, trace.count() - 1) + [boot_clock()]
    return gaps_of(stamps)


def started(args, env, run, step):
    """The program started, live, with the camera settings entered: (process, trace)."""
    process = start(args.program, env)
    trace = Trace(process.stderr)
    try:
        if trace.wait("live frame painted", 0, args.timeout, anywhere=True) is None:
            raise SystemExit("the program showed no live frame")
        time.sleep(2)
        click(args.controls_button)
        time.sleep(args.settle)
        shot(args.shots, "run%d-%s-controls" % (run, step))
    except BaseException:
        stop(process, 20)
        raise
    return process, trace


def one_run(args, run, results):
    with tempfile.TemporaryDirectory(prefix="lens-switch-gaps-") as root:
        head = subprocess.Popen([args.headsim], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        env = environment(root, args.device, ["startup", "paints", "capture", "window"])
        env["BRELVANTA_CAMERA_PORTS"] = head.stdout.readline().strip()
        process = None
        try:
            process, trace = started(args, env, run, "first")
            gap, maps, shown, per_second, watched = switch_on(trace, args, "first switch-on")
            results.setdefault("first switch-on", []).append((gap, maps, shown, per_second))
            shot(args.shots, "run%d-corrected" % run)
            gap, per_second = steady(trace, watched)
            results.setdefault("steady, as long", []).append((gap, None, None, per_second))
            time.sleep(1)
            click(args.distortion_button)
            time.sleep(1)
            gap, maps, shown, per_second, _ = switch_on(trace, args, "again")
            results.setdefault("again", []).append((gap, maps, shown, per_second))
            # The next start: the maps are on the disk only.
            stop(process, 20)
            process = None
            process, trace = started(args, env, run, "restart")
            gap, maps, shown, per_second, _ = switch_on(trace, args, "after a restart")
            results.setdefault("after a restart", []).append((gap, maps, shown, per_second))
            shot(args.shots, "run%d-restart-corrected" % run)
        finally:
            if process is not None:
                stop(process, 20)
            head.terminate()
            head.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("program")
    parser.add_argument("headsim")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--device", default="Scope=3840x2160")
    parser.add_argument("--timeout", type=float, default=60.0)
    parser.add_argument("--settle", type=float, default=5.0, help="seconds for the head to be found")
    parser.add_argument("--controls-button", type=point, default=(1883, 745))
    parser.add_argument("--distortion-button", type=point, default=(1883, 853))
    parser.add_argument("--shots", help="a folder for screenshots of each step")
    parser.add_argument("--show-gap", action="store_true", help="print the trace lines inside each longest gap (and 50 ms after)")
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        raise SystemExit("needs DISPLAY: an X server with a window manager")
    args.program = os.path.abspath(args.program)
    args.headsim = os.path.abspath(args.headsim)
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)
    results = {}
    load = []
    for run in range(args.runs):
        one_run(args, run, results)
        load.append(float(open("/proc/loadavg").read().split()[0]))
    print("%s   load (1 min) %.1f-%.1f on %d cores" % (args.device, min(load), max(load), os.cpu_count()))
    print("%-18s %24s %24s %24s %16s" % ("ms from the click", "longest gap: median (range)", "maps in use: median (range)",
                                          "shown: median (range)", "long/s: median"))
    for name, values in results.items():
        columns = []
        for i in range(3):
            measured = sorted(v[i] for v in values if v[i] is not None)
            columns.append("%8.0f (%4.0f-%4.0f)" % (statistics.median(measured), measured[0], measured[-1])
                           if measured else "%24s" % "-")
        print("%-18s %24s %24s %24s %16.2f" % (name, columns[0], columns[1], columns[2],
                                              statistics.median(v[3] for v in values)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
