"""What the timing scripts share: the built program on private folders, its
trace read as it comes, and xdotool to drive it as a user does."""

import os
import re
import statistics
import subprocess
import threading
import time

# A trace line as QT_MESSAGE_PATTERN below writes it: boot seconds, category, message.
LINE = re.compile(r"^\s*(\d+)\.(\d{3}) (\S*?): (.*)$")


def environment(root, device, categories):
    """The program's environment on private folders under root (settings, home,
    the lock's folder), English chosen, the given trace categories on."""
    env = dict(os.environ)
    for name in ("HOME", "XDG_RUNTIME_DIR", "BRELVANTA_CONFIG_DIR"):
        os.makedirs(os.path.join(root, name), mode=0o700, exist_ok=True)
        env[name] = os.path.join(root, name)
    settings = os.path.join(env["BRELVANTA_CONFIG_DIR"], "Brelvanta")
    os.makedirs(settings, exist_ok=True)
    path = os.path.join(settings, "Brelvanta.ini")
    # Kept when there: a run after the first starts as the user's next start.
    if not os.path.exists(path):
        with open(path, "w") as f:
            f.write("[Language]\nSelect%20Language=0\n")
    env["BRELVANTA_SIMULATED_DEVICES"] = device
    env["QT_LOGGING_RULES"] = "\n".join("brelvanta.%s.debug=true" % c for c in categories)
    env["QT_MESSAGE_PATTERN"] = "%{time boot} %{category}: %{message}"
    return env


def start(program, env):
    return subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                            errors="replace")


def stop(process, timeout=10):
    process.terminate()
    try:
        process.wait(timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


class Trace:
    """The program's trace lines, in boot-clock seconds, as they come."""

    def __init__(self, stream):
        self.lines = []
        self.changed = threading.Condition()
        threading.Thread(target=self.read, args=(stream,), daemon=True).start()

    def read(self, stream):
        for raw in stream:
            match = LINE.match(raw.rstrip("\n"))
            if not match:
                continue
            seconds = int(match.group(1)) + int(match.group(2)) / 1000.0
            with self.changed:
                self.lines.append((seconds, match.group(4)))
                self.changed.notify_all()

    def wait(self, text, since, timeout, count=1, anywhere=False):
        """The count-th line after the index since that starts with text (or
        holds it anywhere): (index, seconds), or None."""
        deadline = time.monotonic() + timeout
        with self.changed:
            while True:
                seen = 0
                for i in range(since, len(self.lines)):
                    message = self.lines[i][1]
                    if (text in message) if anywhere else message.startswith(text):
                        seen += 1
                        if seen == count:
                            return i, self.lines[i][0]
                left = deadline - time.monotonic()
                if left <= 0:
                    return None
                self.changed.wait(left)

    def count(self):
        with self.changed:
            return len(self.lines)


def xdotool(*args):
    return subprocess.run(["xdotool"] + [str(a) for a in args], check=True, stdout=subprocess.PIPE,
                          text=True).stdout


def window_of(title, timeout):
    """The id of the newest visible window with this title."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % re.escape(title)],
                               stdout=subprocess.PIPE, text=True).stdout.split()
        if found:
            return found[-1]
        time.sleep(0.05)
    raise SystemExit("no window named %r" % title)


def click(at):
    x, y = at
    xdotool("mousemove", x, y, "click", 1)


def point(text):
    """A screen position given as x,y."""
    x, y = text.split(",")
    return int(x), int(y)


def shot(folder, name):
    if folder:
        subprocess.run(["import", "-window", "root", os.path.join(folder, name + ".png")])


def summary(values):
    """Median, range and count of times in seconds."""
    values = sorted(values)
    return "%7.3f  %7.3f-%7.3f  n=%d" % (statistics.median(values), values[0], values[-1], len(values))


def boot_clock():
    """The clock of the trace lines."""
    return time.clock_gettime(time.CLOCK_BOOTTIME)
