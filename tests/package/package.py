#!/usr/bin/python3
"""The Debian package, installed and run as a family would (under xvfb-run).

    package.py SOURCE_DIR BUILD_DIR

Builds the package with scripts/package.sh, checks it with Debian's checker
(lintian: no error or warning), its dependencies and contents, unpacks it with
dpkg-deb -x into a temporary root, and starts the program from there with an
empty home. The unpacked program folder is left writable to the user, as an
install into ~/.local is: being installed, the program must still keep the
options in the per-user data folder. Runs the program three times: a first
run (no options: the main window, then the skill dialog), a run with a saved
game (closed with Yes: the options are written), and a returning run that
reads them back.
"""
import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from e2e import MAIN_TITLE, Screen, fail, wait_exit  # noqa: E402

APP_ID = "org.quillomath.quillomath"
NOBODY = 65534
GAME = b'2\r\n1\r\n20\r\n2\r\n"Ann"\r\n"Bob"\r\n0\r\n2\r\n0\r\n0\r\n'


def run(cmd, **kw):
    return subprocess.run(cmd, check=True, capture_output=True, text=True, **kw).stdout


def check_package(source, build):
    deb = run([os.path.join(source, "scripts", "package.sh"), build], cwd=source).strip().splitlines()[-1]
    if not deb.endswith(".deb") or not os.path.isfile(deb):
        fail(f"package.sh made no package: {deb!r}")
    depends = run(["dpkg-deb", "-f", deb, "Depends"])
    for need in ("libqt6widgets6", "libqt6svg6", "libqt6printsupport6", "libsdl2", "qt6-qpa-plugins",
                 "fonts-liberation2"):
        if need not in depends:
            fail(f"the package does not depend on {need}: {depends}")
    recommends = run(["dpkg-deb", "-f", deb, "Recommends"])
    if "qt6-wayland" not in recommends:
        fail(f"the package does not recommend qt6-wayland: {recommends!r}")
    print(f"package: {os.path.getsize(deb) // 1024} KiB, installed "
          f"{run(['dpkg-deb', '-f', deb, 'Installed-Size']).strip()} KiB")
    lint = subprocess.run(["lintian", "--pedantic", "--display-info", "--tag-display-limit", "0", deb],
                          capture_output=True, text=True)
    print(lint.stdout, end="")
    tags = [line for line in lint.stdout.splitlines() if line.startswith(("E:", "W:"))]
    # Lintian warns about root itself; a test machine often runs as root.
    trouble = [line for line in lint.stderr.splitlines() if line.strip() and "root privileges" not in line]
    if tags or lint.returncode not in (0, 1) or trouble:
        fail(f"lintian: {tags or trouble}")
    return deb


def check_tree(root, build):
    usr = os.path.join(root, "usr")
    folder = os.path.join(usr, "lib", "quillomath")
    exe = os.path.join(usr, "bin", "quillomath")
    if os.path.realpath(exe) != os.path.join(folder, "quillomath"):
        fail(f"bin/quillomath does not lead to the program folder: {os.path.realpath(exe)}")
    built = {n for n in os.listdir(os.path.join(build, "quillomath")) if n.endswith((".wav", ".hyp"))}
    installed = set(os.listdir(folder))
    if not built or built - installed:
        fail(f"recordings or help files not installed: {sorted(built - installed)}")
    # The program loads its printing module from its own folder, by this entry.
    module = os.path.join(folder, "print", "libquillomath-print.so")
    try:
        ctypes.CDLL(module).quillomathPrinting
    except (OSError, AttributeError) as e:
        fail(f"the printing module is not installed or has no entry point: {e}")
    for binary in (os.path.join(folder, "quillomath"), module):
        sections = run(["readelf", "-S", "-W", binary])
        if ".symtab" in sections or ".comment" in sections:
            fail(f"not stripped: {binary}")
    if not os.path.isfile(os.path.join(folder, "installed")):
        fail("the installed program folder is not marked as installed")
    for f in (f"share/applications/{APP_ID}.desktop", f"share/metainfo/{APP_ID}.metainfo.xml",
              f"share/icons/hicolor/scalable/apps/{APP_ID}.svg", "share/man/man6/quillomath.6.gz",
              "share/doc/quillomath/copyright", "share/doc/quillomath/changelog.gz"):
        if not os.path.isfile(os.path.join(usr, f)):
            fail(f"not installed: /usr/{f}")
    run(["desktop-file-validate", os.path.join(usr, "share/applications", APP_ID + ".desktop")])
    appstream = subprocess.run(["appstreamcli", "validate", "--pedantic", "--no-net",
                                os.path.join(usr, "share/metainfo", APP_ID + ".metainfo.xml")],
                               capture_output=True, text=True)
    if appstream.returncode != 0 or any(line[:2] in ("E:", "W:", "I:", "P:")
                                        for line in appstream.stdout.splitlines()):
        fail(f"appstreamcli validate --pedantic: {appstream.stdout}")
    return exe, folder


def main():
    source, build = sys.argv[1], sys.argv[2]
    work = tempfile.mkdtemp(prefix="qm-package-")
    os.chmod(work, 0o755)
    try:
        deb = check_package(source, build)
        root = os.path.join(work, "root")
        run(["dpkg-deb", "-x", deb, root])
        exe, folder = check_tree(root, build)

        # The program folder is writable to the user who runs it, as in an
        # install into ~/.local. As root the program runs as nobody.
        home = os.path.join(work, "home")
        runtime = os.path.join(work, "run")
        for d in (home, runtime):
            os.mkdir(d, 0o700)
        prefix = []
        if os.geteuid() == 0:
            for d in (home, runtime):
                os.chown(d, NOBODY, NOBODY)
            for d, _, files in os.walk(folder):
                for n in files + [""]:
                    os.chown(os.path.join(d, n), NOBODY, NOBODY, follow_symlinks=False)
            prefix = ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups"]
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("XDG_", "QT_")) and k != "HOME"}
        env.update(HOME=home, XDG_RUNTIME_DIR=runtime, SDL_AUDIODRIVER="dummy")
        user = os.path.join(home, ".local", "share", "Quillomath")
        before = sorted(os.listdir(folder))

        def start():
            return subprocess.Popen(prefix + [exe], cwd="/", env=env,
                                    stdout=subprocess.PIPE, stderr=subprocess.STDOUT)

        scr = Screen()

        # First run: no options anywhere, so the skill dialog follows the main window.
        first = start()
        scr.wait_for(lambda n: n == MAIN_TITLE, "the main window (first run)", first)
        # The title window may still be closing; the dialog is a window new after it.
        title = {w.id for w, n in scr.windows() if n != MAIN_TITLE}
        end = time.monotonic() + 40
        while not any(n != MAIN_TITLE and w.id not in title for w, n in scr.windows()):
            if time.monotonic() > end or first.poll() is not None:
                fail(f"no skill dialog on the first run: {[n for _, n in scr.windows()]}")
            time.sleep(0.1)
        first.send_signal(signal.SIGTERM)
        wait_exit(first, "the first run")
        if not os.path.isdir(user):
            fail(f"no per-user data folder {user}")

        # A saved game, then closing with Yes writes both option files there.
        with open(os.path.join(user, "numgame.opt"), "wb") as f:
            f.write(GAME)
        if prefix:
            os.chown(os.path.join(user, "numgame.opt"), NOBODY, NOBODY)
        for what in ("the saved game", "the returning run"):
            proc = start()
            w = scr.wait_for(lambda n: n == MAIN_TITLE, f"the main window ({what})", proc)
            scr.close(w)
            question = scr.wait_for(lambda n: n == "Quillomath", f"the save question ({what})", proc)
            scr.key(question, "y")
            if wait_exit(proc, what) != 0:
                fail(f"{what} did not end cleanly")
            game = open(os.path.join(user, "numgame.opt"), "rb").read()
            if game != GAME:
                fail(f"numgame.opt under the home lost the game ({what}): {game!r}")
            if not os.path.isfile(os.path.join(user, "numopt.dat")):
                fail(f"numopt.dat not saved under the home ({what})")
        if sorted(os.listdir(folder)) != before:
            fail("the program wrote into its installed folder")
        print("PASS")
    finally:
        for d, dirs, _ in os.walk(work):
            for n in dirs:
                p = os.path.join(d, n)
                if not os.path.islink(p):
                    os.chmod(p, 0o755)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
