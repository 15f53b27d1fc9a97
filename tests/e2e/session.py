"""What every end-to-end test of the real program needs: to know whether it can run here,
and a private home for the program on the shared display and session bus."""

import os
import tempfile

SKIP = 77


def skip_reason():
    """Why the test cannot run here, or None."""
    if not os.environ.get("DISPLAY") or not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        return "no X display or session bus"
    try:
        import atspi  # noqa: F401  (our helpers, beside this file)
    except ImportError as error:
        return "pyatspi is missing (%s)" % error
    return None


def program_environment(home, **extra):
    """The program's environment with `home` as its home: its settings and cache there, the X
    platform and the accessibility bridge on, and `extra` on top."""
    env = dict(os.environ)
    env.update({
        "HOME": home,
        "XDG_CONFIG_HOME": os.path.join(home, "config"),
        "XDG_CACHE_HOME": os.path.join(home, "cache"),
        "QT_QPA_PLATFORM": "xcb",
        "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        "QT_ACCESSIBILITY": "1",
    })
    env.update(extra)
    return env


def private_home(prefix, **extra):
    """A new home folder and the program's environment in it."""
    home = tempfile.mkdtemp(prefix=prefix)
    return home, program_environment(home, **extra)
