#!/usr/bin/python3
"""End to end: a disc image given to a second start goes to the copy that runs already.

The first copy plays one image; `vantrak OTHER.cue` started again hands OTHER.cue over through
OpenUri and ends with status 0, and the first copy plays it; a plain second start still shows
"You cannot run two copies of Vantrak!" and ends. Exits 77 (skipped) without display or bus.
"""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop  # noqa: E402


def main():
    program = sys.argv[1]
    why = desktop.missing_prerequisite()
    if why:
        print(why + ": skipped")
        return desktop.SKIP
    import pyatspi
    import atspi
    from atspi import by_description, by_role_and_name, press, text_of, wait_for

    home = tempfile.mkdtemp(prefix="vantrak-handover-")
    env = desktop.environment(home)
    first = desktop.write_image(home, "first", "First Disc", "Band", [
        (20, "One", 440), (20, "Two", 660), (20, "Three", 550)])
    other = desktop.write_image(home, "other disc", "Other Disc", "Band", [
        (15, "Elsewhere", 330), (15, None, 770)])
    pc = lambda *args: desktop.playerctl(env, *args)  # noqa: E731

    def copies():
        desk = pyatspi.Registry.getDesktop(0)
        return [a for a in desk if a is not None and a.name == "Vantrak"]

    proc = subprocess.Popen([program, first], cwd=home, env=env)
    others = []
    try:
        # By its process: a copy an earlier test started may still be taking its leave.
        app = wait_for("Vantrak on the accessibility bus",
                       lambda: atspi.application("Vantrak", proc.pid), 30)
        music = wait_for("the Music window", lambda: by_description(app, "Music"), 15)
        readout = wait_for("the track count", lambda: by_description(music, "ReadOut"))
        status = by_description(music, "Status")
        wait_for("three tracks", lambda: text_of(readout) == "3", 20)
        wait_for("the player on the bus", lambda: pc("metadata", "xesam:album") == "First Disc",
                 20)

        # A file manager opening a .cue starts a second copy with the file (as a file:// URI
        # here, the way a desktop entry's %f may also come).
        second = subprocess.run([program, "file://" + other.replace(" ", "%20")], cwd="/",
                                env=env, timeout=30)
        assert second.returncode == 0, "the second copy ended with %d" % second.returncode
        wait_for("the other disc playing in the first copy",
                 lambda: pc("metadata", "xesam:album") == "Other Disc"
                 and pc("status") == "Playing", 20)
        wait_for("two tracks shown", lambda: text_of(readout) == "2", 10)
        wait_for("PLAYING shown", lambda: (text_of(status) or "").startswith("PLAYING"), 10)
        assert proc.poll() is None, "the first copy ended"

        # A plain second start is refused as before.
        plain = subprocess.Popen([program, "--simulate", "1:00"], cwd=home, env=env)
        others.append(plain)

        def refusal():
            for copy in copies():
                for node in atspi.walk(copy):
                    try:
                        if node.getRole() == pyatspi.ROLE_ALERT and any(
                                "You cannot run two copies of Vantrak!" in (text_of(n) or "")
                                for n in atspi.walk(node)):
                            return node
                    except Exception:
                        continue
            return None

        alert = wait_for("the two-copies message", refusal, 20)
        press(wait_for("its OK", lambda: by_role_and_name(alert, pyatspi.ROLE_PUSH_BUTTON, "OK")
                       or by_role_and_name(alert, pyatspi.ROLE_PUSH_BUTTON, "&OK")))
        code = plain.wait(timeout=20)
        assert code != 0, "the refused copy ended with 0"
        assert proc.poll() is None, "the first copy ended"
        assert pc("metadata", "xesam:album") == "Other Disc"
        print("handover: the file went to the running copy; a plain second start was refused")
        return 0
    finally:
        for p in others + [proc]:
            if p.poll() is None:
                p.kill()
                p.wait()


if __name__ == "__main__":
    sys.exit(main())
