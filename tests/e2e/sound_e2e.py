#!/usr/bin/python3
"""End to end: the real program's sound, through its sound module, reaches a sound server.

Starts Vantrak on a disc image with a PulseAudio server of the test's own, checks that no
sound library is mapped while it has played nothing, plays through MPRIS, and records the
tone from the null sink's monitor while the module and the server's client library are mapped.
The libraries of features a start does not use, such as FLAC files and disc IDs, are not
mapped before the play either.
Then starts a copy of the program that has no module beside it: its first play says that the
sound module is missing. Exits 77 (skipped) when the display, bus or tools are missing.
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop  # noqa: E402

SOUND_LIBRARIES = ("vantrak-audio.so", "libQt6Multimedia", "libpulse")
# Libraries only other features use (saving FLAC files, disc IDs, reading a physical drive):
# the program loads them at their first use, so a start on an image maps none of them. (The
# sound server's client library brings libFLAC in with libsndfile at the first play.)
UNUSED_LIBRARIES = ("vantrak-flac.so", "libFLAC", "libdiscid", "libcdio_paranoia", "libcdio_cdda")
# Waits stretch in the slower builds (the sanitizers').
PATIENCE = float(os.environ.get("VANTRAK_TEST_PATIENCE", "1"))


def mapped(pid, libraries=SOUND_LIBRARIES):
    with open("/proc/%d/maps" % pid) as maps:
        text = maps.read()
    return [name for name in libraries if name in text]


def wait_for(what, check, seconds=20):
    deadline = time.monotonic() + seconds * PATIENCE
    while time.monotonic() < deadline:
        value = check()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError("no " + what + " within %d s" % seconds)


def loudest(env, seconds):
    """The greatest sample recorded from the test server's null sink over `seconds`."""
    wanted = int(44100 * seconds) * 4
    recorder = subprocess.Popen(
        ["parec", "--server", env["PULSE_SERVER"], "-d", "e2e.monitor", "--raw",
         "--format=s16le", "--rate=44100", "--channels=2"], stdout=subprocess.PIPE, env=env)
    try:
        data = b""
        deadline = time.monotonic() + (seconds + 10) * PATIENCE
        while len(data) < wanted and time.monotonic() < deadline:
            data += recorder.stdout.read1(wanted - len(data))
    finally:
        recorder.kill()
        recorder.wait()
    samples = struct.unpack("<%dh" % (len(data) // 2), data[: len(data) // 2 * 2])
    return max((abs(s) for s in samples), default=0)


def stop(proc):
    if proc.poll() is None:
        proc.kill()
        proc.wait()


def main():
    program = sys.argv[1]
    why = desktop.missing_prerequisite()
    if why or shutil.which("parec") is None:
        print((why or "parec is not installed") + ": skipped")
        return desktop.SKIP

    home = tempfile.mkdtemp(prefix="vantrak-sound-")
    env = desktop.environment(home)
    image = desktop.write_image(home, "tone", "Tone Disc", "E2E Band", [(30, "Tone", 440)])
    pc = lambda *args: desktop.playerctl(env, *args)  # noqa: E731

    said = tempfile.TemporaryFile(mode="w+")
    proc = subprocess.Popen([program, image], cwd=home, env=env, stderr=said)
    try:
        # The disc is in once its track is known: a Play before then finds the drive not ready.
        wait_for("the disc in the player", lambda: pc("metadata", "xesam:title") == "Tone", 30)
        assert mapped(proc.pid) == [], "mapped before any play: %s" % mapped(proc.pid)
        unused = mapped(proc.pid, UNUSED_LIBRARIES)
        assert unused == [], "mapped at start, though nothing used them: %s" % unused
        assert loudest(env, 0.3) == 0, "sound before any play"
        pc("play")
        wait_for("Playing", lambda: pc("status") == "Playing")
        wait_for("sound libraries", lambda: len(mapped(proc.pid)) == len(SOUND_LIBRARIES), 10)
        peak = loudest(env, 1.0)
        assert peak > 3000, "the tone is not heard: peak %d" % peak
    except AssertionError:
        said.seek(0)
        print("the program said:\n" + said.read())
        print("status %s, position %s" % (pc("status"), pc("position")))
        raise
    finally:
        stop(proc)

    # A copy of the program alone in a folder finds no module: it plays on silently and says so.
    alone = os.path.join(home, "alone")
    os.makedirs(alone)
    shutil.copy(program, alone)
    said = tempfile.TemporaryFile(mode="w+")
    proc = subprocess.Popen([os.path.join(alone, os.path.basename(program)), image], cwd=home,
                            env=env, stderr=said)
    try:
        wait_for("the disc in the player", lambda: pc("metadata", "xesam:title") == "Tone", 30)
        pc("play")
        wait_for("Playing", lambda: pc("status") == "Playing")

        def told():
            said.seek(0)
            return "vantrak: cannot play sound: its sound module vantrak-audio.so is missing" \
                in said.read()
        wait_for("the missing module told", told, 10)
        assert mapped(proc.pid) == [], "sound libraries without the module: %s" % mapped(proc.pid)
    finally:
        stop(proc)
    print("2 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
