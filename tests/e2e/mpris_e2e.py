#!/usr/bin/python3
"""End to end: the real program on a disc image, steered through MPRIS with playerctl.

Every verb is checked against what the window's readouts show over the accessibility bus:
status, play, pause, play-pause, next, previous, stop, position read and set, metadata, open;
no PropertiesChanged while nothing changes during seconds of real play; Quit through the
window's own questions. Exits 77 (skipped) when the display, bus or tools are missing.
"""

import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop  # noqa: E402


def main():
    program = sys.argv[1]
    why = desktop.missing_prerequisite()
    if why:
        print(why + ": skipped")
        return desktop.SKIP
    import pyatspi
    from atspi import application, by_description, by_role_and_name, press, text_of, wait_for
    from gi.repository import GLib

    home = tempfile.mkdtemp(prefix="vantrak-mpris-")
    env = desktop.environment(home)
    first = desktop.write_image(home, "first", "E2E Album", "E2E Band", [
        (20, "First Light", 440), (25, "Second Wind", 660), (15, None, 550)])
    other = desktop.write_image(home, "other", "Other Disc", "Other Band", [
        (12, "Elsewhere", 330), (12, None, 770)])

    proc = subprocess.Popen([program, first], cwd=home, env=env)
    try:
        app = wait_for("Vantrak on the accessibility bus", lambda: application("Vantrak", proc.pid), 30)
        music = wait_for("the Music window", lambda: by_description(app, "Music"), 15)
        status = wait_for("the status readout", lambda: by_description(music, "Status"))
        current = by_description(music, "CurrentTrack")
        counter = by_description(music, "Counter")
        readout = by_description(music, "ReadOut")
        pc = lambda *args: desktop.playerctl(env, *args)  # noqa: E731

        wait_for("the player on the bus", lambda: "vantrak" in (pc("-l") or "") or
                 desktop.playerctl(env, "status"), 20)
        wait_for("three tracks", lambda: text_of(readout) == "3", 20)

        play_button = by_description(music, "Play")
        pause_button = by_description(music, "Pause")

        def enabled(button):
            return button.getState().contains(pyatspi.STATE_ENABLED)

        def agree(what, window_says, mpris_says):
            # The window takes the next press once its buttons have followed the status (a
            # call, like a click, on a button still disabled does nothing).
            ready = pause_button if mpris_says == "Playing" else play_button
            wait_for(what, lambda: (text_of(status) or "").startswith(window_says)
                     and pc("status") == mpris_says and enabled(ready), 15)

        def seconds_shown():
            text = text_of(counter) or ""
            minutes, _, secs = text.partition(":")
            return int(minutes) * 60 + int(secs) if secs.isdigit() else None

        def position():
            return float(pc("position") or "nan")

        agree("a halted disc", "PAUSED", "Paused")
        assert pc("metadata", "xesam:title") == "First Light"
        assert pc("metadata", "xesam:album") == "E2E Album"
        assert pc("metadata", "xesam:artist") == "E2E Band"
        assert pc("metadata", "mpris:length") == "20000000", pc("metadata", "mpris:length")
        assert pc("metadata", "xesam:trackNumber") == "1"
        trackid = desktop.prop("Metadata")["mpris:trackid"]
        assert trackid.startswith("/org/vantrak/") and trackid.endswith("Track1"), trackid
        assert pc("metadata", "mpris:trackid").strip("'") == trackid

        # Transport, each verb against the readouts.
        pc("play")
        agree("playing", "PLAYING", "Playing")
        wait_for("the counter running", lambda: (seconds_shown() or 0) >= 2, 10)
        assert abs(position() - seconds_shown()) <= 1.5, (position(), seconds_shown())

        monitor = desktop.Monitor(env).start()
        time.sleep(0.5)
        pc("position", "10")
        wait_for("the jump to 0:10", lambda: 10 <= (seconds_shown() or 0) <= 12, 10)
        assert 9.9 <= position() <= 12.5, position()
        jumped_from = seconds_shown()
        pc("position", "3-")
        wait_for("three seconds back", lambda: jumped_from - 4 <= (seconds_shown() or 0)
                 < jumped_from, 10)
        assert jumped_from - 3.5 <= position() <= jumped_from, (jumped_from, position())
        time.sleep(0.3)
        seeked = desktop.Monitor.count(monitor.stop(), "Seeked")
        assert seeked == 2, "%d Seeked signals for two jumps" % seeked

        # Seconds of play with nothing changing: the counter moves, no property does.
        monitor = desktop.Monitor(env).start()
        time.sleep(0.3)
        before = seconds_shown()
        time.sleep(4)
        text = monitor.stop()
        assert seconds_shown() >= before + 3, (before, seconds_shown())
        quiet = desktop.Monitor.count(text, "PropertiesChanged")
        assert quiet == 0, "PropertiesChanged %d times while nothing changed:\n%s" % (quiet, text)

        pc("pause")
        agree("paused", "PAUSED", "Paused")
        held = position()
        time.sleep(1)
        assert abs(position() - held) < 0.1
        pc("play-pause")
        agree("playing again", "PLAYING", "Playing")
        pc("play-pause")
        agree("paused again", "PAUSED", "Paused")
        pc("play")
        agree("playing once more", "PLAYING", "Playing")

        pc("next")
        wait_for("track 2", lambda: text_of(current) == "2"
                 and pc("metadata", "xesam:title") == "Second Wind", 10)
        assert pc("metadata", "xesam:trackNumber") == "2"
        assert desktop.prop("Metadata")["mpris:trackid"].endswith("Track2")
        pc("next")
        wait_for("track 3", lambda: text_of(current) == "3"
                 and pc("metadata", "xesam:title") == "Track 3", 10)
        pc("previous")
        wait_for("back to track 2", lambda: text_of(current) == "2"
                 and pc("metadata", "xesam:title") == "Second Wind", 10)

        pc("stop")
        wait_for("stopped at track 1", lambda: text_of(current) == "1"
                 and pc("metadata", "xesam:title") == "First Light", 10)
        # The full stop leaves the window "PAUSED" at the start of track 1.
        agree("halted after stop", "PAUSED", "Paused")
        assert position() < 0.5, position()

        # Opening another image: it goes in and plays.
        uri = "file://" + other
        pc("open", uri)
        wait_for("the other disc playing", lambda: pc("metadata", "xesam:album") == "Other Disc"
                 and pc("status") == "Playing", 20)
        wait_for("two tracks shown", lambda: text_of(readout) == "2", 10)
        assert (text_of(status) or "").startswith("PLAYING")
        assert pc("metadata", "xesam:title") == "Elsewhere"

        for bad, name in (("http://example.org/x.cue", "UnsupportedUri"),
                          ("file://" + os.path.join(home, "none.cue"), "FileNotFound")):
            try:
                desktop.call("OpenUri", GLib.Variant("(s)", (bad,)))
                raise AssertionError("OpenUri took " + bad)
            except GLib.Error as error:
                assert name in error.message, error.message

        # Quit goes through the window's own close and its questions.
        desktop.call("Quit", None, "org.mpris.MediaPlayer2")

        from atspi import alert

        keep = wait_for("the keep-playing question",
                        lambda: alert(app, "keep playing after Vantrak closes"), 15)
        press(wait_for("its No", lambda: by_role_and_name(keep, pyatspi.ROLE_PUSH_BUTTON, "&No")
                       or by_role_and_name(keep, pyatspi.ROLE_PUSH_BUTTON, "No")))
        eject = wait_for("the eject question", lambda: alert(app, "Eject the CD now?"), 15)
        press(wait_for("its No", lambda: by_role_and_name(eject, pyatspi.ROLE_PUSH_BUTTON, "&No")
                       or by_role_and_name(eject, pyatspi.ROLE_PUSH_BUTTON, "No")))
        code = proc.wait(timeout=20)
        assert code == 0, "exit code %d" % code
        print("mpris: every verb agreed with the window")
        return 0
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()


if __name__ == "__main__":
    sys.exit(main())
