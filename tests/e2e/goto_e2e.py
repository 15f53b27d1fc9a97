#!/usr/bin/python3
"""End to end: Go To during a programme, an option chosen through its accessibility action, and
a controller that is a script.

Starts Vantrak on a simulated disc of 0:40 0:40 0:06 0:40, puts tracks 1 and 2 into the
specific programme with double clicks, plays it, and goes to track 3 with GoTo...: track 3 must
play on (PLAYING) into track 4. Then, in the random criteria dialog, toggles `Dups` as a screen
reader does and expects the count box to show. Last, with a shell-script controller running,
"Load and &Save" in the controller setup must refuse and start no second copy. Exits 77
(skipped) when there is no display or bus.
"""

import os
import subprocess
import sys
import time

import session  # beside this file



def main():
    if len(sys.argv) < 2:
        print("usage: goto_e2e.py VANTRAK")
        return 2
    program = sys.argv[1]
    reason = session.skip_reason()
    if reason:
        print(reason + ": skipped")
        return session.SKIP
    import atspi
    from atspi import application, by_description, by_role_and_name, press, text_of, wait_for
    import pyatspi

    home, env = session.private_home("vantrak-e2e-")
    # A controller that is a shell script, already running.
    mixer = os.path.join(home, "mixer.sh")
    with open(mixer, "w") as script:
        script.write("#!/bin/sh\nwhile :; do sleep 0.2; done\n")
    os.chmod(mixer, 0o755)
    controller = subprocess.Popen([mixer], cwd=home)

    def mixer_processes():
        pids = []
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open("/proc/%s/cmdline" % pid, "rb") as f:
                    if mixer.encode() in f.read().split(b"\0")[1:]:
                        pids.append(int(pid))
            except OSError:
                pass
        return pids

    def copies_of_mixer():
        # The shell forks for each sleep; until the fork runs sleep it has the script's command
        # line too. A copy is a mixer process whose parent is not one.
        pids = mixer_processes()

        def parent(pid):
            try:
                with open("/proc/%d/stat" % pid) as f:
                    return int(f.read().rsplit(")", 1)[1].split()[1])
            except (OSError, IndexError, ValueError):
                return None
        return sum(1 for pid in pids if parent(pid) not in pids)

    proc = subprocess.Popen([program, "--simulate", "0:40 0:40 0:06 0:40"], cwd=home, env=env)
    try:
        app = wait_for("Vantrak on the accessibility bus", lambda: application("Vantrak", proc.pid), 30)
        music = wait_for("the Music window", lambda: by_description(app, "Music"), 15)
        status = wait_for("the status readout", lambda: by_description(music, "Status"))
        current = by_description(music, "CurrentTrack")
        wait_for("four tracks", lambda: text_of(by_description(music, "ReadOut")) == "4")
        wait_for("a halted disc", lambda: text_of(status) in ("PAUSED", "STOPPED"))

        wid = subprocess.run(["xdotool", "search", "--sync", "--name", "^Vantrak 2.0$"],
                             capture_output=True, text=True, env=env).stdout.split()
        assert wid, "no Vantrak window"
        subprocess.run(["xdotool", "windowactivate", "--sync", wid[0]], env=env)

        # The selection area holds the lists; open it when it is closed.
        track_list = by_description(music, "TrackList")
        if track_list is None or not track_list.getState().contains(pyatspi.STATE_SHOWING):
            press(by_description(music, "DropDown"))
            track_list = wait_for("the track list", lambda: by_description(music, "TrackList"))
            wait_for("the track list shown",
                     lambda: track_list.getState().contains(pyatspi.STATE_SHOWING))
        selected = by_description(music, "Selected")

        def double_click(item):
            x, y, w, h = item.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            subprocess.run(["xdotool", "mousemove", "--sync", str(x + w // 2), str(y + h // 2),
                            "click", "--repeat", "2", "--delay", "80", "1"], env=env)

        for n in (1, 2):
            item = wait_for("track line %d" % n,
                            lambda: next((c for c in (track_list.getChildAtIndex(i)
                                                      for i in range(track_list.childCount))
                                          if c is not None and (c.name or "").startswith(
                                              "%d " % n)), None))
            double_click(item)
            wait_for("%d entries in Selected" % n, lambda: selected.childCount == n)

        press(by_description(music, "PlaySelected"))
        wait_for("PLAYING SPECIFIC", lambda: text_of(status) == "PLAYING SPECIFIC")
        time.sleep(2)

        # GoTo... opens Change Track; the press returns at once and the dialog shows.
        press(by_description(music, "GoToIt"))
        dialog = wait_for("Change Track", lambda: by_description(app, "ChgTrack"))
        where = wait_for("its Where box", lambda: by_description(dialog, "Where"))
        text = where.queryEditableText()
        text.setTextContents("3")
        press(by_description(dialog, "OK"))

        wait_for("track 3 playing", lambda: text_of(current) == "3"
                 and text_of(status) == "PLAYING", 5)
        time.sleep(1)
        assert text_of(status) == "PLAYING", "status %s after Go To" % text_of(status)
        # Track 3 is 6 s long: play goes on into track 4.
        wait_for("track 4 playing", lambda: text_of(current) == "4"
                 and text_of(status) == "PLAYING", 15)

        # The random criteria dialog: toggling Dups as a screen reader does shows the count.
        press(by_description(music, "Random"))
        random_button = wait_for("Completely Random", lambda: by_description(music,
                                                                             "CompletelyRandom"))
        wait_for("Completely Random shown",
                 lambda: random_button.getState().contains(pyatspi.STATE_SHOWING))
        press(random_button)
        rand = wait_for("Random Track Criteria", lambda: by_description(app, "Rand"))
        dups = wait_for("Dups", lambda: by_description(rand, "Dups"))
        count = by_description(rand, "MaxCnt")
        wait_for("the count hidden while Unique is chosen",
                 lambda: not count.getState().contains(pyatspi.STATE_SHOWING))
        action = dups.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        assert "Toggle" in names, "Dups offers %s" % names
        action.doAction(names.index("Toggle"))
        wait_for("Dups checked", lambda: dups.getState().contains(pyatspi.STATE_CHECKED), 5)
        wait_for("the count shown", lambda: count.getState().contains(pyatspi.STATE_SHOWING), 5)
        press(by_role_and_name(rand, pyatspi.ROLE_PUSH_BUTTON, "Cancel")
              or by_description(rand, "Cancel"))
        def rand_closed():
            # Looked up once: the dialog may go between two lookups.
            node = by_description(app, "Rand")
            return node is None or not node.getState().contains(pyatspi.STATE_SHOWING)
        wait_for("the dialog closed", rand_closed)

        # The controller setup (F3) with the script chosen: Load and Save refuses.
        wait_for("the script running", lambda: copies_of_mixer() == 1, 5)
        subprocess.run(["xdotool", "windowactivate", "--sync", wid[0]], env=env)
        subprocess.run(["xdotool", "key", "F3"], env=env)
        setup = wait_for("the controller setup", lambda: by_description(app, "CONTROL"))
        files = wait_for("its file list", lambda: by_description(setup, "Files"))
        entry = wait_for("mixer.sh in the list",
                         lambda: by_role_and_name(files, pyatspi.ROLE_LIST_ITEM, "mixer.sh"))
        x, y, w, h = entry.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", "--sync", str(x + w // 2), str(y + h // 2),
                        "click", "1"], env=env)
        app_name = by_description(setup, "AppName")
        wait_for("AppName names the script", lambda: text_of(app_name) == mixer
                 or (app_name.queryText().getText(0, -1) == mixer), 5)
        press(by_description(setup, "Save"))

        alert = wait_for("the refusal", lambda: atspi.alert(app), 10)
        from atspi import walk
        assert any("it cannot be running" in (node.name or "") for node in walk(alert)), \
            "another message: %s" % [node.name for node in walk(alert)]
        assert copies_of_mixer() == 1, "a second copy of the controller was started"
        press(wait_for("its OK button",
                       lambda: by_role_and_name(alert, pyatspi.ROLE_PUSH_BUTTON, "OK")
                       or by_role_and_name(alert, pyatspi.ROLE_PUSH_BUTTON, "&OK")))
        press(wait_for("Cancel", lambda: by_description(setup, "Cancel")))
        print("1 passed, 0 failed")
        return 0
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
        controller.kill()
        controller.wait()
        # A copy the program started by mistake lives in our own folder: end it too.
        for pid in mixer_processes():
            os.kill(pid, 9)


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    sys.exit(main())
