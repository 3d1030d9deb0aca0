"""Plays a whole game of Lexipeek by keyboard and checks, at the moment each thing happens,
what a screen reader is told: the notifications it reads out, the windows that open and the
controls that take the keyboard.  Run by screen_reader_test.sh inside a session bus of its own.

    screen_reader_driver.py GAME
"""
import faulthandler
import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

WAIT_SECONDS = 15
# A player who listens to one sentence before the next key: the game carries a sentence that
# cannot have been heard yet into the next one.
LISTEN_SECONDS = 0.4
SQUARE = re.compile(r"^Row (\d) column (\d) (blank|[A-Z])$")
NEXT_WORD = re.escape("For the next word, press Ctrl+A, type any five letters and press Enter, "
                      "or press Enter on a square, which peeks there too")
START = ("Easy Play. Word 1: 10 peeks left. The arrows move on the board, Enter peeks, "
         "Shift+Tab leads to the answer box, F2 reads the scores")


class Failure(Exception):
    pass


def text_of(source):
    """The text of a control that offers one, else None (asked outside the event's callback,
    which a call back into the program would hold up)."""
    try:
        text = source.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return None


class Listener:
    """What the screen reader hears, in order: ("said", text) for a notification that shows,
    ("focus", name, description) for a control that takes the keyboard, ("window", role,
    name, description) for a window activated."""

    def __init__(self):
        self.heard = []
        self.focused = {}  # for each focus heard, by its index, the control
        for kind in ("object:state-changed:showing", "object:state-changed:focused",
                     "window:activate"):
            pyatspi.Registry.registerEventListener(self._record, kind)

    def _record(self, event):
        try:
            source = event.source
            if event.type.startswith("window:activate"):
                self.heard.append(("window", source.getRoleName(), source.name,
                                   source.description))
            elif not event.detail1:
                return
            elif event.type.endswith("showing"):
                if source.getRole() == pyatspi.ROLE_NOTIFICATION:
                    # Its sentence is in the labels inside it, as Orca reads and brailles it.
                    self.heard.append(("said", source.name or " ".join(
                        child.name for child in source if child.getRole() == pyatspi.ROLE_LABEL)))
            elif event.type.endswith("focused"):
                self.focused[len(self.heard)] = source
                self.heard.append(("focus", source.name, source.description))
        except Exception:  # an object gone before it was read
            pass

    def mark(self):
        return len(self.heard)

    def wait_for(self, wanted, since, what):
        """The first thing heard from index since on that wanted accepts; fails after a wait."""
        deadline = time.monotonic() + WAIT_SECONDS
        context = GLib.MainContext.default()
        while True:
            while context.iteration(False):
                pass
            for index in range(since, len(self.heard)):
                if wanted(self.heard[index]):
                    return index, self.heard[index]
            if time.monotonic() > deadline:
                raise Failure("never heard %s; heard after it was awaited:\n  %s" % (
                    what, "\n  ".join(map(repr, self.heard[since:]))))
            time.sleep(0.01)

    def said(self, since, what="a notification"):
        return self.wait_for(lambda h: h[0] == "said", since, what)[1][1]


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "30"] + list(names), check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)


def expect(heard, wanted):
    if isinstance(wanted, re.Pattern):
        if not wanted.fullmatch(heard):
            raise Failure("heard %r, wanted %s" % (heard, wanted.pattern))
        return wanted.fullmatch(heard)
    if heard != wanted:
        raise Failure("heard %r, wanted %r" % (heard, wanted))
    return None


class Game:
    def __init__(self, listener, square):
        self.listen = listener
        self.square = square  # the focused square, 0 to 24
        self.heard_at = 0.0   # when the last sentence was heard
        self.heard_mark = 0   # and how much had been heard then

    def act(self, *keys):
        """Presses the keys, once the last sentence has been heard (unless the keyboard has
        moved since), and returns what the announcer said for them."""
        moved = any(h[0] == "focus" for h in self.listen.heard[self.heard_mark:])
        wait = self.heard_at + LISTEN_SECONDS - time.monotonic()
        if wait > 0 and not moved:
            time.sleep(wait)
        since = self.listen.mark()
        key(*keys)
        said = self.listen.said(since, "the outcome of " + " ".join(keys))
        self.heard()
        return said

    def heard(self):
        """The last sentence was heard now."""
        self.heard_at = time.monotonic()
        self.heard_mark = self.listen.mark()

    def go_to(self, target):
        """Walks the keyboard to a square with the arrows, one square a step."""
        while self.square != target:
            row, column = divmod(self.square, 5)
            to_row, to_column = divmod(target, 5)
            if row != to_row:
                arrow, self.square = ("Down", self.square + 5) if to_row > row else ("Up", self.square - 5)
            else:
                arrow, self.square = ("Right", self.square + 1) if to_column > column else ("Left", self.square - 1)
            since = self.listen.mark()
            key(arrow)
            wanted = "Row %d column %d " % (self.square // 5 + 1, self.square % 5 + 1)
            self.listen.wait_for(lambda h: h[0] == "focus" and h[1].startswith(wanted), since,
                                 "focus on " + wanted)

    def peek(self, target):
        self.go_to(target)
        return self.act("Return")

    def to_answer_box(self):
        """Tab round to the answer box; returns what it reads on focus."""
        for _ in range(8):
            since = self.listen.mark()
            key("Tab")
            _, heard = self.listen.wait_for(lambda h: h[0] == "focus", since, "a focus after Tab")
            if heard[1] == "Answer":
                return heard[2]
            match = SQUARE.match(heard[1])
            if match:
                self.square = (int(match.group(1)) - 1) * 5 + int(match.group(2)) - 1
        raise Failure("Tab never reached the answer box")


def peek_result(text, peeks_left):
    """The letter a plain peek uncovered, or None for a blank."""
    left = "%d peek%s left" % (peeks_left, "" if peeks_left == 1 else "s")
    match = expect(text, re.compile(r"(blank|[A-Z]), " + left))
    return None if match.group(1) == "blank" else match.group(1)


def find_word_by_peeks(game):
    """Easy Play lays a word in a row or a column, so it crosses the falling diagonal once:
    the diagonal gives one letter, one more peek tells row from column, and the rest of the
    line uncovers the word, whose fifth letter judges it right.  Returns the word and the
    peeks it took."""
    letters = {}
    line = None
    for i in range(5):
        letter = peek_result(game.peek(6 * i), 9 - i)
        if letter:
            letters[6 * i] = letter
            line = i
    if line is None:
        raise Failure("no letter on the diagonal")
    probe = line * 5 + (line + 1) % 5
    tries = 6
    probe_letter = peek_result(game.peek(probe), 10 - tries)
    in_row = probe_letter is not None
    squares = [line * 5 + c for c in range(5)] if in_row else [r * 5 + line for r in range(5)]
    if in_row:
        letters[probe] = probe_letter
    rest = [s for s in squares if s not in letters]
    for s in rest[:-1]:
        tries += 1
        letters[s] = peek_result(game.peek(s), 10 - tries)
        if letters[s] is None:
            raise Failure("square %d of the word's line is blank" % s)
    tries += 1
    last = game.peek(rest[-1])
    letters[rest[-1]] = last[0]
    word = "".join(letters[s] for s in squares)
    points = 100 + 50 * (10 - tries)
    expect(last, "%s. Right: %s, %d points. Press Enter for the next word, with a peek at this "
                 "square" % (last[0], word, points))
    return word, points


def main():
    # Every wait here ends within WAIT_SECONDS: a game that stops answering the bus shows
    # where the driver stood, before the test's time is up, rather than nothing.
    faulthandler.dump_traceback_later(200, exit=True)
    game_program = sys.argv[1]
    with open(os.environ["LEXIPEEK_DISPLAY_FILE"]) as f:
        display = f.read().strip()
    home_folder = tempfile.TemporaryDirectory(prefix="lexipeek-screen-reader-")
    home = home_folder.name
    env = dict(os.environ, DISPLAY=display, HOME=home, XDG_CONFIG_HOME=home + "/config",
               QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    env.pop("AT_SPI_BUS_ADDRESS", None)
    os.environ["DISPLAY"] = display  # for xdotool

    listener = Listener()
    process = subprocess.Popen([game_program], env=env)
    try:
        # The window opens with the keyboard on the middle square.
        listener.wait_for(lambda h: h[0] == "focus" and h[1].startswith("Row 3 column 3 "), 0,
                          "the middle square focused at start")
        # Once the window is active: the level, the first word and the keys.
        listener.wait_for(lambda h: h == ("said", START), 0, "the start-up sentence")
        game = Game(listener, 12)

        # Word 1, found by peeks and judged right by the last of them.
        word1, points1 = find_word_by_peeks(game)

        # Word 2: Enter on a square lays it out and peeks; a blank peeked twice says so; the
        # last peek offers the free look; one more is refused.
        # Steps of a row and a column down the board cross any one line at most twice, so
        # they meet a blank long before they could uncover a whole word.
        first = expect(game.act("Return"), re.compile(r"Word 2: (blank|[A-Z]), 9 peeks left"))
        used = 1
        blank = first.group(1) == "blank"
        while not blank:
            used += 1
            blank = peek_result(game.peek((game.square + 6) % 25), 10 - used) is None
        for _ in range(used, 9):
            used += 1
            expect(game.act("Return"), "blank, peeked before, %d peek%s left" % (
                10 - used, "" if used == 9 else "s"))
        expect(game.act("Return"), "blank, peeked before, no peeks left, the free look is offered")
        expect(game.act("Return"),
               "No peeks left. Shift+Tab reaches the free look, Shift+Tab twice the answer box")

        # A wrong guess tells the word and how to go on; Enter on its stars shows the hint.
        advice = game.to_answer_box()
        expect(advice, "Type the hidden word and press Enter. F2 reads the scores")
        expect(game.act("F2"), "This game: %s %d, score so far %d. High scores: none yet."
               % (word1, points1, points1))
        type_text("ZZZZZ")
        said = game.act("Return")
        word2 = expect(said, re.compile(r"Wrong: the word was ([A-Z]{5})\. " + NEXT_WORD)).group(1)
        expect(game.act("Return"), re.compile(r"All words are  5 letters\. " + NEXT_WORD))

        # Words 3 to 5 wrong, the way on taken as it is told: the game ends with a total that
        # earns a place, and the name dialog says so as it opens.
        for number in (3, 4, 5):
            key("ctrl+a")
            type_text("ABCDE")
            expect(game.act("Return"), "Word %d: 10 peeks left" % number)
            type_text("ZZZZZ")
            if number < 5:
                expect(game.act("Return"),
                       re.compile(r"Wrong: the word was [A-Z]{5}\. " + NEXT_WORD))
        since = listener.mark()
        key("Return")
        dialog_at, dialog = listener.wait_for(lambda h: h[0] == "window" and h[2] != "Lexipeek",
                                              since, "the name dialog")
        expect(dialog[1], "dialog")
        expect(dialog[2], "New high score")
        expect(dialog[3], re.compile(r"Wrong: [A-Z]{5}\. Game over: %d points, a place in the "
                                     r"high scores\. Type your name and press Enter" % points1))
        listener.wait_for(lambda h: h[0] == "focus" and h[1] == "Your name or initials",
                          dialog_at, "the name box")

        # The name entered: its place is said, the keyboard is back in the answer box, and
        # F2 reads the game and the table.  The dialog takes keys a moment after it comes up,
        # as a player types once the dialog has been heard.
        time.sleep(0.7)
        type_text("AB")
        since = listener.mark()
        key("Return")
        listener.wait_for(lambda h: h[0] == "window" and h[2] == "Lexipeek", since,
                          "the main window back")
        listener.wait_for(lambda h: h[0] == "focus" and h[1] == "Answer", since,
                          "the answer box focused again")
        listener.wait_for(lambda h: h == ("said", "AB entered in place 1. Press Enter to play again"), since,
                          "the place taken")
        game.heard()
        expect(game.act("F2"), re.compile(r"This game: %s %d, %s 0, [A-Z]{5} 0, [A-Z]{5} 0, "
                                          r"[A-Z]{5} 0, score %d\. High scores: AB %d\."
                                          % (word1, points1, word2, points1, points1)))

        # The About panel reads as a dialog; its labels' text is a locked line that takes the
        # keyboard, from its first word; Escape closes it.  The menu's letter goes where the
        # keyboard is when it arrives: not before the menu has opened.
        since = listener.mark()
        key("alt+h")
        listener.wait_for(lambda h: h[0] == "focus" and h[1] == "How to Play", since,
                          "the Help menu open")
        key("a")
        _, about = listener.wait_for(lambda h: h[0] == "window" and h[1] == "dialog", since,
                                     "the About panel")
        expect(about[2], "Lexipeek !")
        expect(about[3], "")
        index, text = listener.wait_for(lambda h: h[0] == "focus" and h[1] == "", since,
                                        "the About text focused")
        expect(text_of(listener.focused[index]), re.compile(r"Lexipeek, by Quorvane Software, Version 1\.0\. Lexipeek "
                                   r"\S+ is free software, .*without any warranty\..*"))
        expect(text[2], "")
        since = listener.mark()
        key("Escape")
        listener.wait_for(lambda h: h[0] == "window" and h[2] == "Lexipeek", since,
                          "the main window back after the About panel")
        print("PASSED: a whole game heard through the accessibility bus")
        return 0
    except Failure as failure:
        print("FAILED: %s" % failure)
        return 1
    finally:
        print("What the screen reader was told, in order:")
        for heard in listener.heard:
            if heard[0] != "focus" or not SQUARE.match(heard[1]):
                print("  " + " | ".join(heard))
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        home_folder.cleanup()


if __name__ == "__main__":
    sys.exit(main())
