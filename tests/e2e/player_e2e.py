#!/usr/bin/python3
"""End to end: the real program under X, driven and read over the accessibility bus.

Starts Vantrak on a simulated three-track disc, plays, pauses, steps to the next track, takes a
screenshot, and closes it through its question, checking the readouts a user would see and the
settings file written at exit. Exits 77 (skipped) when there is no display or bus.
"""

import os
import subprocess
import sys

import session  # beside this file



def main():
    if len(sys.argv) < 3:
        print("usage: player_e2e.py VANTRAK OUTDIR")
        return 2
    program, outdir = sys.argv[1], sys.argv[2]
    reason = session.skip_reason()
    if reason:
        print(reason + ": skipped")
        return session.SKIP
    import atspi
    from atspi import (application, by_description, by_role_and_name, press, screenshot,
                       text_of, wait_for)
    import pyatspi

    home, env = session.private_home("vantrak-e2e-")
    proc = subprocess.Popen([program, "--simulate", "0:30 0:40 0:35"], cwd=home, env=env)
    try:
        app = wait_for("Vantrak on the accessibility bus", lambda: application("Vantrak", proc.pid), 30)
        music = wait_for("the Music window", lambda: by_description(app, "Music"), 15)
        status = wait_for("the status readout", lambda: by_description(music, "Status"))
        readout = by_description(music, "ReadOut")
        current = by_description(music, "CurrentTrack")

        wait_for("three tracks", lambda: text_of(readout) == "3")
        wait_for("a halted disc", lambda: text_of(status) in ("PAUSED", "STOPPED"))

        press(by_description(music, "Play"))
        wait_for("PLAYING", lambda: (text_of(status) or "").startswith("PLAYING"))
        screenshot(os.path.join(outdir, "e2e-playing.png"))

        press(by_description(music, "Pause"))
        wait_for("PAUSED", lambda: text_of(status) == "PAUSED")

        press(by_description(music, "Next"))
        wait_for("track 2", lambda: text_of(current) == "2")

        # Close the window as a user would; a halted disc makes the program ask about ejecting.
        wid = subprocess.run(["xdotool", "search", "--sync", "--name", "^Vantrak 2.0$"],
                             capture_output=True, text=True, env=env).stdout.split()
        if wid:
            subprocess.run(["xdotool", "windowactivate", "--sync", wid[0]], env=env)
        subprocess.run(["xdotool", "key", "alt+F4"], env=env)

        alert = wait_for("the eject question", lambda: atspi.alert(app), 15)
        press(wait_for("its No button",
                       lambda: by_role_and_name(alert, pyatspi.ROLE_PUSH_BUTTON, "&No")
                       or by_role_and_name(alert, pyatspi.ROLE_PUSH_BUTTON, "No")))
        code = proc.wait(timeout=20)
        assert code == 0, "exit code %d" % code
        settings = os.path.join(home, "config", "vantrak", "trakvans.ini")
        assert os.path.exists(settings), "no settings file written at exit"
        print("1 passed, 0 failed")
        return 0
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    sys.exit(main())
