#!/usr/bin/python3
"""End to end: the real program with no sound server.

Starts Vantrak on its demo disc with PULSE_SERVER pointing at a socket nobody listens on,
presses Play, and checks that one message box says the sound cannot be played and why, that
stderr says so too, and that the player still plays (silently) after OK. Exits 77 (skipped)
when there is no display or bus.
"""

import os
import subprocess
import sys

import session  # beside this file

MESSAGE = "Vantrak cannot play sound: "


def main():
    if len(sys.argv) < 2:
        print("usage: nosound_e2e.py VANTRAK")
        return 2
    program = sys.argv[1]
    reason = session.skip_reason()
    if reason:
        print(reason + ": skipped")
        return session.SKIP
    import atspi
    from atspi import application, by_description, by_role_and_name, press, text_of, walk, wait_for
    import pyatspi

    home, env = session.private_home("vantrak-nosound-")
    env["PULSE_SERVER"] = "unix:" + os.path.join(home, "no-server-here")
    errors = open(os.path.join(home, "stderr.txt"), "w+")
    proc = subprocess.Popen([program, "--demo"], cwd=home, env=env, stderr=errors)
    try:
        app = wait_for("Vantrak on the accessibility bus", lambda: application("Vantrak", proc.pid), 30)
        music = wait_for("the Music window", lambda: by_description(app, "Music"), 15)
        status = wait_for("the status readout", lambda: by_description(music, "Status"))
        wait_for("a halted disc", lambda: text_of(status) in ("PAUSED", "STOPPED"), 30)

        press(by_description(music, "Play"))

        alert = wait_for("the sound message", lambda: atspi.alert(app, MESSAGE), 20)
        text = next(name for name in (text_of(part) or "" for part in walk(alert))
                    if name.startswith(MESSAGE))
        assert "PulseAudio or PipeWire" in text, text
        assert "pactl info" in text, text
        press(wait_for("its OK button",
                       lambda: by_role_and_name(alert, pyatspi.ROLE_PUSH_BUTTON, "&OK")
                       or by_role_and_name(alert, pyatspi.ROLE_PUSH_BUTTON, "OK")))

        # The player plays on without sound, and says nothing more on the next play.
        wait_for("PLAYING", lambda: (text_of(status) or "").startswith("PLAYING"))
        counter = by_description(music, "Counter")
        first = text_of(counter)
        wait_for("the counter running", lambda: text_of(counter) != first, 10)
        press(by_description(music, "Pause"))
        wait_for("PAUSED", lambda: text_of(status) == "PAUSED")
        press(by_description(music, "Play"))
        wait_for("PLAYING again", lambda: (text_of(status) or "").startswith("PLAYING"))
        assert atspi.alert(app, MESSAGE) is None, "the message came twice"

        errors.flush()
        errors.seek(0)
        said = errors.read()
        assert said.count("vantrak: cannot play sound:") == 1, said
        print("1 passed, 0 failed")
        return 0
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    sys.exit(main())
