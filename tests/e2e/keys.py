#!/usr/bin/python3
"""The program played with the keyboard alone, read through the accessibility bus.

Run under an X server (xvfb-run). Like a child who cannot use a mouse, with a
screen reader: every press is a key (XTEST), and everything the test knows it
reads from the accessibility tree or hears (the sound log).

1. A whole two-player addition game to a win: Tab to Begin and Space, then for
   each question the answer typed as digits and Enter. One question is answered
   with the arrows and Space on the cell under the ring instead.
2. The win window closed with Space; the sum pairs bonus game played with the
   arrows and Space: the test remembers what each card said when turned (its
   text and colour), as a player would, and turns pairs that must match; a
   pair it heard as one must stay up, any other must be covered again. The
   Hall of Fame's name box is answered with a name and Enter, the Hall of
   Fame that follows (the name first) closed with Enter on its OK, and Exit
   reached by Tab from the cards and pressed with Space.
3. "Play again?" answered Yes; the clock from the keyboard ("Tell the Time"
   menu), the game option and Begin from Tab and Space, then the face changed
   with Space and OK given with Enter until a spoken time is answered right:
   heard as "r", and the points read above 0.

There is no window manager: where one would give the focus back to a window
under a modal one that closed, the test does.

Prints the key presses and seconds the Numbers Game took.
Exit code 77 (skipped) only when no D-Bus session bus can be started.
"""
import os
import re
import shutil
import sys
import tempfile
import time

from Xlib import X, XK, display
from Xlib.ext import xtest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import a11y  # noqa: E402
from a11y import Board, fail, run  # noqa: E402

TIMEOUT = 40.0
NAMES = ("Ann", "Bob")
CLOCK_TITLE = "Quillomath: Tell theTime"


class Keys:
    """Key presses through XTEST, counted."""

    def __init__(self):
        self.d = display.Display()
        self.count = 0

    def focus(self, title, proc):
        """Gives the window the X input focus, as a window manager does for
        the first window and for the window under a modal one that closed:
        without one nobody else does."""
        from e2e import Screen
        scr = Screen()
        w = scr.wait_for(lambda n: n == title, title, proc)
        w.set_input_focus(X.RevertToParent, X.CurrentTime)
        scr.d.sync()

    def press(self, *names):
        """One key, or a chord held in order and let go in reverse."""
        codes = [self.d.keysym_to_keycode(XK.string_to_keysym(n)) for n in names]
        for c in codes:
            xtest.fake_input(self.d, X.KeyPress, c)
        for c in reversed(codes):
            xtest.fake_input(self.d, X.KeyRelease, c)
        self.d.sync()
        self.count += 1
        # Let the program take each key before the next.
        time.sleep(0.03)

    def type(self, text):
        for ch in text:
            self.press({".": "period", "/": "slash"}.get(ch, ch))


def nodes_of(tree, title):
    """Every node of the window with this name (main window, dialogs)."""
    for _ in range(20):
        try:
            app = tree.app()
            if app is not None:
                for i in range(app.childCount):
                    w = app.getChildAtIndex(i)
                    if w is not None and w.name == title:
                        return tree.nodes(w)
        except Exception:
            pass
        time.sleep(0.05)
    return None


def window_names(tree):
    try:
        app = tree.app()
        return [app.getChildAtIndex(i).name for i in range(app.childCount)] if app else []
    except Exception:
        return []


def wait_for(pred, what, proc, timeout=TIMEOUT):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if proc.poll() is not None:
            fail(f"the program ended (code {proc.returncode}) while waiting for {what}")
        got = pred()
        if got:
            return got
        time.sleep(0.05)
    fail(f"timed out waiting for {what() if callable(what) else what}")


def focused(nodes):
    return next((n for n in nodes if n.focused), None)


class FNode(a11y.Node):
    def __init__(self, acc, pyatspi):
        super().__init__(acc, pyatspi)
        st = acc.getState()
        self.focused = st.contains(pyatspi.STATE_FOCUSED)
        self.checked = st.contains(pyatspi.STATE_CHECKED)
        self.description = acc.description or ""


def play_numbers(tree, keys, proc):
    """A whole game with the keys; returns (questions, winner grid)."""
    def main_nodes():
        return nodes_of(tree, a11y.MAIN_TITLE)

    def ready_board():
        ns = main_nodes()
        if not ns:
            return None
        b = Board(ns)
        begin = b.button("Begin")
        return b if begin and begin.showing and all(len(b.cells[g]) == 24 for g in (0, 1)) else None

    board = wait_for(ready_board, "the main window", proc)
    keys.focus(a11y.MAIN_TITLE, proc)
    time.sleep(0.5)
    Board.columns = [(min(c.box[0] for c in board.cells[g]),
                      max(c.box[0] + c.box[2] for c in board.cells[g])) for g in (0, 1)]
    # Tab until Begin has the focus, then Space.
    for _ in range(8):
        f = focused(main_nodes())
        if f is not None and f.role == "push button" and f.name == "Begin":
            break
        keys.press("Tab")
        time.sleep(0.1)
    else:
        fail("Tab never reached Begin")
    keys.press("space")

    last = None
    arrows_used = False
    why = [""]
    for question in range(1, 200):
        def ready():
            ns = main_nodes()
            if not ns:
                return None
            b = Board(ns)
            q = b.question()
            if q is None or q[1] != "plus":
                return None
            live = [g for g in (0, 1)
                    if any(c.showing and c.enabled and c.name for c in b.cells[g])]
            if len(live) != 1 or live[0] == last:
                return None
            answer = str(q[0] + q[2])
            if not any(c.showing and c.enabled and c.name == answer for c in b.cells[live[0]]):
                return None
            # The keyboard is on the answering grid: the ring's board has the focus.
            f = focused(ns)
            if f is None or f.description != f"player {live[0] + 1}'s grid":
                why[0] = f"focus on {f.role if f else None} {f.name if f else ''!r} " \
                    f"{f.description if f else ''!r}, grid {live[0] + 1} answers {answer}"
                return None
            return b, live[0], answer, f

        # A snapshot read while the window changes may mix two moments: the
        # question is taken once two reads agree.
        def steady():
            first = ready()
            if first is None:
                return None
            time.sleep(0.3)
            second = ready()
            return second if second and second[1:3] == first[1:3] else None

        def won():
            b = Board(main_nodes() or [])
            return next((("won", w) for w in (0, 1)
                         if (lambda lab: lab is not None and lab.description == "winner")(
                             b.label(NAMES[w]))), None)

        got = wait_for(lambda: won() or steady(),
                       lambda: f"question {question} on the answering grid ({why[0]})", proc)
        if got[0] == "won":
            return question - 1, got[1]
        board, g, answer, ring = got
        covered = sum(1 for c in board.cells[g] if c.showing)
        if not arrows_used and ring.name == answer:
            keys.press("space")
            arrows_used = True
        elif not arrows_used and question == 3:
            # Walk the ring over the grid with the arrows, row by row from
            # the top left, until it is on the answer.
            def on_answer():
                f = focused(main_nodes() or [])
                return f is not None and f.name == answer

            keys.press("Home")
            found = False
            for _ in range(7):
                for _ in range(7):
                    time.sleep(0.1)
                    if on_answer():
                        found = True
                        break
                    keys.press("Right")
                if found:
                    break
                keys.press("Down")
            if not found:
                fail("the arrows never reached the answer")
            keys.press("space")
            arrows_used = True
        else:
            keys.type(answer)
            # The typed box shows what was typed.
            wait_for(lambda: any(n.role == "label" and n.name == f"Typed answer: {answer}"
                                 and n.showing for n in (main_nodes() or [])),
                     "the typed answer shown", proc)
            keys.press("Return")

        def answered():
            ns = main_nodes()
            if not ns:
                return None
            b = Board(ns)
            left = sum(1 for c in b.cells[g] if c.showing)
            if left < covered:
                return b
            if any(c.showing and c.enabled and c.name for c in b.cells[1 - g]):
                time.sleep(0.5)
                again = Board(main_nodes() or [])
                if sum(1 for c in again.cells[g] if c.showing) < covered:
                    return again
                fail(f"the answer {answer} was not taken: the turn passed")
            lab = b.label(NAMES[g])
            return b if lab is not None and lab.description == "winner" else None

        board = wait_for(answered, f"the answer {answer} taken", proc)
        last = g
        lab = board.label(NAMES[g])
        if lab is not None and lab.description == "winner":
            return question, g
    fail("no winner after 200 questions")


COLOURS = ("blue", "green", "light blue", "red", "pink", "yellow", "white")


def card(name):
    """(is a sum, its number, its colour) of a turned card's spoken name,
    "3 + 4, red": the colour is half of a match, so it must be heard."""
    text, sep, colour = name.rpartition(", ")
    if not sep or colour not in COLOURS:
        fail(f"the card {name!r} does not say its colour")
    m = re.fullmatch(r"\s*(\d+)\s*([-+x/])\s*(\d+)\s*", text)
    if not m:
        return False, int(text.strip().rstrip("%")), colour
    a, op, b = int(m.group(1)), m.group(2), int(m.group(3))
    return True, {"+": a + b, "-": a - b, "x": a * b, "/": a // b if b else None}[op], colour


def play_pairs(tree, keys, proc):
    """The sum pairs game with the arrows and Space, remembering every face
    turned; returns the goes."""
    def nodes():
        return nodes_of(tree, "Matching Pairs") or []

    def ring():
        return next((n for n in nodes() if n.focused and n.role == "push button"), None)

    def goes_shown(ns):
        caption = next((n for n in ns if n.role == "label" and n.name == "Goes:"), None)
        if caption is None or caption.box is None:
            return None
        count = next((n for n in ns if n.role == "label" and n.name.isdigit() and n.box
                      and abs(n.box[1] - caption.box[1]) < 10 and n.box[0] > caption.box[0]),
                     None)
        return int(count.name) if count else None

    def exit_enabled(ns):
        return any(n.role == "push button" and n.name == "Exit" and n.enabled for n in ns)

    # The board keeps one accessible object, named for the card under the
    # ring: read it alone, fast enough to catch a wrong pair's second card in
    # the second it shows.
    board = wait_for(ring, "the pairs game with its cards focused", proc).acc

    def ring_name():
        try:
            return board.name or ""
        except Exception:
            return ""

    position = 0   # the ring starts on the first card

    def turn(card):
        nonlocal position
        while position // 4 != card // 4:
            keys.press("Down")
            position = (position + 4) % 16
        while position != card:
            keys.press("Right")
            position = position // 4 * 4 + (position + 1) % 4
        # The ring is on the covered card before Space turns it.
        wait_for(lambda: ring_name() == f"Covered card {card + 1}",
                 lambda: f"the ring on card {card + 1}; it is on {ring_name()!r}", proc)
        keys.press("space")

        def face():
            name = ring_name()
            return name if name and not name.startswith("Covered") else None

        return wait_for(face, f"card {card + 1} turned", proc)

    known = {}     # card -> what it said when turned
    done = set()

    def pair(a, b):
        """Whether the two cards, by what they said, are a pair."""
        return (a != b and a not in done and b not in done
                and card(known[a])[0] != card(known[b])[0]
                and card(known[a])[1:] == card(known[b])[1:])

    goes = 0
    while len(done) < 16:
        both = next(((a, b) for a in known for b in known if a < b and pair(a, b)), None)
        if both is None:
            first = next(c for c in range(16) if c not in known)
            known[first] = turn(first)
            second = next((c for c in known if pair(c, first)), None)
            if second is None:
                second = next(c for c in range(16) if c not in known)
                known[second] = turn(second)
            else:
                turn(second)
        else:
            first, second = both
            turn(first)
            turn(second)
        goes += 1

        def judged():
            ns = nodes()
            covers = [n for n in ns if n.role == "push button" and n.showing
                      and n.name.startswith("Covered card")]
            return ns if goes_shown(ns) == goes and (exit_enabled(ns) or not covers) else None

        ns = wait_for(judged, f"go {goes} judged", proc)
        covers = {n.name for n in ns if n.role == "push button" and n.showing}
        stayed = f"Covered card {first + 1}" not in covers and \
            f"Covered card {second + 1}" not in covers
        # What the cards said is all a player needs to know a pair.
        if stayed != pair(first, second):
            fail(f"{known[first]!r} and {known[second]!r} "
                 f"{'stayed up' if stayed else 'were covered again'}")
        if stayed:
            done.update((first, second))
        if goes > 40:
            fail(f"no end after {goes} goes; known {known}")
    return goes


def finish_pairs(tree, keys, proc):
    """The Hall of Fame's name box, the Hall of Fame with the name in it
    closed from its OK, then Exit: Tab from the cards and Space."""
    wait_for(lambda: "High Score" in window_names(tree), "the Hall of Fame's name box", proc)
    time.sleep(0.3)
    keys.type("kim")
    keys.press("Return")

    def hall():
        ns = nodes_of(tree, "Hall of Fame") or []
        f = focused(ns)
        listed = any(n.name.split() == ["1.", "kim"] for n in ns)
        return (f, ns) if listed and f is not None and f.role == "push button" else None

    ok, ns = wait_for(hall, lambda: f"the Hall of Fame listing kim first, its OK focused; "
                      f"windows {window_names(tree)}", proc)
    if ok.name != "OK":
        fail(f"the Hall of Fame opens with the focus on {ok.name!r}, not OK")
    keys.press("Return")
    wait_for(lambda: "Hall of Fame" not in window_names(tree), "the Hall of Fame closed", proc)

    def pairs_focus():
        return focused(nodes_of(tree, "Matching Pairs") or [])

    # Back in the game the focus is on the cards again, and Tab goes to Exit.
    keys.focus("Matching Pairs", proc)
    wait_for(lambda: (lambda f: f is not None and f.role == "push button"
                      and f.name != "Exit")(pairs_focus()),
             lambda: f"the focus back on the cards, not on {pairs_focus() and pairs_focus().name!r}",
             proc)
    for _ in range(3):
        f = pairs_focus()
        if f is not None and f.name == "Exit" and f.enabled:
            break
        keys.press("Tab")
        time.sleep(0.2)
    else:
        f = pairs_focus()
        fail(f"Tab did not reach Exit; the focus is on {f.role if f else None} "
             f"{f.name if f else ''!r}")
    keys.press("space")
    wait_for(lambda: "Matching Pairs" not in window_names(tree), "the pairs game closed", proc)


def played(path):
    with open(path, "rb") as f:
        text = f.read().decode("latin-1")
    return re.findall(r'quillomath\.sound: play "([^"]*)"', text)


def play_clock(tree, keys, proc, log):
    """The clock from the menu, the game from Tab and Space, and an answer:
    Space changes the face, Enter gives OK, until a spoken time is answered
    right. Returns (the phrases heard, tries)."""
    def main_focused():
        ns = nodes_of(tree, a11y.MAIN_TITLE) or []
        return any(n.role == "push button" and n.name == "Begin" and n.showing for n in ns)

    wait_for(main_focused, "the main window again", proc)
    keys.focus(a11y.MAIN_TITLE, proc)
    time.sleep(0.3)
    # "&Tell the Time", then "&Start clock module".
    keys.press("Alt_L", "t")
    time.sleep(0.5)
    keys.press("s")

    def clock_nodes():
        return nodes_of(tree, CLOCK_TITLE) or []

    wait_for(lambda: clock_nodes(), "the clock window", proc)

    def tab_to(pred, what):
        for _ in range(14):
            f = focused(clock_nodes())
            if f is not None and pred(f):
                return
            keys.press("Tab")
            time.sleep(0.15)
        fail(f"Tab did not reach {what}")

    tab_to(lambda f: f.role == "radio button" and f.name == "Game", "the game option")
    keys.press("space")
    wait_for(lambda: any(n.role == "radio button" and n.name == "Game" and n.checked
                         for n in clock_nodes()), "the game option chosen", proc)
    tab_to(lambda f: f.role == "push button" and f.name == "Begin", "Begin")
    before = len(played(log))
    keys.press("space")

    def spoken():
        p = played(log)[before:]
        phrases = [x for x in p if re.fullmatch(r"Number\d+|oclock|past|number2|quarter|half", x)]
        done = phrases and (phrases[-1] == "oclock" or re.fullmatch(r"Number\d+", phrases[-1])
                            and len(phrases) >= 2 and phrases[-2] in ("past", "number2"))
        return phrases if done else None

    heard = wait_for(spoken, "the spoken time", proc)

    def points():
        for n in clock_nodes():
            m = re.fullmatch(r"Points: (\d+)", n.name)
            if m and n.role == "label":
                return int(m.group(1))
        return None

    def face_focused():
        f = focused(clock_nodes())
        return f is not None and f.name == "clock face"

    wait_for(face_focused, "the face focused, not telling the time", proc)
    for tries in range(1, 40):
        keys.press("space")
        mark = len(played(log))
        keys.press("Return")
        # The answer is heard: "r" right, "sfx1" wrong. A second wrong try in
        # the same second is not counted and says nothing.
        end = time.monotonic() + 4
        result = None
        while result is None and time.monotonic() < end:
            result = next((x for x in played(log)[mark:] if x in ("r", "sfx1")), None)
            time.sleep(0.05)
        if result == "r":
            got = wait_for(lambda: (points() or 0) > 0 and (points(),), "the points", proc)[0]
            return heard, tries, got
        if result == "sfx1" and points() != 0:
            fail(f"a wrong answer from 0 points shows {points()} points")
        wait_for(face_focused, "the face focused again", proc)
    fail("no right answer in 40 tries")


def main():
    a11y.Node = FNode
    log = os.path.join(tempfile.mkdtemp(prefix="qm-keys-"), "log.txt")

    def play(tree, prog):
        keys = Keys()
        start = time.monotonic()
        questions, winner = play_numbers(tree, keys, prog)
        seconds = time.monotonic() - start
        print(f"Numbers Game: {NAMES[winner]} won after {questions} questions with "
              f"{keys.count} key presses in {seconds:.1f} s", flush=True)

        # The win window: its OK has the focus; the bonus game follows.
        wait_for(lambda: len(window_names(tree)) > 1, "the win window", prog, 60)
        # One Space on its OK; the bonus game opens a second later, and a
        # second Space would turn its first card.
        time.sleep(0.5)
        keys.press("space")
        wait_for(lambda: "Matching Pairs" in window_names(tree), "the sum pairs game", prog)
        goes = play_pairs(tree, keys, prog)
        print(f"Sum pairs: all 16 cards matched in {goes} goes", flush=True)
        finish_pairs(tree, keys, prog)

        wait_for(lambda: "Play again?" in window_names(tree), "Play again?", prog)
        keys.press("y")
        heard, tries, got = play_clock(tree, keys, prog, log)
        print(f"Clock: heard {heard}; answered right after {tries} tries of Space and Enter, "
              f"{got} points", flush=True)

    # Addition up to 10, two people, no answer timer; the sound log tells
    # what the clock says.
    try:
        run(sys.argv[1], b'2\r\n1\r\n10\r\n2\r\n"Ann"\r\n"Bob"\r\n0\r\n1\r\n1\r\n0\r\n',
            b'0\r\n1\r\n""\r\n0\r\n', play,
            {"QT_LOGGING_RULES": "quillomath.sound.debug=true"}, log)
    finally:
        shutil.rmtree(os.path.dirname(log), ignore_errors=True)
    print("PASS", flush=True)


if __name__ == "__main__":
    main()
