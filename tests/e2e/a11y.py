#!/usr/bin/python3
"""A whole two-player Numbers Game played through the accessibility bus.

Run under an X server (xvfb-run). Starts its own D-Bus session bus and the
AT-SPI bus and registry, switches accessibility on as a screen reader does,
and starts the built program in a copy of its folder with saved options for
an addition game between two people. Then, like a screen reader user with a
pointer, it reads everything from the accessibility tree only: the question's
operands, the cells of the grid whose turn it is, the Begin button. It clicks
the cell holding the answer at the extents the tree reports and checks that
the uncovered symbol is named in the tree, that no covered cell's symbol is
named there, and that the game ends in a win shown in the tree: the winner's
name marked as the winner and exactly five named symbols of one kind left on
that grid. Windows that open after the win are left alone; the program is
ended there.

Exit code 77 (skipped) only when no D-Bus session bus can be started.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from Xlib import X, display
from Xlib.ext import xtest

SKIP = 77
MAIN_TITLE = "Quillomath: The Numbers Game"
SYMBOLS = {"apple", "star", "fish", "frog"}
TIMEOUT = 40.0
NAMES = ("Ann", "Bob")


def fail(msg):
    print("FAIL:", msg, flush=True)
    sys.exit(1)


def start_session_bus(work):
    """A private session bus; returns (process, address) or skips."""
    daemon = shutil.which("dbus-daemon")
    if daemon is None:
        print("SKIP: no D-Bus session bus can be started here (dbus-daemon is not installed)")
        sys.exit(SKIP)
    try:
        proc = subprocess.Popen([daemon, "--session", "--nofork", "--print-address=1",
                                 "--address=unix:dir=" + work],
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        address = proc.stdout.readline().strip()
    except OSError as e:
        print(f"SKIP: no D-Bus session bus can be started here ({e})")
        sys.exit(SKIP)
    if not address:
        err = proc.stderr.read().strip() if proc.poll() is not None else "no address printed"
        print(f"SKIP: no D-Bus session bus can be started here ({err})")
        sys.exit(SKIP)
    return proc, address


def call(args, env, what):
    r = subprocess.run(args, env=env, capture_output=True, text=True, timeout=20)
    if r.returncode != 0:
        fail(f"{what}: {r.stderr.strip() or r.stdout.strip()}")
    return r.stdout


class ProcessGroup(subprocess.Popen):
    """A process started in a group of its own; a signal goes to the whole
    group, so the accessibility bus the launcher starts ends with it."""

    def __init__(self, *args, **kwargs):
        super().__init__(*args, start_new_session=True, **kwargs)

    def send_signal(self, sig):
        try:
            os.killpg(self.pid, sig)
        except ProcessLookupError:
            pass


def start_accessibility(env):
    """The AT-SPI bus and its registry, with accessibility switched on."""
    launcher = next((p for p in ("/usr/libexec/at-spi-bus-launcher",
                                 "/usr/lib/at-spi2-core/at-spi-bus-launcher")
                     if os.path.exists(p)), None)
    if launcher is None:
        fail("at-spi-bus-launcher is not installed (at-spi2-core)")
    proc = ProcessGroup([launcher, "--launch-immediately"], env=env,
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    end = time.monotonic() + TIMEOUT
    while True:
        r = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                            "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                           env=env, capture_output=True, text=True)
        if r.returncode == 0:
            break
        if time.monotonic() > end or proc.poll() is not None:
            fail(f"the accessibility bus did not start: {r.stderr.strip()}")
        time.sleep(0.1)
    # What a screen reader does when it starts: toolkits then publish their trees.
    call(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
          "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
          "string:IsEnabled", "variant:boolean:true"], env, "switching accessibility on")
    return proc


class Node:
    """What the test reads of one accessible object."""

    def __init__(self, acc, pyatspi):
        self.acc = acc
        self.role = acc.getRoleName()
        self.name = acc.name or ""
        # Cells are told apart by their description; nothing else needs it.
        self.description = (acc.description or "") if self.role == "label" else ""
        st = acc.getState()
        self.showing = st.contains(pyatspi.STATE_SHOWING)
        self.enabled = st.contains(pyatspi.STATE_ENABLED)
        if self.showing:
            e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            self.box = (e.x, e.y, e.width, e.height)
        else:
            self.box = None

    def centre(self):
        x, y, w, h = self.box
        return x + w // 2, y + h // 2


class Tree:
    def __init__(self, pyatspi, pid):
        self.pyatspi = pyatspi
        self.pid = pid

    def app(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            a = desktop.getChildAtIndex(i)
            try:
                if a is not None and a.get_process_id() == self.pid:
                    return a
            except Exception:
                continue
        return None

    def main_window(self):
        app = self.app()
        if app is None:
            return None
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None and w.name == MAIN_TITLE:
                return w
        return None

    def nodes(self, root):
        out = []

        def walk(acc):
            out.append(Node(acc, self.pyatspi))
            for i in range(acc.childCount):
                c = acc.getChildAtIndex(i)
                if c is not None:
                    walk(c)

        walk(root)
        return out

    def snapshot(self):
        """Every node of the main window; retried while the tree changes under us."""
        for _ in range(20):
            try:
                w = self.main_window()
                if w is not None:
                    return self.nodes(w)
            except Exception:
                pass
            time.sleep(0.1)
        return None


class Board:
    """The main window as the tree shows it."""

    def __init__(self, nodes):
        self.nodes = nodes
        self.cells = [[], []]
        for n in nodes:
            if n.role == "label" and n.description.startswith("player "):
                self.cells[0 if n.description.startswith("player 1") else 1].append(n)
        self.symbols = [n for n in nodes if n.role == "image" and n.name in SYMBOLS]

    def button(self, name):
        return next((n for n in self.nodes if n.role == "push button" and n.name == name), None)

    def label(self, text):
        return next((n for n in self.nodes if n.role == "label" and n.name == text), None)

    # Left and right edges of each grid, read while all cells show.
    columns = None

    def grid_of(self, box):
        """Which grid a box lies on."""
        for g, (left, right) in enumerate(Board.columns):
            if left <= box[0] < right:
                return g
        return None

    def question_nodes(self):
        """The showing number labels and operator pictures of the question
        area, which lies between the grids' lowest row and the Begin button;
        None while it cannot be placed."""
        cell_boxes = [c.box for g in (0, 1) for c in self.cells[g] if c.box]
        begin = self.button("Begin")
        if not cell_boxes or begin is None or begin.box is None:
            return None
        top = max(b[1] + b[3] for b in cell_boxes)
        bottom = begin.box[1]
        return [n for n in self.nodes if n.showing and n.box is not None
                and top <= n.box[1] < bottom
                and (n.role == "label" and n.name.strip().isdigit()
                     or n.role == "image" and n.name in ("plus", "minus", "times", "divided by"))]

    def question(self):
        """(first, operator, second) read from the question area, or None:
        the operands are the number labels there and the operator is the
        picture named for it."""
        area = self.question_nodes()
        if area is None:
            return None
        numbers, ops = [], []
        for n in area:
            if n.role == "label":
                numbers.append((n.box[1], n.box[0], int(n.name)))
            else:
                ops.append(n.name)
        if len(numbers) != 2 or len(ops) != 1:
            return None
        numbers.sort()
        return numbers[0][2], ops[0], numbers[1][2]

    def addition_answer(self, last):
        """(question, grid, cells): an addition question, the one grid taking
        answers (not `last`, the grid that answered the question before) and
        its covered cells showing the answer; None while the window shows no
        such moment (a walk of the tree may mix the last turn with the next)."""
        q = self.question()
        if q is None or q[1] != "plus":
            return None
        live = [g for g in (0, 1)
                if any(c.showing and c.enabled and c.name for c in self.cells[g])]
        if len(live) != 1 or live[0] == last:
            return None
        answer = str(q[0] + q[2])
        cells = [c for c in self.cells[live[0]] if c.showing and c.enabled and c.name == answer]
        return (q, live[0], cells) if cells else None


class Pointer:
    def __init__(self):
        self.d = display.Display()

    def click(self, x, y):
        xtest.fake_input(self.d, X.MotionNotify, x=x, y=y)
        self.d.sync()
        xtest.fake_input(self.d, X.ButtonPress, 1)
        xtest.fake_input(self.d, X.ButtonRelease, 1)
        self.d.sync()


def wait(tree, pred, what, proc):
    end = time.monotonic() + TIMEOUT
    last = None
    while time.monotonic() < end:
        if proc.poll() is not None:
            fail(f"the program ended (code {proc.returncode}) while waiting for {what}")
        nodes = tree.snapshot()
        if nodes is not None:
            last = Board(nodes)
            got = pred(last)
            if got:
                return last, got
        time.sleep(0.1)
    fail(f"timed out waiting for {what}; last question read: "
         f"{last.question() if last else None}")


def check_nothing_told(board, uncovered):
    """A symbol is named only while it can be seen (or has been uncovered)."""
    for s in board.symbols:
        if not s.showing:
            fail(f"a hidden symbol is named {s.name!r} in the tree")
    named = [0, 0]
    for s in board.symbols:
        g = board.grid_of(s.box)
        if g is not None:
            named[g] += 1
    if named != [len(uncovered[0]), len(uncovered[1])]:
        fail(f"named symbols per grid {named}, uncovered {[len(u) for u in uncovered]}")


def play(tree, pointer, proc):
    board, _ = wait(tree, lambda b: b.button("Begin") and b.button("Begin").showing
                    and all(len(b.cells[g]) == 24 and all(c.showing for c in b.cells[g])
                            for g in (0, 1)),
                    "the main window with its Begin button and two grids of 24 cells", proc)
    Board.columns = [(min(c.box[0] for c in board.cells[g]),
                      max(c.box[0] + c.box[2] for c in board.cells[g])) for g in (0, 1)]
    check_nothing_told(board, ([], []))
    pointer.click(*board.button("Begin").centre())

    uncovered = ([], [])   # symbol names per grid
    last = None
    for turn_no in range(200):
        # Two people take turns, so the next question goes to the other grid;
        # until it is posed the last one stays on the screen. A snapshot read
        # while the window changes may mix two moments: wait for one in which
        # the question's answer is on the answering grid.
        def ready(b):
            return b.addition_answer(last)

        board, (q, g, cells) = wait(tree, ready, "an addition question whose answer is on the "
                                    "answering player's grid", proc)
        first, op, second = q
        answer = first + second
        cell = cells[0]
        box = cell.box
        pointer.click(*cell.centre())

        def uncovered_here(b):
            return next((s for s in b.symbols if s.showing and s.box == box), None)

        board, sym = wait(tree, uncovered_here, f"the symbol under the cell {answer} to be named",
                          proc)
        uncovered[g].append(sym.name)
        last = g
        five = next((k for k in SYMBOLS if uncovered[g].count(k) == 5), None)
        if five is None:
            check_nothing_told(board, uncovered)
            continue

        # The win: the winner's name is marked, and the five symbols stay named
        # (they blink, so whether they show at a given moment varies).
        winner = NAMES[g]

        def won(b):
            lab = b.label(winner)
            if lab is None or lab.description != "winner":
                return None
            if any(c.showing for c in b.cells[g]):
                return None
            shown = [s.name for s in b.symbols if s.showing and b.grid_of(s.box) == g]
            return shown if len(shown) == 5 else None

        board, shown = wait(tree, won, f"{winner} shown as the winner with five symbols", proc)
        if set(shown) != {five}:
            fail(f"the winning grid shows {shown}, not five of {five}")
        named = sorted(s.name for s in board.symbols)
        return turn_no + 1, winner, five, uncovered, named
    fail("no winner after 200 questions")


def run(built, game_opt, numopt, play, extra_env=None, log=None):
    """Starts the program in a copy of its folder with these option files,
    under a private session bus with accessibility on, and calls
    play(tree, process); everything started is ended afterwards."""
    work = tempfile.mkdtemp(prefix="qm-a11y-")
    bus, address = start_session_bus(work)
    # Its own per-user folders: the games' progress record stays out of the real home.
    env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=address,
               XDG_DATA_HOME=os.path.join(work, "data"), XDG_CONFIG_HOME=os.path.join(work, "config"))
    for var in ("QT_QPA_PLATFORM", "QT_ACCESSIBILITY", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON",
                "NO_AT_BRIDGE"):
        env.pop(var, None)
    procs = [bus]
    prog = None
    try:
        procs.append(start_accessibility(env))
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        import pyatspi  # reads the session bus address when imported

        folder = os.path.join(work, "quillomath")
        shutil.copytree(built, folder, ignore=shutil.ignore_patterns("*.dat", "*.opt", "*.hsc"))
        with open(os.path.join(folder, "numgame.opt"), "wb") as f:
            f.write(game_opt)
        with open(os.path.join(folder, "numopt.dat"), "wb") as f:
            f.write(numopt)
        runtime = os.path.join(work, "run")
        os.mkdir(runtime, 0o700)
        out = open(log, "wb") if log else subprocess.DEVNULL
        prog = subprocess.Popen([os.path.join(folder, "quillomath")], cwd="/",
                                env=dict(env, XDG_RUNTIME_DIR=runtime, SDL_AUDIODRIVER="dummy",
                                         **(extra_env or {})),
                                stdout=out, stderr=subprocess.STDOUT if log else out)
        return play(Tree(pyatspi, prog.pid), prog)
    finally:
        for p in ([prog] if prog else []) + procs[::-1]:
            if p.poll() is None:
                p.send_signal(signal.SIGKILL)
                p.wait()
        shutil.rmtree(work, ignore_errors=True)


def main():
    # Addition up to 10, two people, no answer timer, sound off.
    questions, winner, kind, uncovered, named = run(
        sys.argv[1], b'2\r\n1\r\n10\r\n2\r\n"Ann"\r\n"Bob"\r\n0\r\n1\r\n1\r\n0\r\n',
        b'1\r\n1\r\n""\r\n0\r\n', lambda tree, prog: play(tree, Pointer(), prog))
    print(f"{winner} won with five of {kind} after {questions} questions; uncovered "
          f"{len(uncovered[0])} + {len(uncovered[1])} cells; named at the win: {named}")
    print("PASS")


if __name__ == "__main__":
    main()
