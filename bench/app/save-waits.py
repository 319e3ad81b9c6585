#!/usr/bin/env python3
"""The window's longest wait while a large picture is saved, in the running program, from outside.

Starts the built program with a simulated camera, opens the picture given
through the real Open File dialog, draws a line across it with the panel's
distance tool, then for each command given (default: ctrl+s F11 ctrl+a)
draws the line again, sends the command as the user types it (Save a Copy:
Ctrl+A, a new file name typed into its dialog, Enter) and waits for the new
file to be whole in its place. Meanwhile Shift is pressed every few
milliseconds; the program traces each key press its window's thread takes,
and the longest gap between the command and those presses, and between two
of them, is the window's longest wait. The command "none" sends nothing and
watches for 20 s: the machine's own gaps.

Needs an X display with a window manager, and xdotool:

    Xvfb :81 -screen 0 1920x1080x24 & DISPLAY=:81 openbox &
    DISPLAY=:81 bench/app/save-waits.py build/brelvanta large.jpg none ctrl+s F11 ctrl+a

The distance tool's button is found by its screen position with the window
maximised on a 1920x1080 screen (--distance-button); the line is drawn
between --line-from and --line-to. --shots writes a screenshot after each
command.
"""

import argparse
import glob
import os
import subprocess
import sys
import tempfile
import threading
import time

from programdrive import Trace, boot_clock, environment, point, shot, start, stop, window_of, xdotool

SHIFT = "16777248"


def new_files(home, extra):
    found = set(glob.glob(os.path.join(home, "**", "*.jpg"), recursive=True)) | set(glob.glob(extra))
    temporaries = glob.glob(os.path.join(home, "**", "*~"), recursive=True) + glob.glob(extra + "~")
    return found, temporaries


def draw_line(args):
    x, y = args.distance_button
    xdotool("mousemove", x, y, "click", 1)
    time.sleep(0.5)
    (x0, y0), (x1, y1) = args.line_from, args.line_to
    xdotool("mousemove", x0, y0, "mousedown", 1)
    for step in (1, 2, 3):
        time.sleep(0.2)
        xdotool("mousemove", x0 + (x1 - x0) * step // 3, y0 + (y1 - y0) * step // 3)
    time.sleep(0.2)
    xdotool("mouseup", 1)


def one_command(name, trace, env, root, args):
    """The longest wait in seconds, and the seconds to the file in place (None: never)."""
    xdotool("key", "Escape")
    draw_line(args)
    time.sleep(1)
    copy = os.path.join(root, "copy-%d.jpg" % int(time.time()))
    before, _ = new_files(env["HOME"], copy)
    since, sent = trace.count(), boot_clock()
    started = time.monotonic()
    # Pressed from the command on (not while it or a name is typed), in the
    # dialog's time too: its presses are not the window's, so a wait is
    # never shorter than the time to the next press the window takes.
    probing, paused = [True], [True]

    def probe():
        while probing[0]:
            if not paused[0]:
                subprocess.run(["xdotool", "key", "shift"])
            time.sleep(0.005)

    prober = threading.Thread(target=probe)
    prober.start()
    if name != "none":
        xdotool("key", name)
    if name == "ctrl+a":
        window_of("Save Copy As", 30)
        time.sleep(0.5)
        xdotool("type", "--delay", "2", copy)
        time.sleep(0.8)
        paused[0] = False
        for _ in range(3):
            since, sent = trace.count(), boot_clock()
            xdotool("key", "Return")
            time.sleep(1.0)
            # The name's completion list takes the first Return.
            if not subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Save Copy As$"],
                                  stdout=subprocess.PIPE, text=True).stdout.split():
                break
    paused[0] = False
    done = None
    try:
        deadline = started + (20 if name == "none" else args.timeout)
        while time.monotonic() < deadline:
            if name != "none":
                found, temporaries = new_files(env["HOME"], copy)
                if found - before and not temporaries:
                    done = time.monotonic() - started
                    break
            time.sleep(0.05)
        time.sleep(1.0)
    finally:
        probing[0] = False
        prober.join()
    with trace.changed:
        taken = [t for t, m in trace.lines[since:] if "keyPressEvent" in m and SHIFT in m]
    times = [sent] + taken
    return max((b - a for a, b in zip(times, times[1:])), default=float("nan")), done, len(taken)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("program")
    parser.add_argument("picture")
    parser.add_argument("commands", nargs="*", default=["ctrl+s", "F11", "ctrl+a"])
    parser.add_argument("--device", default="Scope=1920x1080")
    parser.add_argument("--timeout", type=float, default=300.0)
    parser.add_argument("--distance-button", type=point, default=(1883, 144))
    parser.add_argument("--line-from", type=point, default=(500, 300))
    parser.add_argument("--line-to", type=point, default=(1500, 800))
    parser.add_argument("--shots", help="a folder for a screenshot after each command")
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        raise SystemExit("needs DISPLAY: an X server with a window manager")
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="save-waits-") as root:
        env = environment(root, args.device, ["startup", "window", "scene"])
        process = start(os.path.abspath(args.program), env)
        trace = Trace(process.stderr)
        try:
            if trace.wait("live frame painted", 0, 180) is None:
                raise SystemExit("the program showed no live frame")
            time.sleep(1)
            xdotool("windowactivate", "--sync", window_of("BRELVANTA ZEL", 20))
            since = trace.count()
            xdotool("key", "ctrl+o")
            window_of("Open File", 20)
            time.sleep(0.5)
            xdotool("key", "ctrl+a")
            xdotool("type", "--delay", "2", os.path.abspath(args.picture))
            time.sleep(0.3)
            xdotool("key", "Return")
            if trace.wait("picture painted", since, 900, anywhere=True) is None:
                raise SystemExit("the picture was not shown")
            time.sleep(2)
            for name in args.commands:
                longest, done, taken = one_command(name, trace, env, root, args)
                shot(args.shots, "after-" + name)
                print("%-7s longest wait %6.0f ms  (%d presses taken)  file in place after %s" % (
                    name, 1000 * longest, taken, "%.1f s" % done if done is not None else "-"), flush=True)
        finally:
            stop(process, 30)
    print("load average at the end: %s" % open("/proc/loadavg").read().split()[0])


if __name__ == "__main__":
    main()
