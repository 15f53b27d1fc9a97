"""Small helpers for driving Vantrak over the accessibility bus (AT-SPI)."""

import os
import subprocess
import time

import pyatspi


class Timeout(AssertionError):
    pass


# A slower build of the program (the sanitizer build) or a loaded machine gets more time: the
# waits still end as soon as their condition holds.
PATIENCE = float(os.environ.get("VANTRAK_TEST_PATIENCE", "1"))


def wait_for(what, condition, seconds=15.0, step=0.05):
    """Polls condition() until it returns something truthy; fails after `seconds` (times the
    run's patience)."""
    deadline = time.monotonic() + seconds * PATIENCE
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Timeout("timed out waiting for " + what)
        time.sleep(step)


def application(name, pid=None):
    """The application of that name on the bus; with `pid`, only that process's. A copy an
    earlier test started may still be taking its leave there."""
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.name != name:
            continue
        try:
            if pid is not None and app.get_process_id() != pid:
                continue
        except Exception:  # gone while we looked
            continue
        return app
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def alert(app, containing=""):
    """A message box of `app` with a line that contains `containing`, or None. A box that goes
    away while we look (the one before it, just answered) is passed over."""
    for i in range(app.childCount):
        try:
            node = app.getChildAtIndex(i)
            if node is None or node.getRole() != pyatspi.ROLE_ALERT:
                continue
            if any(containing in (text_of(part) or "") for part in walk(node)):
                return node
        except Exception:
            continue
    return None


def by_description(root, description):
    """The first accessible whose description is `description` (our controls' names)."""
    for node in walk(root):
        try:
            if node.description == description:
                return node
        except Exception:
            continue
    return None


def by_role_and_name(root, role, name):
    for node in walk(root):
        try:
            if node.getRole() == role and node.name == name:
                return node
        except Exception:
            continue
    return None


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click", "Click"):
            action.doAction(i)
            return
    action.doAction(0)


def text_of(node):
    try:
        return node.name
    except Exception:
        return None


def screenshot(path):
    subprocess.run(["import", "-window", "root", path], check=False,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return os.path.exists(path)
