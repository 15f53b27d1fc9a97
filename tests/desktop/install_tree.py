#!/usr/bin/python3
"""The install tree: `cmake --install` into a fresh prefix puts every file in its standard place,
the entry and metainfo there validate, the icons have their sizes, the installed program runs,
and started the way the desktop entry starts it, it keeps its catalogue in $XDG_DATA_HOME/vantrak.

Usage: install_tree.py BUILD_DIR. The start through the entry is skipped without a display.
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
EXPECTED = [
    "bin/vantrak",
    "share/applications/vantrak.desktop",
    "share/icons/hicolor/scalable/apps/vantrak.svg",
    "share/metainfo/org.vantrak.Vantrak.metainfo.xml",
    "share/man/man1/vantrak.1",
    "share/doc/vantrak/help/TRAKVANs.html",
] + ["share/icons/hicolor/%dx%d/apps/vantrak.png" % (s, s) for s in ICON_SIZES]


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n", path + " is not a PNG"
    return struct.unpack(">II", head[16:24])


def run(*command, **kw):
    return subprocess.run(list(command), capture_output=True, text=True, timeout=60, **kw)


def desktop_start(prefix, failures):
    """Starts the installed program the way a launcher runs the installed entry's Exec line."""
    if not os.environ.get("DISPLAY"):
        print("no display: the start through the desktop entry is skipped")
        return
    try:
        from gi.repository import GLib
    except ImportError:
        print("no GLib for Python: the start through the desktop entry is skipped")
        return
    entry = GLib.KeyFile()
    entry.load_from_file(os.path.join(prefix, "share/applications/vantrak.desktop"), 0)
    ok, argv = GLib.shell_parse_argv(entry.get_string("Desktop Entry", "Exec"))
    argv = [a for a in argv if a not in ("%f", "%F", "%u", "%U")]
    home = tempfile.mkdtemp(prefix="vantrak-entry-")
    elsewhere = os.path.join(home, "launcher-cwd")
    os.makedirs(elsewhere)
    runtime = os.path.join(home, "runtime")
    os.makedirs(runtime, mode=0o700)
    env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime,
               XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_CACHE_HOME=os.path.join(home, "cache"),
               XDG_DATA_HOME=os.path.join(home, "data"),
               PATH=os.path.join(prefix, "bin") + os.pathsep + os.environ.get("PATH", ""),
               QT_QPA_PLATFORM="xcb")
    pictures = os.path.join(home, "cache", "vantrak", "pictures")
    proc = subprocess.Popen(argv, cwd=elsewhere, env=env)
    try:
        folder = os.path.join(home, "data", "vantrak")
        deadline = time.monotonic() + 30
        while not os.path.isdir(folder) and time.monotonic() < deadline and proc.poll() is None:
            time.sleep(0.05)
        if not os.path.isdir(folder):
            failures.append("started from the entry, no catalogue folder %s" % folder)
        if os.listdir(elsewhere):
            failures.append("started from the entry, files in the launcher's folder: %s"
                            % os.listdir(elsewhere))
        # The first start draws its pictures with the installed picture module and keeps them.
        # All of them, the demo disc's too once it is in: none added for a second.
        cue = os.path.join(home, "cache", "vantrak", "vantrak-demo.cue")
        while not os.path.exists(cue) and time.monotonic() < deadline and proc.poll() is None:
            time.sleep(0.05)
        count, steady = -1, 0
        while steady < 10 and time.monotonic() < deadline and proc.poll() is None:
            now = len(os.listdir(pictures)) if os.path.isdir(pictures) else 0
            steady = steady + 1 if now == count and now > 0 else 0
            count = now
            time.sleep(0.1)
        if not (os.path.isdir(pictures) and os.listdir(pictures)):
            failures.append("started from the entry, no pictures drawn into %s" % pictures)
    finally:
        proc.terminate()
        proc.wait(timeout=20)
    if os.path.isdir(pictures) and os.listdir(pictures):
        later_start_takes_kept_pictures(argv, elsewhere, env, pictures, failures)


def later_start_takes_kept_pictures(argv, cwd, env, pictures, failures):
    """A start after the first shows the pictures the first kept: it draws none, so it never
    loads Qt SVG, and leaves every kept file as it was."""
    def kept():
        return {name: os.stat(os.path.join(pictures, name)).st_ino for name in os.listdir(pictures)}

    before = kept()
    proc = subprocess.Popen(argv, cwd=cwd, env=env)
    try:
        deadline = time.monotonic() + 30
        shown = False
        while not shown and time.monotonic() < deadline and proc.poll() is None:
            found = run("xdotool", "search", "--onlyvisible", "--pid", str(proc.pid))
            shown = found.returncode == 0 and found.stdout.strip() != ""
            time.sleep(0.05)
        if not shown:
            failures.append("a later start showed no window")
            return
        # Its first paint has drawn every picture it shows; a while more, to be sure.
        settled = time.monotonic() + 2
        while time.monotonic() < settled and proc.poll() is None:
            with open("/proc/%d/maps" % proc.pid) as maps:
                if "libQt6Svg" in maps.read():
                    failures.append("a later start loaded Qt SVG to draw its pictures again")
                    return
            time.sleep(0.1)
        if kept() != before:
            failures.append("a later start wrote its pictures again")
    finally:
        proc.terminate()
        proc.wait(timeout=20)


def library_folder(build):
    """The library folder of the install, relative to the prefix, as the build was set up."""
    with open(os.path.join(build, "CMakeCache.txt")) as cache:
        for line in cache:
            if line.startswith("CMAKE_INSTALL_LIBDIR:"):
                return line.split("=", 1)[1].strip()
    return "lib"


def main():
    build = sys.argv[1]
    prefix = tempfile.mkdtemp(prefix="vantrak-prefix-")
    failures = []
    # The modules, which the installed program loads from there: sound at its first play, FLAC
    # at the first FLAC file saved, pictures to draw one its cache does not hold.
    modules = os.path.join(library_folder(build), "vantrak")
    EXPECTED.append(os.path.join(modules, "vantrak-audio.so"))
    EXPECTED.append(os.path.join(modules, "vantrak-flac.so"))
    EXPECTED.append(os.path.join(modules, "vantrak-svg.so"))
    try:
        done = run("cmake", "--install", build, "--prefix", prefix)
        if done.returncode != 0:
            print(done.stdout, done.stderr)
            return 1
        for name in EXPECTED:
            if not os.path.isfile(os.path.join(prefix, name)):
                failures.append("not installed: " + name)
        if failures:
            print("\n".join(failures))
            return 1
        for size in ICON_SIZES:
            path = os.path.join(prefix, "share/icons/hicolor/%dx%d/apps/vantrak.png" % (size, size))
            if png_size(path) != (size, size):
                failures.append("%s is %dx%d" % ((path,) + png_size(path)))

        checks = [
            ("desktop-file-validate", os.path.join(prefix, "share/applications/vantrak.desktop")),
            ("appstreamcli", "validate", "--no-net",
             os.path.join(prefix, "share/metainfo/org.vantrak.Vantrak.metainfo.xml")),
        ]
        if shutil.which("man"):
            checks.append(("man", "--warnings", "-l", os.path.join(prefix, "share/man/man1/vantrak.1")))
        for check in checks:
            done = run(*check)
            if done.returncode != 0 or (check[0] == "man" and done.stderr.strip()):
                failures.append("%s: %s%s" % (check[0], done.stdout, done.stderr))

        # The installed FLAC module needs nothing of the program (the system's loader finds all
        # it needs: libFLAC) and is Vantrak's. Checked without running its code, which in a
        # sanitized build wants the sanitizer's run-time loaded first.
        flac = os.path.join(prefix, modules, "vantrak-flac.so")
        linked = run("ldd", "-r", flac)
        if linked.returncode != 0 or "not found" in linked.stdout + linked.stderr \
                or "undefined symbol" in linked.stdout + linked.stderr:
            failures.append("the installed vantrak-flac.so does not load on its own: %s%s"
                            % (linked.stdout, linked.stderr))
        symbols = run("readelf", "--dyn-syms", "--wide", flac).stdout.split("\n")
        if not any(line.split()[-1:] == ["vantrak_make_flac_writer"] and " UND " not in line
                   for line in symbols):
            failures.append("the installed vantrak-flac.so has no vantrak_make_flac_writer")

        program = os.path.join(prefix, "bin/vantrak")
        version = run(program, "--version")
        if version.returncode != 0 or version.stdout != "Vantrak 2.0\n":
            failures.append("installed --version: %r %r" % (version.returncode, version.stdout))
        helped = run(program, "--help")
        if "--catalogue-dir" not in helped.stdout:
            failures.append("--help does not tell of --catalogue-dir")

        desktop_start(prefix, failures)
    finally:
        shutil.rmtree(prefix, ignore_errors=True)
    if failures:
        print("\n".join(failures))
        return 1
    print("install tree complete: %d files checked" % len(EXPECTED))
    return 0


if __name__ == "__main__":
    sys.exit(main())
