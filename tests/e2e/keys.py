#!/usr/bin/python3
"""The program played with the keyboard alone, read through the accessibility bus.

Run under an X server (xvfb-run). Like a child who cannot use a mouse, with a
screen reader: every press is a key (XTEST), and everything the test knows it
reads from the accessibility tree or hears (the sound log).

1. A whole two-player addition game to a win: Tab to Begin and Space, then for
   each question the answer typed as digits and Enter. One question is answered
   with the arrows and Space on the cell under the ring instead; the fourth is
   typed with a leading 0 while the focus is on Pass, and Enter gives it.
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

No key is pressed on a timer: each waits until what it needs is read back
(the window or control shown, the focus on it, the last key's effect, a
sound in the log).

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

from Xlib import X, display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import a11y  # noqa: E402
from a11y import Board, fail, run  # noqa: E402
from e2e import chord  # noqa: E402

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
        chord(self.d, *names)
        self.count += 1

    def type(self, text, shows, what, proc):
        """Types text a key at a time; shows(typed so far) reads back that
        the program took each key before the next is pressed."""
        for i, ch in enumerate(text):
            self.press({".": "period", "/": "slash"}.get(ch, ch))
            wait_for(lambda: shows(text[:i + 1]), lambda: f"{text[:i + 1]!r} typed in {what}",
                     proc)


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


def which(f):
    """What tells one focused control from another."""
    return f and (f.role, f.name, f.description, f.box)


def tab_to(keys, nodes, pred, what, proc, limit):
    """Tab until the focus is on a control pred takes; after each Tab the
    focus is read back as moved on before the next decision."""
    for _ in range(limit):
        f = focused(nodes())
        if f is not None and pred(f):
            return f
        keys.press("Tab")
        wait_for(lambda: which(focused(nodes())) != which(f),
                 lambda: f"the focus to leave {which(f)} after Tab", proc)
    f = focused(nodes())
    fail(f"Tab did not reach {what}; the focus is on {which(f)}")


def window_focused(tree, keys, title, proc):
    """Gives the window the X input focus and waits until a control in it
    has the focus: keys pressed before would go nowhere."""
    keys.focus(title, proc)
    return wait_for(lambda: focused(nodes_of(tree, title) or []),
                    f"a control of {title!r} focused", proc)


class FNode(a11y.Node):
    def __init__(self, acc, pyatspi):
        super().__init__(acc, pyatspi)
        st = acc.getState()
        self.focused = st.contains(pyatspi.STATE_FOCUSED)
        self.checked = st.contains(pyatspi.STATE_CHECKED)
        self.description = acc.description or ""


def play_numbers(tree, keys, proc):
    """A whole game with the keys; returns (questions, winner grid, the
    question answered by the ring and Space, how)."""
    def main_nodes():
        return nodes_of(tree, a11y.MAIN_TITLE)

    def ready_board():
        ns = main_nodes()
        if not ns:
            return None
        b = Board(ns)
        begin = b.button("Begin")
        return b if begin and begin.showing and all(
            len(b.cells[g]) == 24 and all(c.showing for c in b.cells[g]) for g in (0, 1)) else None

    board = wait_for(ready_board, "the main window", proc)
    window_focused(tree, keys, a11y.MAIN_TITLE, proc)
    Board.columns = [(min(c.box[0] for c in board.cells[g]),
                      max(c.box[0] + c.box[2] for c in board.cells[g])) for g in (0, 1)]
    # Where each grid's cells stand, by pixel column and row: the arrows
    # move the ring along them.
    xs = [sorted({c.box[0] for c in board.cells[g]}) for g in (0, 1)]
    ys = [sorted({c.box[1] for c in board.cells[g]}) for g in (0, 1)]
    places = [{(xs[g].index(c.box[0]), ys[g].index(c.box[1])) for c in board.cells[g]}
              for g in (0, 1)]
    tab_to(keys, main_nodes, lambda f: f.role == "push button" and f.name == "Begin",
           "Begin", proc, 8)
    keys.press("space")

    showing = tree.pyatspi.STATE_SHOWING
    last = None
    arrows_used = None
    why = [""]
    for question in range(1, 200):
        def ready():
            ns = main_nodes()
            if not ns:
                return None
            b = Board(ns)
            # The typed answer box shows while the game takes an answer.
            typed = next((n for n in ns if n.role == "label" and n.showing
                          and n.name.startswith("Typed answer:")), None)
            found = b.addition_answer(last) if typed is not None else None
            if found is None:
                return None
            q, g, _ = found
            answer = str(q[0] + q[2])
            # The keyboard is on the answering grid: the ring's board has the focus.
            f = focused(ns)
            if f is None or f.description != f"player {g + 1}'s grid":
                why[0] = f"focus on {f.role if f else None} {f.name if f else ''!r} " \
                    f"{f.description if f else ''!r}, grid {g + 1} answers {answer}"
                return None
            # A walk of the tree while the window changes may mix two
            # moments: the new turn read with the last question. The
            # question's labels and the typed box read again after the walk
            # must say the same.
            try:
                if typed.acc.name != typed.name or not typed.acc.getState().contains(showing) \
                        or any(n.acc.name != n.name for n in b.question_nodes()):
                    why[0] = "the question changed while read"
                    return None
            except Exception:
                return None
            return b, g, answer, f

        def won():
            b = Board(main_nodes() or [])
            return next((("won", w) for w in (0, 1)
                         if (lambda lab: lab is not None and lab.description == "winner")(
                             b.label(NAMES[w]))), None)

        got = wait_for(lambda: won() or ready(),
                       lambda: f"question {question} on the answering grid ({why[0]})", proc)
        if got[0] == "won":
            return question - 1, got[1], arrows_used
        board, g, answer, ring = got
        covered = sum(1 for c in board.cells[g] if c.showing)
        if not arrows_used and ring.name == answer:
            keys.press("space")
            arrows_used = (question, "the ring already on it")
        elif not arrows_used and question == 3:
            walk_to_answer(keys, board, g, answer, xs[g], ys[g], places[g], main_nodes, proc)
            keys.press("space")
            arrows_used = (question, "the arrows")
        else:
            if question == 4:
                # Typed with the focus on Pass, and written another way: Enter
                # gives the answer, "07" is 7; the focus goes back to the board.
                tab_to(keys, main_nodes, lambda f: f.role == "push button" and f.name == "Pass",
                       "Pass", proc, 4)
                answer = "0" + answer
            # The typed box shows what was typed.
            keys.type(answer, lambda t: any(n.role == "label" and n.name == f"Typed answer: {t}"
                                            and n.showing for n in (main_nodes() or [])),
                      "the typed answer box", proc)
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
                # The turn passed; this grid's cells may have been read
                # before the answer was taken: read them again.
                if sum(1 for c in b.cells[g] if c.acc.getState().contains(showing)) < covered:
                    return b
                fail(f"the answer {answer} was not taken: the turn passed")
            lab = b.label(NAMES[g])
            return b if lab is not None and lab.description == "winner" else None

        board = wait_for(answered, f"the answer {answer} taken", proc)
        last = g
        lab = board.label(NAMES[g])
        if lab is not None and lab.description == "winner":
            return question, g, arrows_used
    fail("no winner after 200 questions")


def walk_to_answer(keys, board, g, answer, xs, ys, places, main_nodes, proc):
    """Walks the ring with the arrows from the top left (Home), along the top
    row to the answer's column, then down it, each move read back from the
    ring's name (a cell's number, or its symbol once uncovered)."""
    def name_at(place):
        return next((c.name for c in board.cells[g] if c.showing and c.box
                     and (c.box[0], c.box[1]) == (xs[place[0]], ys[place[1]])), None)

    def step(place, key):
        axis = 0 if key == "Right" else 1
        line = sorted(p for p in places if p[1 - axis] == place[1 - axis])
        line.sort(key=lambda p: p[axis])
        return line[(line.index(place) + 1) % len(line)]

    target = next((p for p in sorted(places, key=lambda p: (p[1], p[0]))
                   if name_at(p) == answer), None)
    if target is None:
        fail(f"no cell reads {answer} on grid {g + 1}")
    place = min(places, key=lambda p: (p[1], p[0]))
    key = "Home"
    for _ in range(len(places) + 1):
        keys.press(key)
        want = name_at(place)

        def there():
            f = focused(main_nodes() or [])
            return f is not None and (f.name == want if want else f.name in a11y.SYMBOLS)

        wait_for(there, lambda: f"the ring on {want or 'a symbol'} at {place} after {key}", proc)
        if want == answer:
            return
        key = "Right" if place[0] != target[0] else "Down"
        place = step(place, key)
    fail(f"the arrows never reached {answer} at {target}")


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
    def name_box():
        f = focused(nodes_of(tree, "High Score") or [])
        return f if f is not None and f.role == "text" else None

    box = wait_for(name_box, lambda: f"the Hall of Fame's name box focused; windows "
                   f"{window_names(tree)}", proc).acc

    def box_text():
        try:
            return box.queryText().getText(0, -1)
        except Exception:
            return None

    keys.type("kim", lambda t: box_text() == t, "the name box", proc)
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
    tab_to(keys, lambda: nodes_of(tree, "Matching Pairs") or [],
           lambda f: f.name == "Exit" and f.enabled, "Exit", proc, 3)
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
    window_focused(tree, keys, a11y.MAIN_TITLE, proc)
    # "&Tell the Time", then "&Start clock module" once its menu shows.
    keys.press("Alt_L", "t")
    wait_for(lambda: any(n.role == "menu item" and n.name == "Start clock module" and n.showing
                         for n in nodes_of(tree, a11y.MAIN_TITLE) or []),
             "the Tell the Time menu shown", proc)
    keys.press("s")

    def clock_nodes():
        return nodes_of(tree, CLOCK_TITLE) or []

    wait_for(lambda: clock_nodes(), "the clock window", proc)

    wait_for(lambda: focused(clock_nodes()), "a control of the clock window focused", proc)
    tab_to(keys, clock_nodes, lambda f: f.role == "radio button" and f.name == "Game",
           "the game option", proc, 14)
    keys.press("space")
    wait_for(lambda: any(n.role == "radio button" and n.name == "Game" and n.checked
                         for n in clock_nodes()), "the game option chosen", proc)
    tab_to(keys, clock_nodes, lambda f: f.role == "push button" and f.name == "Begin",
           "Begin", proc, 14)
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

    def heard_after(mark, sounds):
        return next((x for x in played(log)[mark:] if x in sounds), None)

    # The game takes answers once the face has the focus and its exit ("End
    # Game") is enabled again.
    wait_for(lambda: face_focused() and any(n.role == "push button" and n.name == "End Game"
                                            and n.enabled for n in clock_nodes()),
             lambda: f"the face focused and End Game enabled, the time told; focus on "
             f"{which(focused(clock_nodes()))}, buttons "
             f"{[(n.name, n.enabled) for n in clock_nodes() if n.role == 'push button']}", proc)
    # A try in the same second of the clock as Begin or the last wrong one
    # is not judged and says nothing: each Enter waits for a new second.
    judged_at = int(time.time())

    def ok_enabled():
        return any(n.role == "push button" and n.name == "OK" and n.enabled
                   for n in clock_nodes())

    for tries in range(1, 40):
        # Space changes the face, heard as a click ("2").
        mark = len(played(log))
        keys.press("space")
        wait_for(lambda: heard_after(mark, ("2",)), "the face changed by Space", proc)
        wait_for(lambda: int(time.time()) > judged_at, "the next second", proc)
        mark = len(played(log))
        keys.press("Return")
        # The answer is heard: "r" right, "sfx1" wrong.
        result = wait_for(lambda: heard_after(mark, ("r", "sfx1")),
                          lambda: f"OK judged; heard {played(log)[mark:]}", proc)
        judged_at = int(time.time())
        if result == "r":
            got = wait_for(lambda: (points() or 0) > 0 and (points(),), "the points", proc)[0]
            return heard, tries, got
        if points() != 0:
            fail(f"a wrong answer from 0 points shows {points()} points")
        # OK is off while a wrong answer is judged, and keys with it.
        wait_for(lambda: face_focused() and ok_enabled(), "the face focused and OK back", proc)
    fail("no right answer in 40 tries")


def main():
    a11y.Node = FNode
    log = os.path.join(tempfile.mkdtemp(prefix="qm-keys-"), "log.txt")

    def play(tree, prog):
        keys = Keys()
        start = time.monotonic()
        questions, winner, ring = play_numbers(tree, keys, prog)
        seconds = time.monotonic() - start
        print(f"Numbers Game: {NAMES[winner]} won after {questions} questions with "
              f"{keys.count} key presses in {seconds:.1f} s; question {ring[0]} answered "
              f"with Space on the cell, by {ring[1]}", flush=True)

        # The win window: one Space on its OK once OK has the focus; the
        # bonus game opens a second later, and a second Space would turn its
        # first card.
        def win_ok():
            for title in window_names(tree):
                if title != a11y.MAIN_TITLE:
                    f = focused(nodes_of(tree, title) or [])
                    if f is not None and f.role == "push button" and f.name == "OK":
                        return f
            return None

        wait_for(win_ok, lambda: f"the win window with its OK focused; windows "
                 f"{window_names(tree)}", prog, 60)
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
