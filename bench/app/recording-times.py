#!/usr/bin/env python3
"""Records with the built program as a user does and reads every frame of the
video back: its time in the file beside the simulated camera's counter drawn
in it, which gives the frame's capture time.

The program runs on private folders with one simulated camera of the size
given; F9 starts and stops the recording (xdotool). A case may pause the
camera ("stalled"), lose it and bring it back ("gone", then "live"), through
the simulated devices' control file, or kill the program (kill -9) while it
records and start it again. The capture time of each counter comes from the
devices' frame log (BRELVANTA_SIMULATED_DEVICES_LOG); a program without that
log is read against a camera that gives a frame every 1/30 s, each pause
taken as the script made it. Printed per case: the frames decoded, the first
and last frame's video time over its capture time (after the first frame's),
the largest difference of any frame, the file's periods, the time F9 held
the window (from the key's handling to the recording started, by the trace)
and the pictures the live view made a second while recording.

    xvfb-run ... bench/app/recording-times.py build/brelvanta --size 1920x1080 --case pause
"""

import argparse
import glob
import os
import subprocess
import sys
import tempfile
import time

from programdrive import Trace, boot_clock, environment, start, stop, xdotool

CELLS_WIDE, CELLS_HIGH = 41, 7
GLYPHS = [(7, 5, 5, 5, 7), (2, 6, 2, 2, 7), (7, 1, 7, 4, 7), (7, 1, 7, 1, 7), (5, 5, 7, 1, 1), (7, 4, 7, 1, 7),
          (7, 4, 7, 5, 7), (7, 1, 1, 1, 1), (7, 5, 7, 5, 7), (7, 5, 7, 1, 7)]


def digits_box(width, height):
    cell = min(height // 40, width // 120)
    w, h = CELLS_WIDE * cell, CELLS_HIGH * cell
    return cell, (width - w) // 2, height // 2 - cell - h, w, h


def read_counter(rgb, cell, w, dx=0):
    """The counter from the digits' box (rgb24, w wide, the box dx pixels in), None when unreadable."""
    counter, begun = 0, False
    for d in range(10):
        rows = []
        for gy in range(5):
            bits = 0
            for gx in range(3):
                x = dx + (1 + d * 4 + gx) * cell + cell // 2
                y = (1 + gy) * cell + cell // 2
                p = (y * w + x) * 3
                if rgb[p] + rgb[p + 1] + rgb[p + 2] > 3 * 128:
                    bits |= 4 >> gx
            rows.append(bits)
        if not any(rows):
            if begun:
                return None
            continue
        if tuple(rows) not in GLYPHS:
            return None
        counter = counter * 10 + GLYPHS.index(tuple(rows))
        begun = True
    return counter if begun else None


def decode(path, width, height):
    """(seconds, counter) of each decoded frame, and the file's periods."""
    cell, x, y, w, h = digits_box(width, height)
    # The crop of a 4:2:0 picture starts and ends at even pixels.
    dx, x, w = x & 1, x & ~1, (w + (x & 1) + 1) & ~1
    y, h = y & ~1, (h + (y & 1) + 1) & ~1
    times = subprocess.run(["ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries",
                            "frame=best_effort_timestamp_time", "-of", "csv=p=0", path],
                           stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    periods = subprocess.run(["ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries",
                              "stream=nb_frames,r_frame_rate", "-of", "csv=p=0", path],
                             stdout=subprocess.PIPE, text=True).stdout.strip()
    crop = subprocess.run(["ffmpeg", "-v", "error", "-i", path, "-vsync", "passthrough", "-vf",
                           "crop=%d:%d:%d:%d" % (w, h, x, y), "-f", "rawvideo", "-pix_fmt", "rgb24", "-"],
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    seconds = [float(t) for t in times.stdout.split()]
    frame = w * h * 3
    frames = [(seconds[i], read_counter(crop.stdout[i * frame:(i + 1) * frame], cell, w, dx))
              for i in range(min(len(seconds), len(crop.stdout) // frame))]
    errors = (times.stderr + crop.stderr.decode(errors="replace")).strip()
    return frames, periods, errors


SETUP = 1000000


def with_setups(frames):
    """The counters of the decoded frames, each of a set-up after the first
    counted as SETUP times the set-ups before it: the counter starts again
    when the camera is set up again."""
    out, setup, previous = [], 0, None
    for seconds, counter in frames:
        if counter is not None:
            if previous is not None and counter <= previous:
                setup += 1
            previous = counter
            counter += setup * SETUP
        out.append((seconds, counter))
    return out


def capture_times(log, name, frames, pause_after=None, pause=0.0, rate=30.0, since=None):
    """counter -> capture time (s) from the frame log (the device's run that
    was delivering at `since`: a camera set up again counts from 1 again);
    without one, a frame every 1/rate s from the first recorded frame's, the
    pause (of `pause` seconds, `pause_after` seconds after that frame) between."""
    found = {}
    if log and os.path.exists(log):
        runs = [[]]
        with open(log) as f:
            for line in f:
                parts = line.split()
                if len(parts) == 3 and parts[0] == name:
                    counter, t = int(parts[1]), float(parts[2]) / 1000
                    if runs[-1] and counter <= runs[-1][-1][0]:
                        runs.append([])
                    runs[-1].append((counter, t))
        start = next((i for i, r in enumerate(runs) if r and (since is None or r[-1][1] >= since)), len(runs) - 1)
        # A recording that goes on through the camera's return holds the
        # frames of the set-ups after that one: each counter of the n-th
        # set-up after it is n * SETUP + counter (see with_setups).
        for n, run in enumerate(runs[start:]):
            for counter, t in run:
                found[n * SETUP + counter] = t
    if found:
        return found, "the devices' frame log"
    counters = [c for _, c in frames if c is not None]
    if not counters:
        return found, "no counter read"
    first = counters[0]
    for c in range(first, max(counters) + 1):
        t = (c - first) / rate
        if pause_after is not None and t > pause_after:
            t += pause
        found[c] = t
    return found, "a frame every 1/%g s, the pause as the script made it (+-0.1 s)" % rate


def report(label, frames, timing, periods, errors, held, recording_started=None):
    captured, source = timing
    known = [(s, c) for s, c in frames if c is not None and c in captured]
    unread = sum(1 for _, c in frames if c is None)
    print("%s: %d frames decoded (%d unread), periods,rate %s%s; capture times from %s" % (
        label, len(frames), unread, periods, ", F9 held %.0f ms" % held if held else "", source))
    if errors:
        print("   decoder: %s" % errors.splitlines()[0][:160])
    if not known:
        print("   no frame with a known capture time")
        return
    s0, c0 = known[0]
    t0 = captured[c0]
    worst = max(known, key=lambda f: abs((f[0] - s0) - (captured[f[1]] - t0)))
    log_start = min((c for c, t in captured.items() if t >= recording_started), default=None) \
        if recording_started is not None else None
    first_counter = log_start
    last_s, last_c = known[-1]
    ratio = lambda s, c: (s - s0) / (captured[c] - t0) if captured[c] > t0 else float("nan")
    name = lambda c: "%d" % c if c < SETUP else "%d (set-up +%d)" % (c % SETUP, c // SETUP)
    print("   first frame: counter %s at video %.3f s (the camera's first after F9: %s)" % (
        name(c0), s0, first_counter))
    print("   last frame: counter %s, video %.3f s / capture %.3f s = %.3f" % (
        name(last_c), last_s - s0, captured[last_c] - t0, ratio(last_s, last_c)))
    print("   largest difference: counter %s, video %.3f s, capture %.3f s, %+.3f s" % (
        name(worst[1]), worst[0] - s0, captured[worst[1]] - t0, (worst[0] - s0) - (captured[worst[1]] - t0)))
    gaps = [(b[0] - a[0], a, b) for a, b in zip(known, known[1:])]
    if gaps:
        gap, a, b = max(gaps)
        print("   longest gap: %.3f s of video between counters %s and %s (capture %.3f s)" % (
            gap, name(a[1]), name(b[1]), captured[b[1]] - captured[a[1]]))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--size", default="1920x1080")
    parser.add_argument("--case", choices=["steady", "pause", "lost", "kill"], default="steady")
    parser.add_argument("--seconds", type=float, default=8.0, help="recorded before the event")
    parser.add_argument("--pause", type=float, default=10.0, help="the pause or the time the camera is gone")
    parser.add_argument("--after", type=float, default=5.0, help="recorded after the event")
    parser.add_argument("--keep", help="a folder to keep the video and the log in")
    args = parser.parse_args()
    width, height = (int(v) for v in args.size.split("x"))
    root = tempfile.mkdtemp(prefix="rec-")
    env = environment(root, "Scope=%s" % args.size, ["capture", "window", "startup", "paints"])
    control = os.path.join(root, "control")
    log = os.path.join(root, "frames.log")
    env["BRELVANTA_SIMULATED_DEVICES_CONTROL"] = control
    env["BRELVANTA_SIMULATED_DEVICES_LOG"] = log
    os.makedirs(os.path.join(env["HOME"], "Pictures"), exist_ok=True)

    def set_camera(state):
        with open(control + ".new", "w") as f:
            f.write("Scope=%s\n" % state)
        os.replace(control + ".new", control)

    def press_f9():
        # To the main window, active again: a message that came and went
        # (the camera's loss) may have left no window active.
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^BRELVANTA ZEL$"],
                               stdout=subprocess.PIPE, text=True).stdout.split()
        if found:
            subprocess.run(["xdotool", "windowactivate", "--sync", found[0]])
        xdotool("key", "F9")

    set_camera("live")
    process = start(args.program, env)
    trace = Trace(process.stderr)
    if not trace.wait("live frame painted", 0, 120, anywhere=True):
        stop(process)
        sys.exit("no live frame")
    time.sleep(3)  # the rate shown, which a recording takes
    since = trace.count()
    press_f9()
    pressed = trace.wait("MainWindowCameraControls::recordVideo true", since, 30)
    # The window is held until it paints again: the first paint after the key's handling began.
    painted = trace.wait("live view", pressed[0], 30, anywhere=True) if pressed else None
    held = (painted[1] - pressed[1]) * 1000 if pressed and painted else None
    # The steady clock's seconds (the frame log's) when the recording started.
    started_ms = time.clock_gettime(time.CLOCK_MONOTONIC) - (boot_clock() - pressed[1]) if pressed else None
    time.sleep(args.seconds)
    if args.case in ("pause", "lost"):
        set_camera("stalled" if args.case == "pause" else "gone")
        time.sleep(args.pause)
        set_camera("live")
        time.sleep(min(3.0, args.after))
        subprocess.run(["import", "-window", "root", os.path.join(root, "after-return.png")])
        time.sleep(max(0.0, args.after - 3.0))
    if args.case == "kill":
        process.kill()
        process.wait()
        videos = sorted(glob.glob(os.path.join(env["HOME"], "**", "*.avi"), recursive=True), key=os.path.getmtime)
        if not videos:
            sys.exit("no video")
        frames, periods, errors = decode(videos[-1], width, height)
        frames = with_setups(frames)
        report("%s %s, as left by kill -9" % (args.size, args.case), frames, capture_times(log, "Scope", frames, since=started_ms),
               periods, errors, held, started_ms)
        process = start(args.program, env)
        trace = Trace(process.stderr)
        trace.wait("live frame painted", 0, 120, anywhere=True)
        time.sleep(5)
        subprocess.run(["import", "-window", "root", os.path.join(root, "after-restart.png")])
        stop(process)
    else:
        # A camera set up again (back after its loss) may end the recording.
        ended = trace.wait("Video saved", pressed[0], 0, anywhere=True) if pressed else None
        if ended:
            print("the recording ended by itself (the camera was set up again)")
        goes_on = trace.wait("recording goes on through the camera's return", pressed[0], 0, anywhere=True) \
            if pressed else None
        if goes_on:
            print("the recording went on through the camera's return:", trace.lines[goes_on[0]][1][-120:])
        since = trace.count()
        if pressed:
            # The live view's pictures while the recording ran (its copies of
            # the frames for the screen), from F9 to F9.
            with trace.changed:
                lines = trace.lines[pressed[0]:since]
            made = sum(1 for _, line in lines if "live frame made" in line)
            if lines:
                span = lines[-1][0] - pressed[1]
                print("live view while recording: %d pictures in %.1f s = %.1f a second" % (
                    made, span, made / span if span > 0 else 0))
        if not ended:
            press_f9()
        saved = ended or trace.wait("Video saved", since, 120, anywhere=True)
        if not saved:
            print("no \"Video saved\" in the trace; the window's lines since the key:")
            for _, line in trace.lines[since:]:
                if "recordVideo" in line or "Key" in line or "F9" in line:
                    print("   ", line[:160])
            subprocess.run(["import", "-window", "root", os.path.join(root, "no-stop.png")])
        time.sleep(1)
        stop(process)
    videos = sorted(glob.glob(os.path.join(env["HOME"], "**", "*.avi"), recursive=True), key=os.path.getmtime)
    if not videos:
        sys.exit("no video")
    frames, periods, errors = decode(videos[-1], width, height)
    frames = with_setups(frames)
    print("%d video file(s): %s" % (len(videos), ", ".join(os.path.basename(v) for v in videos)))
    pause_after = args.seconds if args.case in ("pause", "lost") else None
    report("%s %s" % (args.size, args.case), frames, capture_times(log, "Scope", frames, pause_after, args.pause, since=started_ms),
           periods, errors, held, started_ms)
    if args.keep:
        os.makedirs(args.keep, exist_ok=True)
        for f in videos + [log] + glob.glob(os.path.join(root, "*.png")):
            if os.path.exists(f):
                subprocess.run(["cp", f, args.keep])


if __name__ == "__main__":
    main()
