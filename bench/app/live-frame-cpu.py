#!/usr/bin/env python3
"""What each thread of the running program spends on one live frame, with the lens correction on.

Starts a simulated camera head (brelvanta-headsim of the test build) and the
built program with a simulated camera, enters the camera settings, switches
the lens correction on with the "Distortion Correction" button (unless
--uncorrected), waits until the maps are in use and written, and then watches
the live view for a while. From /proc and the program's trace it gives:
  - per thread name (the live frame's workers, the capture thread, the
    window's thread, ...): the processor time over the span watched, and
    that time per frame made (a frame converted for the display) and per
    paint of the live view;
  - the same for the X server (the process given with --xserver, else the
    one serving DISPLAY when it is found);
  - the frames made, those dropped before they were shown (made for
    nothing while the window was behind), the paints a second and the
    longest gap between two paints.
On a busy machine the program gets a share of the processors, and the
frames it can show a second are about that share over its time per frame.

Needs an X display with a window manager, and xdotool:

    Xvfb :81 -screen 0 1920x1080x24 & DISPLAY=:81 openbox &
    DISPLAY=:81 bench/app/live-frame-cpu.py build-bench/brelvanta build-asan/tests/camerahead/brelvanta-headsim

Other work on the machine belongs in a session of its own (setsid): see
lens-switch-gaps.py. The buttons are found by their screen positions on a
1920x1080 screen with the window maximised, as there.
"""

import argparse
import collections
import os
import subprocess
import sys
import tempfile
import time

from programdrive import Trace, click, environment, point, start, stop

TICK = os.sysconf("SC_CLK_TCK")


def thread_times(pid):
    """Processor seconds (user and system) by thread name."""
    times = collections.Counter()
    try:
        tasks = os.listdir("/proc/%d/task" % pid)
    except OSError:
        return times
    for task in tasks:
        try:
            with open("/proc/%d/task/%s/stat" % (pid, task)) as f:
                stat = f.read()
        except OSError:
            continue
        name = stat[stat.index("(") + 1:stat.rindex(")")]
        fields = stat[stat.rindex(")") + 2:].split()
        times[name] += (int(fields[11]) + int(fields[12])) / TICK
    return times


def xserver_pid(display):
    """The X server serving the display (Xvfb or Xorg started with it), or None."""
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/cmdline" % entry, "rb") as f:
                argv = f.read().split(b"\0")
        except OSError:
            continue
        if argv and os.path.basename(argv[0].decode(errors="replace")) in ("Xvfb", "Xorg", "X") \
                and display.encode() in argv:
            return int(entry)
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("program")
    parser.add_argument("headsim")
    parser.add_argument("--device", default="Scope=3840x2160")
    parser.add_argument("--seconds", type=float, default=10.0, help="how long the live view is watched")
    parser.add_argument("--uncorrected", action="store_true", help="leave the lens correction off")
    parser.add_argument("--xserver", type=int, help="the X server's process id")
    parser.add_argument("--timeout", type=float, default=600.0, help="seconds to wait for the maps")
    parser.add_argument("--settle", type=float, default=5.0, help="seconds for the head to be found")
    parser.add_argument("--controls-button", type=point, default=(1883, 745))
    parser.add_argument("--distortion-button", type=point, default=(1883, 853))
    args = parser.parse_args()
    display = os.environ.get("DISPLAY")
    if not display:
        raise SystemExit("needs DISPLAY: an X server with a window manager")
    xserver = args.xserver or xserver_pid(display)
    with tempfile.TemporaryDirectory(prefix="live-frame-cpu-") as root:
        head = subprocess.Popen([os.path.abspath(args.headsim)], stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, text=True)
        env = environment(root, args.device, ["startup", "paints", "capture", "window"])
        env["BRELVANTA_CAMERA_PORTS"] = head.stdout.readline().strip()
        process = start(os.path.abspath(args.program), env)
        trace = Trace(process.stderr)
        try:
            if trace.wait("live frame painted", 0, args.timeout, anywhere=True) is None:
                raise SystemExit("the program showed no live frame")
            time.sleep(2)
            click(args.controls_button)
            time.sleep(args.settle)
            if not args.uncorrected:
                since = trace.count()
                click(args.distortion_button)
                if trace.wait("lens correction maps in use", since, args.timeout, anywhere=True) is None:
                    raise SystemExit("the maps never came in use")
                if trace.wait("lens maps written", since, args.timeout, anywhere=True) is None:
                    raise SystemExit("the maps were never written")
                time.sleep(1)
            first = trace.count()
            before, x_before, start_time = thread_times(process.pid), thread_times(xserver) if xserver else None, \
                time.monotonic()
            time.sleep(args.seconds)
            after, x_after, watched = thread_times(process.pid), thread_times(xserver) if xserver else None, \
                time.monotonic() - start_time
            last = trace.count()
        finally:
            stop(process, 20)
            head.terminate()
            head.wait()
    with trace.changed:
        lines = trace.lines[first:last]
    paints = [s for s, text in lines if text == "live view painted"]
    made = sum(1 for _, text in lines if text.startswith("live frame made"))
    dropped = sum(1 for _, text in lines if text == "live frame made, one unshown dropped")
    gaps = [b - a for a, b in zip(paints, paints[1:])]
    with open("/proc/loadavg") as f:
        load = f.read().split()[0]
    print("%s, lens correction %s, %.1f s watched, load (1 min) %s on %d cores"
          % (args.device, "off" if args.uncorrected else "on", watched, load, os.cpu_count()))
    print("frames made %d (%.1f/s), %d of them dropped unshown; paints %d (%.1f/s), longest gap %.0f ms"
          % (made, made / watched, dropped, len(paints), len(paints) / watched, max(gaps) * 1000 if gaps else -1))
    print("%-20s %10s %16s %12s" % ("thread", "seconds", "ms/frame made", "ms/paint"))
    rows = [(name, after[name] - before[name]) for name in after]
    rows = sorted((r for r in rows if r[1] > 0), key=lambda r: -r[1])
    if x_before is not None:
        rows.append(("(X server)", sum(x_after.values()) - sum(x_before.values())))
    total = sum(seconds for name, seconds in rows if name != "(X server)")
    for name, seconds in rows + [("(program)", total)]:
        print("%-20s %10.2f %16.1f %12.1f" % (name, seconds, 1000 * seconds / max(made, 1),
                                             1000 * seconds / max(len(paints), 1)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
