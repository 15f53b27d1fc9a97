"""Helpers for the desktop end-to-end tests: disc images, the program, playerctl, the bus."""

import atexit
import math
import os
import struct
import subprocess
import tempfile
import time

import session  # beside this file

SKIP = session.SKIP
SERVICE = "org.mpris.MediaPlayer2.vantrak"
PATH = "/org/mpris/MediaPlayer2"
PLAYER = "org.mpris.MediaPlayer2.Player"


def write_image(folder, name, album, performer, tracks):
    """A BIN/CUE image with CD-Text: tracks is a list of (seconds, title or None, hz)."""
    rate = 44100
    data = bytearray()
    starts = []
    for seconds, _title, hz in tracks:
        starts.append(len(data) // 2352)
        samples = int(seconds * rate)
        step = 2 * math.pi * hz / rate
        for i in range(samples):
            v = int(6000 * math.sin(step * i))
            data += struct.pack("<hh", v, v)
        if len(data) % 2352:
            data += b"\0" * (2352 - len(data) % 2352)
    with open(os.path.join(folder, name + ".bin"), "wb") as out:
        out.write(data)
    lines = ['PERFORMER "%s"' % performer, 'TITLE "%s"' % album,
             'FILE "%s.bin" BINARY' % name]
    for number, ((_s, title, _hz), start) in enumerate(zip(tracks, starts), 1):
        lines.append("  TRACK %02d AUDIO" % number)
        if title:
            lines.append('    TITLE "%s"' % title)
        lines.append("    INDEX 01 %02d:%02d:%02d" % (start // 4500, start // 75 % 60, start % 75))
    cue = os.path.join(folder, name + ".cue")
    with open(cue, "w", encoding="latin-1") as out:
        out.write("\n".join(lines) + "\n")
    return cue


def private_sound_server(runtime):
    """A PulseAudio server of the test's own with one null sink, so the program plays for real
    while the tests that record the shared null sink hear only their own tones. It ends with
    the test."""
    socket = os.path.join(runtime, "pulse-native")
    server = subprocess.Popen(
        ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
         "--use-pid-file=no", "--log-target=stderr", "--log-level=error",
         "--load=module-native-protocol-unix socket=" + socket,
         "--load=module-null-sink sink_name=e2e rate=44100 channels=2 norewinds=1",
         "--load=module-always-sink"],
        # Off the session bus, whose PulseAudio name the shared server holds.
        env={k: v for k, v in dict(os.environ, XDG_RUNTIME_DIR=runtime, HOME=runtime).items()
             if k not in ("DBUS_SESSION_BUS_ADDRESS", "DISPLAY")},
        stdout=subprocess.DEVNULL)
    atexit.register(server.kill)
    address = "unix:" + socket
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        probe = subprocess.run(["pactl", "--server", address, "info"], capture_output=True)
        if probe.returncode == 0:
            return address
        time.sleep(0.05)
    raise RuntimeError("the test's own PulseAudio server did not come up")


def environment(home):
    """The program's private folders and sound server; the display and session bus are
    shared."""
    runtime = os.path.join(home, "runtime")
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    return session.program_environment(
        home,
        PULSE_SERVER=private_sound_server(runtime),
        XDG_RUNTIME_DIR=runtime,
        XDG_DATA_HOME=os.path.join(home, "data"))


def missing_prerequisite():
    """Why the test cannot run here, or None."""
    why = session.skip_reason()
    if why:
        return why
    for tool in ("playerctl", "dbus-monitor"):
        if subprocess.run(["which", tool], capture_output=True).returncode != 0:
            return tool + " is not installed"
    try:
        from gi.repository import Gio  # noqa: F401
    except ImportError as error:
        return "Gio is missing (%s)" % error
    return None


def playerctl(env, *args):
    """playerctl's output for the player, or None when it fails."""
    done = subprocess.run(["playerctl", "-p", "vantrak"] + list(args), env=env,
                          capture_output=True, text=True, timeout=15)
    return done.stdout.strip() if done.returncode == 0 else None


def bus():
    from gi.repository import Gio
    return Gio.bus_get_sync(Gio.BusType.SESSION, None)


def call(method, args=None, interface=PLAYER):
    """Calls a method of the player; returns the result or raises GLib.Error."""
    from gi.repository import Gio
    return bus().call_sync(SERVICE, PATH, interface, method, args, None,
                           Gio.DBusCallFlags.NONE, 10000, None)


def prop(name, interface=PLAYER):
    from gi.repository import GLib
    reply = call("Get", GLib.Variant("(ss)", (interface, name)), "org.freedesktop.DBus.Properties")
    return reply.unpack()[0]


class Monitor:
    """dbus-monitor on the player's signals, from start() to stop()."""

    def __init__(self, env):
        self.env = env
        self.out = tempfile.TemporaryFile(mode="w+")
        self.proc = None

    def start(self):
        self.proc = subprocess.Popen(
            ["dbus-monitor", "type='signal',sender='%s'" % SERVICE],
            stdout=self.out, stderr=subprocess.DEVNULL,
            env=self.env)
        return self

    def stop(self):
        self.proc.terminate()
        self.proc.wait(timeout=10)
        self.out.seek(0)
        text = self.out.read()
        return text

    @staticmethod
    def count(text, member):
        return sum(1 for line in text.splitlines()
                   if line.startswith("signal ") and ("member=" + member) in line)
