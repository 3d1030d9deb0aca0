"""Plays a whole game of Lexipeek by braille alone: Orca writes to a 40-cell braille display
(BRLTTY's X11 one, on an Xvfb of its own) through BrlAPI, and the player acts on nothing but
what the display shows, read from the VISIBLE lines of Orca's debug log.  Run by
screen_reader_test.sh inside a session bus of its own.

    braille_driver.py GAME             plays a game and checks that, at each moment, its
                                       outcome is in the 40 cells the display shows
    braille_driver.py GAME --measure   prints, for each kind of moment, what the display
                                       shows, the cells its whole line needs, and how long
                                       espeak-ng takes to say what Orca said

Prints "SKIPPED:" and succeeds when brltty, its X11 driver or Orca is not installed.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # the source tree stays as it is
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import orca_driver  # noqa: E402
from orca_driver import Failure, find_word, key, type_text  # noqa: E402

CELLS = 40
WAIT_SECONDS = 20
BRLAPI_FOLDER = "/var/lib/BrlAPI"


class BrailleDisplay:
    """A 40-cell display that BRLTTY draws in an X window of an Xvfb of its own, so that it
    never takes the game's keyboard, serving BrlAPI on a free local number."""

    def __init__(self, work):
        self.work = work
        self.xvfb = None
        self.brltty = None
        self.host = None

    def start(self):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp",
                                      "-screen", "0", "640x120x24"], pass_fds=(write_end,),
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as numbers:
            number = numbers.readline().strip()
        if not number:
            raise Failure("the braille display's Xvfb did not start")
        # BrlAPI serves a local socket named by its number; one not in use is free.
        free = [n for n in range(40, 100)
                if not os.path.exists(os.path.join(BRLAPI_FOLDER, str(n)))]
        if not free:
            raise Failure("no BrlAPI number is free")
        self.host = ":%d" % free[0]
        state = os.path.join(self.work, "brltty")
        os.makedirs(state, exist_ok=True)
        self.brltty = subprocess.Popen(
            ["brltty", "-n", "-e", "-b", "xw", "-B", "columns=%d,lines=1" % CELLS, "-x", "no",
             "-A", "auth=none,host=" + self.host, "-f", "/dev/null", "-W", state, "-U", state],
            env=dict(os.environ, DISPLAY=":" + number), stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(self.work, "brltty.log"), "w"))
        deadline = time.monotonic() + WAIT_SECONDS
        while not os.path.exists(os.path.join(BRLAPI_FOLDER, self.host[1:])):
            if time.monotonic() > deadline or self.brltty.poll() is not None:
                raise Failure("brltty did not start: %s" % open(
                    os.path.join(self.work, "brltty.log")).read())
            time.sleep(0.1)

    def stop(self):
        orca_driver.stop(*[p for p in (self.brltty, self.xvfb) if p is not None])


class BrailleLog:
    """What Orca wrote to the display, as (time, shown, whole line), read as it is written:
    each VISIBLE line of its debug log is what the display showed, the BRAILLE LINE before
    it the whole line the player pans through."""

    WHOLE = re.compile(r"BRAILLE LINE:  '(.*)'$")
    SHOWN = re.compile(r"VISIBLE:  '(.*)', cursor=\d+$")

    def __init__(self, path):
        self.tail = orca_driver.LogTail(path)
        self.whole = ""
        self.shown = []
        self.size = None

    def read(self):
        for line in self.tail.new_lines():
            if "Display size:" in line:
                self.size = line.split("Display size:")[1].strip()
            match = self.WHOLE.search(line)
            if match:
                self.whole = match.group(1)
            match = self.SHOWN.search(line)
            if match:
                self.shown.append((time.monotonic(), match.group(1), self.whole))

    def mark(self):
        self.read()
        return len(self.shown)

    def wait_for(self, wanted, since, what, seconds=WAIT_SECONDS):
        """The first line shown since the mark for which wanted(shown, whole) holds."""
        deadline = time.monotonic() + seconds
        while True:
            self.read()
            for entry in self.shown[since:]:
                if wanted(entry[1], entry[2]):
                    return entry
            if time.monotonic() > deadline:
                raise Failure("the display never showed %s; it showed:\n  %s" % (
                    what, "\n  ".join(repr(s) for _, s, _ in self.shown[since:])))
            time.sleep(0.02)

    def settle(self, since, seconds=0.8):
        """Waits until nothing new has been shown for a moment; returns the lines shown."""
        last = self.mark()
        still = time.monotonic()
        while time.monotonic() - still < seconds:
            time.sleep(0.05)
            if self.mark() != last:
                last = len(self.shown)
                still = time.monotonic()
        return self.shown[since:]


def outcome(pattern):
    """A line whose 40 cells begin with the outcome.  Orca ends each sentence with a full stop
    when it speaks it; the display shows the game's text, where the last sentence has none."""
    compiled = re.compile(pattern.replace(r"\.END", r"(\.|$)"))
    return lambda shown, whole: compiled.match(shown) is not None


def holds(pattern):
    """A line whose 40 cells hold the text somewhere."""
    compiled = re.compile(pattern)
    return lambda shown, whole: compiled.search(shown) is not None


class BraillePlayer:
    """Acts on what the display shows: the interface find_word plays through."""

    def __init__(self, braille, speech):
        self.braille = braille
        self.speech = speech      # Orca's utterances, for --measure only
        self.square = 12
        self.moments = {}         # kind: [(shown, whole, said)]

    def act(self, kind, keys, wanted, what):
        self.read_line()
        since = self.braille.mark()
        said_since = self.speech.mark()
        key(*keys)
        _, shown, whole = self.braille.wait_for(wanted, since, what)
        self.moments.setdefault(kind, []).append((shown, whole, said_since))
        return whole

    @staticmethod
    def read_line():
        """A reader takes in one line before the next key, which ends a flash message."""
        time.sleep(0.4)

    def go_to(self, target):
        while self.square != target:
            arrow, self.square = orca_driver.step_toward(self.square, target)
            self.act("step", [arrow], holds(r"Row %d column %d (blank|[A-Z])\b"
                                            % (self.square // 5 + 1, self.square % 5 + 1)),
                     "square %d" % self.square)

    def peek(self, target):
        """The peek's sentence as Orca says it, ending in a full stop (find_word reads it)."""
        self.go_to(target)
        return self.act("peek", ["Return"],
                        outcome(r"(Word \d: )?(blank|[A-Z])(, peeked before)?, (\d+|no) peeks? "
                                r"left|[A-Z]\. Right: "),
                        "a peek's letter and the peeks left").rstrip(".") + "."


def start_game(game_program, display, work):
    braille_display = BrailleDisplay(work)
    braille_display.start()
    log_path = os.path.join(work, "orca.log")
    try:
        orca, game, speech = orca_driver.start(game_program, display, work, log_path,
                                               BRLAPI_HOST=braille_display.host)
    except BaseException:
        braille_display.stop()
        raise
    braille = BrailleLog(log_path)
    return braille_display, orca, game, speech, braille


def play(player):
    """A whole game by braille: every outcome in the 40 cells shown."""
    braille = player.braille
    braille.wait_for(outcome(r"Easy Play\. Word 1: 10 peeks left\."), 0, "the start-up sentence",
                     seconds=30)
    braille.settle(0)
    if braille.size != "(%d,1)" % CELLS:
        raise Failure("Orca did not write to the %d-cell display (its size: %s)"
                      % (CELLS, braille.size))
    # The line above every control names the game for people.
    player.act("step", ["Up"], holds(r"Row 2 column 3 blank"), "the square above")
    if not braille.shown[-1][2].startswith("Lexipeek "):
        raise Failure("the line does not begin with the game's name: %r" % braille.shown[-1][2])
    player.square = 7
    player.go_to(2)
    player.act("edge", ["Up"], outcome(r"Row 1 is the top row"), "that the grid ends above")

    # Word 1 found by peeks alone.
    said = find_word(player)
    right = re.match(r"[A-Z]\. Right: ([A-Z]{5}), (\d+) points\.", said)
    if not right:
        raise Failure("the last letter of the word showed %r" % said)
    points = int(right.group(2))
    if not re.match(r"[A-Z]\. Right: [A-Z]{5}, \d+ points\.", braille.shown[-1][1]):
        raise Failure("the verdict is not in the first %d cells: %r" % (CELLS, braille.shown[-1][1]))

    # Word 2 laid out by Enter on a square; its peeks spent on a blank square found by
    # stepping along the row (a word lies in one line, so the next row's squares are mostly
    # blank), the free look offered and used.
    said = player.act("next word", ["Return"], outcome(r"Word 2: (blank|[A-Z]), 9 peeks left"),
                      "the next word and its first peek")
    left = 9
    while not said.startswith(("Word 2: blank", "blank")):
        player.go_to((player.square + 6) % 25)
        left -= 1
        said = player.act("peek", ["Return"], outcome(r"(blank|[A-Z]), %d peeks? left" % left),
                          "%d peeks left" % left)
    for left in range(left - 1, -1, -1):
        player.act("peek", ["Return"],
                   outcome(r"blank, peeked before, %s peeks? left" % (left or "no")),
                   "%d peeks left" % left)
    player.act("no peeks", ["Return"], outcome(r"No peeks left\."), "that no peeks are left")
    player.act("free look", ["shift+Tab"], holds(r"Gives back the last peek"),
               "what the free look does")
    player.act("free look", ["space"], outcome(r"Free look used: 1 peek left\.END"),
               "the free look used")

    # The answer box says what it is for; a wrong word says the word first, then the way on.
    player.act("answer box", ["Tab"], holds(r"Type the hidden word and press Enter"),
               "the answer box's advice")
    type_text("ZZZZZ")
    braille.settle(braille.mark(), 0.3)
    player.act("verdict", ["Return"], outcome(r"Wrong: the word was [A-Z]{5}\."),
               "the wrong word's verdict")
    for number in (3, 4, 5):
        player.read_line()
        key("ctrl+a")
        type_text("ABCDE")
        braille.settle(braille.mark(), 0.3)
        player.act("next word", ["Return"], outcome(r"Word %d: 10 peeks left\.END" % number),
                   "word %d laid out" % number)
        type_text("ZZZZZ")
        braille.settle(braille.mark(), 0.3)
        if number < 5:
            player.act("verdict", ["Return"], outcome(r"Wrong: the word was [A-Z]{5}\."),
                       "the wrong word's verdict")

    # The end: the name dialog's first line holds the verdict and the total.
    player.act("name dialog", ["Return"],
               outcome(r"Wrong: [A-Z]{5}\. Game over: %d points" % points),
               "the verdict and the total as the name dialog opens")
    type_text("AB")
    braille.settle(braille.mark(), 0.3)
    whole = player.act("name entered", ["Return"], outcome(r"AB entered in place 1\."),
                       "the place")
    if "Press Enter to play again" not in whole:
        raise Failure("the place entered does not say how to play again: %r" % whole)
    player.act("scores", ["F2"], outcome(r"This game: [A-Z]{5} %d," % points), "the scores")

    # About: its text a focused read-only text, from its first line.
    player.act("about", ["alt+h"], holds(r"How to Play"), "the Help menu")
    player.act("about", ["a"], outcome(r"Lexipeek, by Quorvane Software"), "the About text")
    player.act("about", ["Escape"], holds(r"Lexipeek frame|Answer"), "the board again")

    # Play again: a new game.
    player.act("new game", ["Return"], outcome(r"New game\. Word 1: 10 peeks left\.END"),
               "the new game")


def check(game_program, display, work):
    braille_display, orca, game, speech, braille = start_game(game_program, display, work)
    player = BraillePlayer(braille, speech)
    try:
        play(player)
        print("PASSED: a whole game played by braille alone")
        return 0
    except Failure as failure:
        print("FAILED: %s" % failure)
        return 1
    finally:
        try:
            print("What the %d-cell display showed, in order:" % CELLS)
            for _, shown, _ in braille.shown:
                print("  |%s|" % shown)
            if game.poll() is not None:
                print("The game ended early, with status %d" % game.returncode)
            orca_driver.stop(game, orca)
        finally:
            braille_display.stop()
        if os.environ.get("LEXIPEEK_KEEP_ORCA_LOG"):
            shutil.copy(os.path.join(work, "orca.log"), os.environ["LEXIPEEK_KEEP_ORCA_LOG"])


def measure(game_program, display, work):
    """A game played by ear (so that a build whose display shows nothing plays it too), and
    for each kind of moment what the display showed after the key, the cells of the line it
    was cut from, and how long espeak-ng takes to say what Orca said."""
    braille_display, orca, game, speech, braille = start_game(game_program, display, work)
    player = orca_driver.Player(speech)
    moments = []

    def moment(kind, *keys, wanted=lambda t: True, after=None):
        since = braille.mark()
        said_since = speech.mark()
        player.act(kind, *keys, wanted=wanted, after=after, strict=False)
        speech.quiet(said_since, 1.0)
        moments.append((kind, braille.settle(since, 0.5), speech.said_since(said_since)))

    try:
        speech.wait_for(lambda t: t.startswith("Row 3"), 0, "the middle square")
        speech.quiet(0, 1.5)
        moment("step", "Right", wanted=lambda t: t.startswith("Row "))
        player.square = 13
        moment("peek", "Return")
        key("shift+Tab")
        speech.quiet(speech.mark(), 0.5)
        for number in range(2, 6):
            type_text("ZZZZZ")
            speech.quiet(speech.mark(), 0.3)
            moment("verdict", "Return", wanted=lambda t: "Wrong" in t)
            key(*["BackSpace"] * 9)
            type_text("ABCDE")
            speech.quiet(speech.mark(), 0.3)
            moment("next word", "Return", wanted=lambda t: "Word " in t)
        # The fifth word found by peeks, for a total that earns a place: its last peek opens
        # the name dialog.
        key("shift+Tab")
        speech.quiet(speech.mark(), 0.5)
        player.square = 12
        marks = []
        peek = player.peek
        player.peek = lambda target: (player.go_to(target),
                                      marks.append((braille.mark(), speech.mark())),
                                      peek(target))[2]
        find_word(player)
        since, said_since = marks[-1]
        speech.quiet(said_since, 1.5)
        moments.append(("name dialog", braille.settle(since, 1.0), speech.said_since(said_since)))
        type_text("AB")
        key("Return")
        speech.quiet(speech.mark(), 1.5)
        key("alt+h")
        speech.quiet(speech.mark(), 0.8)
        since = braille.mark()
        said_since = speech.mark()
        key("a")
        speech.quiet(said_since, 2.0)
        moments.append(("About", braille.settle(since, 1.0), speech.said_since(said_since)))
    except Failure as failure:
        print("FAILED: %s" % failure)
    finally:
        try:
            orca_driver.stop(game, orca)
        finally:
            braille_display.stop()
    seen = set()
    for kind, shown, said in moments:
        if kind in seen:
            continue
        seen.add(kind)
        print("%s:" % kind)
        for _, visible, whole in shown:
            print("    display |%s|  (line of %d cells)" % (visible, len(whole)))
        text = " ".join(said)
        seconds = orca_driver.speech_seconds(text, work)[0] if text else 0.0
        print("    speech %.1f s: %r" % (seconds, text))
    return 0


def main():
    for program in ("/usr/bin/orca", "/usr/sbin/brltty", "/usr/bin/Xvfb"):
        if not os.path.exists(program):
            print("SKIPPED: %s is not installed" % program)
            return 0
    if not any(os.path.exists(os.path.join(folder, "brltty", "libbrlttybxw.so"))
               for folder in ("/lib", "/usr/lib", "/usr/lib/x86_64-linux-gnu")):
        print("SKIPPED: brltty-x11 is not installed")
        return 0
    game_program = sys.argv[1]
    with open(os.environ["LEXIPEEK_DISPLAY_FILE"]) as f:
        display = f.read().strip()
    os.environ["DISPLAY"] = display  # for xdotool
    with tempfile.TemporaryDirectory(prefix="lexipeek-braille-") as work:
        if "--measure" in sys.argv[2:]:
            return measure(game_program, display, work)
        return check(game_program, display, work)


if __name__ == "__main__":
    sys.exit(main())
