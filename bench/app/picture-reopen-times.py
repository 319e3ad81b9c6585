#!/usr/bin/env python3
"""Times the reopen of measured pictures in the running program, from outside, as a user opens them.

Starts the built program with a simulated camera and opens each picture
given again and again through the real Open File dialog (Ctrl+O, the path
typed, Enter). Each open is timed from the moment Enter is sent to the
program's trace line of the picture's paint once it is in the view
("picture painted"), and from the program's trace of the open's start
(the dialog closed) to that paint. After each open the bare decode of the same picture
without its keys is timed by bench_mainwindow's plainDecode (built with the
benchmarks; --decode-format gives its format argument for each picture:
0 JPEG, 1 PNG, 2 TIFF, as the pictures bench_mainwindow writes).

Needs an X display with a window manager, and xdotool:

    Xvfb :83 -screen 0 1920x1080x24 & DISPLAY=:83 openbox &
    DISPLAY=:83 bench/app/picture-reopen-times.py build-bench/brelvanta rows-10000.jpg:0 --opens 7

--shots writes a screenshot after each open. Settings, home and the lock's folder are private temporary folders.
"""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from programdrive import Trace, boot_clock, environment, shot, start, stop, window_of, xdotool


def one_open(trace, picture, args):
    """Seconds from Enter to the trace of the open's start and of the picture's paint."""
    since = trace.count()
    xdotool("key", "ctrl+o")
    window_of("Open File", 10)
    time.sleep(0.3)
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "2", picture)
    time.sleep(0.3)
    entered = boot_clock()
    xdotool("key", "Return")
    started = trace.wait("BrelvantaMainWindow::changeImage", since, args.timeout)
    if started is None:
        raise SystemExit("the open did not start")
    painted = trace.wait("picture painted", started[0] + 1, args.timeout)
    if painted is None:
        raise SystemExit("no paint of the picture in the trace")
    time.sleep(args.pause)
    return started[1] - entered, painted[1] - entered, trace.lines[painted[0]][1]


def bare_decode(bench, format_argument):
    """Seconds of one decode of the same picture without keys, bench_mainwindow's median of a few."""
    out = subprocess.run([bench, "--benchmark_filter=^plainDecode/format:%s/" % format_argument,
                          "--benchmark_min_time=0.1", "--benchmark_repetitions=3", "--benchmark_color=false",
                          "--benchmark_report_aggregates_only=true"],
                         check=True, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                         env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), cwd=tempfile.gettempdir()).stdout
    for line in out.splitlines():
        found = re.search(r"_median\s+([\d.]+) (ms|us)", re.sub(r"\x1b\[[0-9;]*m", "", line))
        if found:
            return float(found.group(1)) / (1000.0 if found.group(2) == "ms" else 1e6)
    raise SystemExit("no median in the decode's output")


def summary(values):
    values = sorted(values)
    return "%7.1f ms  %7.1f-%7.1f  n=%d" % (1000 * statistics.median(values), 1000 * values[0], 1000 * values[-1],
                                           len(values))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("program")
    parser.add_argument("pictures", nargs="+", help="path:format, format the plainDecode argument")
    parser.add_argument("--opens", type=int, default=7)
    parser.add_argument("--warmup", type=int, default=1, help="opens not counted (caches filled)")
    parser.add_argument("--device", default="Scope=1920x1080")
    parser.add_argument("--timeout", type=float, default=60.0)
    parser.add_argument("--pause", type=float, default=1.0, help="seconds between opens")
    parser.add_argument("--bench", help="bench_mainwindow (default: beside the program in the build)")
    parser.add_argument("--shots", help="a folder for a screenshot after each open")
    parser.add_argument("--click", action="append", default=[],
                        help="x,y on the screen clicked once the program is up, before the opens "
                             "(the table's button, to open with the table shown); may be repeated")
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        raise SystemExit("needs DISPLAY: an X server with a window manager")
    program = os.path.abspath(args.program)
    bench = args.bench or os.path.join(os.path.dirname(program), "bench", "window", "bench_mainwindow")
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)

    with tempfile.TemporaryDirectory(prefix="picture-reopen-times-") as root:
        pictures = []
        for given in args.pictures:
            path, format_argument = given.rsplit(":", 1)
            copy = os.path.join(root, os.path.basename(path))
            shutil.copyfile(path, copy)
            pictures.append((copy, format_argument))
        env = environment(root, args.device, ["startup", "window", "scene"])
        process = start(program, env)
        trace = Trace(process.stderr)
        results = {}
        try:
            if trace.wait("live frame painted", 0, args.timeout) is None:
                raise SystemExit("the program showed no live frame")
            time.sleep(1)
            for place in args.click:
                x, y = place.split(",")
                xdotool("mousemove", x, y, "click", "1")
                time.sleep(1)
            shot(args.shots, "started")
            for picture, format_argument in pictures:
                name = os.path.basename(picture)
                opened, window, decoded = [], [], []
                for run in range(args.warmup + args.opens):
                    started, painted, line = one_open(trace, picture, args)
                    shot(args.shots, "%s-%d" % (name, run + 1))
                    if run >= args.warmup:
                        opened.append(painted)
                        window.append(painted - started)
                        decoded.append(bare_decode(bench, format_argument))
                    print("%s open %d: started %.1f ms, painted %.1f ms (%s)" % (name, run + 1, 1000 * started,
                                                                             1000 * painted, line),
                          file=sys.stderr)
                results[name] = (opened, window, decoded)
        finally:
            stop(process)
        load = open("/proc/loadavg").read().split()[0]
        print("load average at the end: %s" % load)
        for name, (opened, window, decoded) in results.items():
            ratio = statistics.median(opened) / statistics.median(decoded)
            print("%-18s reopen %s   bare decode %s   ratio %.2f" % (name, summary(opened), summary(decoded), ratio))
            print("%-18s from the open's start %s   ratio %.2f" % ("", summary(window),
                                                                  statistics.median(window) / statistics.median(decoded)))


if __name__ == "__main__":
    main()
