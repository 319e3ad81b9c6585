#!/usr/bin/env python3
"""Times a drawing's open in the running program, from outside, as a user opens it.

Writes a drawing of 100,000 lines (the same one bench_dxfimport reads),
starts the built program with a simulated camera, opens the DXF window,
switches its live picture on, and then opens the drawing again and again
through the real file dialog: the path typed, Enter pressed. Each open is
timed from the moment Enter is sent to the program's trace line of the
drawing's paint once the window has placed it ("drawing painted"), with
the trace's steps between. After each open, dxflib's bare parse of the
same file (bench_baredxfparse, built with the benchmarks) is timed, and
the open is given as a multiple of it.

Needs an X display with a window manager, and xdotool:

    Xvfb :71 -screen 0 1920x1080x24 & DISPLAY=:71 openbox &
    DISPLAY=:71 bench/app/dxf-open-times.py build-bench/brelvanta --opens 10

The program's buttons are found by their screen positions on a 1920x1080
screen, the DXF window where the program places it (--dxf-button, --open-button, --live-button);
--shots writes a screenshot at each step to check them. Settings, home and
the lock's folder are private temporary folders.
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

from programdrive import (Trace, boot_clock, click, environment, point, shot, start, stop, summary, window_of,
                          xdotool)

# In the order they come: each is looked for after the one before, so the
# paint counted is the first once the window has placed the drawing.
STEPS = ["open: file chosen", "open: read", "open: previous drawing removed", "open: drawing in the window",
         "drawing painted"]
LINES = 100000


def write_drawing(path):
    """The drawing of bench_dxfimport, byte for byte."""
    mask = (1 << 64) - 1
    seed = 12345

    def following():
        nonlocal seed
        seed = (seed * 6364136223846793005 + 1442695040888963407) & mask
        return (seed >> 11) / float(1 << 53)

    parts = ["0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"]
    handle = 0x100
    for _ in range(LINES):
        x = following() * 1000
        y = following() * 700
        x2 = x + following() * 10 - 5
        y2 = y + following() * 10 - 5
        parts.append("0\nLINE\n5\n%X\n100\nAcDbEntity\n8\n0\n62\n7\n100\nAcDbLine\n10\n%.8f\n20\n%.8f\n30\n0.0\n"
                     "11\n%.8f\n21\n%.8f\n31\n0.0\n" % (handle, x, y, x2, y2))
        handle += 1
    parts.append("0\nENDSEC\n0\nEOF\n")
    with open(path, "w") as f:
        f.write("".join(parts))


def window_gone(window, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        shown = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "."], stdout=subprocess.PIPE,
                               text=True).stdout.split()
        if window not in shown:
            return
        time.sleep(0.05)
    raise SystemExit("window %s stayed" % window)


def one_open(trace, drawing, args, first):
    """Seconds from Enter to each step of the open."""
    since = trace.count()
    click(args.open_button)
    if not first:
        # The drawing on screen would be lost: the question's default button is Yes.
        question = window_of("Brelvanta", 10)
        shot(args.shots, "question")
        xdotool("key", "Return")
        window_gone(question, 10)
    dialog = window_of("Choose DXF File", 10)
    time.sleep(0.3)
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "2", drawing)
    time.sleep(0.3)
    shot(args.shots, "dialog")
    entered = boot_clock()
    xdotool("key", "Return")
    times = {}
    for step in STEPS:
        found = trace.wait(step, since, args.timeout)
        if found is None:
            raise SystemExit("no %r in the trace" % step)
        since = found[0] + 1
        times[step] = found[1] - entered
    # Let the window settle before the next open.
    time.sleep(args.pause)
    shot(args.shots, "opened")
    return times


def bare_parses(reference, drawing, runs):
    result = subprocess.run([reference, drawing, str(runs)], check=True, stdout=subprocess.PIPE, text=True)
    return [float(v) for v in result.stdout.split()]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("program")
    parser.add_argument("--opens", type=int, default=10)
    parser.add_argument("--warmup", type=int, default=1, help="opens not counted (caches filled)")
    parser.add_argument("--device", default="Scope=1920x1080")
    parser.add_argument("--timeout", type=float, default=60.0)
    parser.add_argument("--pause", type=float, default=1.0, help="seconds between opens")
    parser.add_argument("--no-live", dest="live", action="store_false", help="leave the DXF window's live off")
    parser.add_argument("--dxf-button", type=point, default=(1883, 359), help="screen x,y of the DXF window's tool")
    parser.add_argument("--open-button", type=point, default=(333, 32), help="screen x,y of its open button")
    parser.add_argument("--live-button", type=point, default=(753, 32), help="screen x,y of its live button")
    parser.add_argument("--reference", help="the bare parse (default: bench/app/bench_baredxfparse of the build)")
    parser.add_argument("--shots", help="a folder for screenshots of each step")
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        raise SystemExit("needs DISPLAY: an X server with a window manager")
    program = os.path.abspath(args.program)
    reference = args.reference or os.path.join(os.path.dirname(program), "bench", "app", "bench_baredxfparse")
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)

    with tempfile.TemporaryDirectory(prefix="dxf-open-times-") as root:
        drawing = os.path.join(root, "generated.dxf")
        write_drawing(drawing)
        env = environment(root, args.device, ["startup", "dxf"])
        process = start(program, env)
        trace = Trace(process.stderr)
        opens = []
        bare = []
        load = []
        try:
            if trace.wait("live frame painted", 0, args.timeout) is None:
                raise SystemExit("the program showed no live frame")
            time.sleep(1)
            shot(args.shots, "started")
            click(args.dxf_button)
            window = window_of("DXF Edit and Overlay", 10)
            time.sleep(1)
            if args.live:
                click(args.live_button)
                time.sleep(0.5)
            shot(args.shots, "dxfwindow")
            for run in range(args.warmup + args.opens):
                times = one_open(trace, drawing, args, run == 0)
                load.append(float(open("/proc/loadavg").read().split()[0]))
                if run >= args.warmup:
                    opens.append(times)
                    bare.extend(bare_parses(reference, drawing, 1))
                print("open %2d: %s" % (run + 1, "  ".join("%s %.3f" % (s.split(": ")[-1], times[s])
                                                          for s in STEPS)), file=sys.stderr)
        finally:
            stop(process)

    print("display %s   live %s   load (1 min) during the opens %.1f-%.1f on %d cores"
          % (env["DISPLAY"], "on" if args.live else "off", min(load), max(load), os.cpu_count()))
    print("%-34s %7s  %15s" % ("seconds from Enter", "median", "min-max"))
    for step in STEPS:
        print("%-34s %s" % (step, summary([t[step] for t in opens])))
    print("%-34s %s" % ("reference: bare dxflib parse", summary(bare)))
    painted = statistics.median([t["drawing painted"] for t in opens])
    print("%-34s %7.2f" % ("open / bare parse (medians)", painted / statistics.median(bare)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
