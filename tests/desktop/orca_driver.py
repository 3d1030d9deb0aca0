"""Plays Lexipeek by keyboard with Orca running, and checks what Orca says, line by line, from
its debug log: what a blind player hears.  Run by screen_reader_test.sh inside a session bus
of its own.

    orca_driver.py GAME             plays two games and checks what is said
    orca_driver.py GAME --measure   plays games of wrong guesses and prints, for each kind of
                                    move, the median time from the key to Orca's sentence
    orca_driver.py GAME --late-bus  starts the game while the accessibility bus cannot yet be
                                    reached, as on a busy machine, and checks what is said of
                                    the window once Qt has joined the bus

Orca runs from its Python modules with no speech server; every utterance goes to its debug
log as a timed "SPEECH OUTPUT" line.  Its key echo ("return ", "tab ") is told apart by the
space it ends with.
"""
import array
import json
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
import wave
from datetime import datetime

WAIT_SECONDS = 20
# A player who listens to one sentence before the next key: the game carries a sentence that
# cannot have been heard yet into the next one.
LISTEN_SECONDS = 0.4
SQUARE = re.compile(r"Row \d column \d (blank|[A-Z])\.")
PEEK = re.compile(r"(?:Word \d: )?(blank|[A-Z])(, peeked before)?, (\d+|no) peeks? left"
                  r"(, the free look is offered)?\.")
NEXT_WORD_AFTER_WRONG = ("For the next word, press Ctrl+A, type any five letters and press "
                         "Enter, or press Enter on a square, which peeks there too")
HELP_KEYS = ("The arrows read the text, Alt+P prints it, Alt+L and Alt+S make it large and small, "
             "Escape closes the window.")
NAME_BOX = "Your name or initials text"
ORCA = r"""
import json, os, runpy, sys
prefs, log = sys.argv[1], sys.argv[2]
# Braille goes to the display that BRLAPI_HOST names, when the test gives one.
quiet = {"speechServerFactory": "none", "speechFactoryModules": [], "enableSound": False,
         "enableBraille": bool(os.environ.get("BRLAPI_HOST"))}
with open(os.path.join(prefs, "user-settings.conf"), "w") as f:
    json.dump({"general": quiet, "profiles": {"default": dict(quiet, profile=["Default", "default"])},
               "pronunciations": {}, "keybindings": {}}, f)
from orca import debug
debug.debugLevel = debug.LEVEL_INFO
debug.debugFile = open(log, "w", buffering=1)
sys.argv = ["orca", "--user-prefs", prefs]
# This Orca is the test's own, on its own session bus: it neither takes the process name that
# Orca looks for nor refuses to start beside another user's or test's Orca.
launcher = runpy.run_path("/usr/bin/orca", run_name="lexipeek_orca")
launcher["main"].__globals__.update(setProcessName=lambda name: False, otherOrcas=lambda: [])
sys.exit(launcher["main"]())
"""


class Failure(Exception):
    pass


def step_toward(square, target):
    """The arrow that moves the keyboard one square from square toward target, along the
    column first, and the square it reaches."""
    row, column = divmod(square, 5)
    to_row, to_column = divmod(target, 5)
    if row != to_row:
        return ("Down", square + 5) if to_row > row else ("Up", square - 5)
    return ("Right", square + 1) if to_column > column else ("Left", square - 1)


class LogTail:
    """The lines a log has gained since it was last read, each whole: a line still being
    written waits for the next read."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.partial = ""

    def new_lines(self):
        try:
            with open(self.path) as f:
                f.seek(self.offset)
                data = f.read()
                self.offset = f.tell()
        except FileNotFoundError:
            return []
        lines = (self.partial + data).split("\n")
        self.partial = lines.pop()
        return lines


class OrcaLog:
    """The utterances of Orca's debug log as (time, text), read as they are written."""

    LINE = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*?)' ?\{")
    KEY = re.compile(r"^\s*time=(\d+\.\d+)")

    def __init__(self, path):
        self.tail = LogTail(path)
        self.said = []       # (time, text), key echo left out
        self.keys = []       # times at which Orca was told of a key press
        self._in_press = False

    def read(self):
        for line in self.tail.new_lines():
            if "type=ATSPI_KEY_PRESSED_EVENT" in line:
                self._in_press = True
            match = self.KEY.match(line)
            if match and self._in_press:
                self.keys.append(float(match.group(1)))
                self._in_press = False
            match = self.LINE.match(line)
            if not match:
                continue
            text = match.group(4)
            if text.endswith(" "):
                continue  # key echo
            now = datetime.now()
            at = now.replace(hour=int(match.group(1)), minute=int(match.group(2)), second=0,
                             microsecond=0).timestamp() + float(match.group(3))
            self.said.append((at, text))

    def mark(self):
        self.read()
        return len(self.said)

    def wait_for(self, wanted, since, what, seconds=WAIT_SECONDS):
        deadline = time.monotonic() + seconds
        while True:
            self.read()
            for index in range(since, len(self.said)):
                if wanted(self.said[index][1]):
                    return index
            if time.monotonic() > deadline:
                raise Failure("Orca never said %s; it said:\n  %s" % (
                    what, "\n  ".join(t for _, t in self.said[since:])))
            time.sleep(0.02)

    def quiet(self, since, seconds=0.8):
        """Waits until Orca has said nothing more for a moment; returns what it said."""
        last = len(self.said)
        still = time.monotonic()
        while time.monotonic() - still < seconds:
            time.sleep(0.05)
            self.read()
            if len(self.said) != last:
                last = len(self.said)
                still = time.monotonic()
        return [t for _, t in self.said[since:]]

    def said_since(self, since):
        return [t for _, t in self.said[since:]]


def key(*names, delay=40):
    subprocess.run(["xdotool", "key", "--delay", str(delay)] + list(names), check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)


def expect_line(heard, wanted):
    if not any((wanted.fullmatch(h) if isinstance(wanted, re.Pattern) else h == wanted)
               for h in heard):
        raise Failure("Orca did not say %r; it said:\n  %s" % (
            wanted.pattern if isinstance(wanted, re.Pattern) else wanted, "\n  ".join(heard)))


class Player:
    def __init__(self, log):
        self.log = log
        self.square = 12
        self.timings = {}
        self.late = {}  # for each kind of move, what Orca said before its sentence
        self.heard_at = 0.0  # when the last sentence was heard
        self.heard_mark = 0  # and how much had been said then
        self.spoken = {}     # for each kind of move, the whole of what Orca said for it

    def act(self, kind, *keys, wanted=lambda t: not t.startswith("Row "), after=None,
            strict=True):
        """Presses the keys, once the last sentence has been heard; returns the first thing
        Orca said for them (key echo aside), which must be the game's sentence, and times it
        from the key as Orca received it.  Where the keys move the keyboard, the name of the
        control it reaches (after) may come first: the sentence then follows it and is not cut
        short by it."""
        self.listen()
        since = self.log.mark()
        keys_before = len(self.log.keys)
        sent = time.time()
        key(*keys)
        index = self.log.wait_for(lambda t: True, since, "anything after " + " ".join(keys))
        index = self.log.wait_for(wanted, since, "the outcome of " + " ".join(keys))
        first = self.log.said[since][1]
        if index != since and not (after and index == since + 1 and first.startswith(after)):
            self.late.setdefault(kind, []).append(first)
            if strict:
                raise Failure("Orca said %r before the outcome of %s: %r" % (
                first, " ".join(keys), self.log.said[index][1]))
        # From the key as Orca was told of it; where its log has no such line, from the key sent.
        pressed = self.log.keys[keys_before] if len(self.log.keys) > keys_before else sent
        self.timings.setdefault(kind, []).append(self.log.said[index][0] - pressed)
        self.spoken.setdefault(kind, []).append(self.log.said[index][1])
        self.heard()
        return self.log.said[index][1]

    def listen(self):
        """Waits until the last sentence has had a moment to be heard, unless the keyboard has
        moved since: Orca has named a square."""
        self.log.read()
        moved = any(t.startswith("Row ") for _, t in self.log.said[self.heard_mark:])
        wait = self.heard_at + LISTEN_SECONDS - time.monotonic()
        if wait > 0 and not moved:
            time.sleep(wait)

    def heard(self):
        """The last sentence was heard now."""
        self.heard_at = time.monotonic()
        self.heard_mark = self.log.mark()

    def go_to(self, target):
        while self.square != target:
            arrow, self.square = step_toward(self.square, target)
            since = self.log.mark()
            key(arrow)
            wanted = "Row %d column %d " % (self.square // 5 + 1, self.square % 5 + 1)
            # (--measure also times a build from before squares were said without commas.)
            named = re.compile(r"Row %d,? column %d:? " % (self.square // 5 + 1,
                                                          self.square % 5 + 1))
            index = self.log.wait_for(lambda t: named.match(t), since, wanted)
            self.spoken.setdefault("step", []).append(self.log.said[index][1])

    def peek(self, target):
        self.go_to(target)
        return self.act("peek", "Return")


def peek_letter(text, left):
    match = PEEK.fullmatch(text)
    if not match or match.group(3) != ("no" if left == 0 else str(left)):
        raise Failure("heard %r after a peek, wanted a letter or blank and %d left" % (text, left))
    return None if match.group(1) == "blank" else match.group(1)


def find_word(player, first_left=9):
    """Easy Play lays a word in a row or a column: the falling diagonal crosses it once, one
    more peek tells row from column, and peeking the rest of the line judges the word right."""
    letters = {}
    line = None
    left = first_left
    for i in range(5):
        letter = peek_letter(player.peek(6 * i), left)
        left -= 1
        if letter:
            letters[6 * i] = letter
            line = i
    if line is None:
        raise Failure("no letter on the diagonal")
    probe = line * 5 + (line + 1) % 5
    probe_letter = peek_letter(player.peek(probe), left)
    left -= 1
    in_row = probe_letter is not None
    squares = [line * 5 + c for c in range(5)] if in_row else [r * 5 + line for r in range(5)]
    if in_row:
        letters[probe] = probe_letter
    rest = [s for s in squares if s not in letters]
    for s in rest[:-1]:
        letters[s] = peek_letter(player.peek(s), left)
        left -= 1
    return player.peek(rest[-1])


def bus_launcher():
    """The at-spi-bus-launcher of this test's session bus, which tells a program where the
    accessibility bus is."""
    wanted = ("DBUS_SESSION_BUS_ADDRESS=" + os.environ.get("DBUS_SESSION_BUS_ADDRESS", "")).encode()
    for entry in os.listdir("/proc"):
        try:
            with open("/proc/%s/comm" % entry) as f:
                if not f.read().startswith("at-spi-bus-laun"):
                    continue
            with open("/proc/%s/environ" % entry, "rb") as f:
                if wanted in f.read().split(b"\0"):
                    return int(entry)
        except (OSError, ValueError):
            continue
    raise Failure("no at-spi-bus-launcher on this test's session bus")


def active_window_name():
    found = subprocess.run(["xdotool", "getactivewindow", "getwindowname"],
                           capture_output=True, text=True)
    return found.stdout.strip() if found.returncode == 0 else ""


def start(game_program, display, home, log_path, late_bus=False, **extra_env):
    env = dict(os.environ, **extra_env, DISPLAY=display, HOME=home, XDG_CONFIG_HOME=home + "/config",
               QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               GSETTINGS_BACKEND="memory")
    env.pop("AT_SPI_BUS_ADDRESS", None)
    prefs = os.path.join(home, "orca")
    os.makedirs(prefs)
    # Orca speaks the words of its own in the player's language: the ones checked here are
    # English.
    orca_env = dict(env, LC_ALL="C.UTF-8")
    orca_env.pop("LANGUAGE", None)
    orca = subprocess.Popen(["/usr/bin/python3", "-c", ORCA, prefs, log_path], env=orca_env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    log = OrcaLog(log_path)
    deadline = time.monotonic() + WAIT_SECONDS
    while True:
        try:
            with open(log_path) as f:
                if "ORCA: Starting registry" in f.read():
                    break
        except FileNotFoundError:
            pass
        if time.monotonic() > deadline or orca.poll() is not None:
            raise Failure("Orca did not start")
        time.sleep(0.1)
    time.sleep(0.5)
    if not late_bus:
        return orca, subprocess.Popen([game_program], env=env), log
    # Qt asks the session bus where the accessibility bus is as the program starts, and joins
    # it when told: the launcher that answers is held until the window is active.
    launcher = bus_launcher()
    os.kill(launcher, signal.SIGSTOP)
    try:
        game = subprocess.Popen([game_program], env=env)
        deadline = time.monotonic() + WAIT_SECONDS
        while active_window_name() != "Lexipeek":
            if time.monotonic() > deadline:
                stop(game, orca)
                raise Failure("the game's window was never active")
            time.sleep(0.05)
        time.sleep(0.3)
    finally:
        os.kill(launcher, signal.SIGCONT)
    return orca, game, log


def check_start_up(log):
    """Start-up: the window, the middle square, then where the game stands and the keys.  No
    role is said around either: a square is a cell, the sentence a status line's."""
    log.wait_for(lambda t: t.startswith("Easy Play. Word 1: 10 peeks left."),
                 0, "the start-up sentence")
    heard = log.quiet(0)
    order = [i for i, t in enumerate(heard)
             if t == "Row 3 column 3 blank." or t.startswith("Easy Play")]
    if len(order) != 2 or not heard[order[1]].startswith("Easy Play"):
        raise Failure("the start-up sentence does not follow the middle square: %r" % heard)
    expect_line(heard, "Easy Play. Word 1: 10 peeks left. The arrows move on the board, "
                       "Enter peeks, Shift+Tab leads to the answer box, F2 reads the scores.")


def joined_bus(log_path):
    """Whether the game has come onto the accessibility bus: Orca has seen it."""
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        with open(log_path) as f:
            if "[application | Lexipeek]" in f.read():
                return True
        time.sleep(0.1)
    return False


def check_late_bus(game_program, display, work):
    """The start-up heard as ever when Qt joins the accessibility bus only after the window
    has come up and been activated.  Now and then Qt, answered late, fails to join the bus at
    all ("Not connected to D-Bus server"): nothing of the game can then be heard, the test has
    not happened, and the game is started again."""
    for attempt in range(1, 4):
        home = os.path.join(work, "attempt%d" % attempt)
        os.makedirs(home)
        log_path = os.path.join(home, "orca.log")
        orca, game, log = start(game_program, display, home, log_path, late_bus=True)
        try:
            if not joined_bus(log_path):
                print("the game did not join the accessibility bus (attempt %d)" % attempt)
                continue
            check_start_up(log)
            print("PASSED: the start-up heard through Orca when the game joined the bus late")
            return 0
        except Failure as failure:
            print("FAILED: %s" % failure)
            print("What Orca said, in order:")
            for _, text in log.said:
                print("  " + text)
            return 1
        finally:
            stop(game, orca)
    print("FAILED: the game never joined the accessibility bus")
    return 1


def to_answer_box(log):
    since = log.mark()
    key("shift+Tab")
    log.wait_for(lambda t: t == "Answer text.", since, "the answer box")
    log.quiet(since, 0.3)


def wrong_word(player):
    """Types a wrong guess into the answer box; Orca says the verdict first."""
    type_text("ZZZZZ")
    player.log.quiet(player.log.mark(), 0.3)
    said = player.act("verdict", "Return")
    expect_line([said], re.compile(r"Wrong: the word was [A-Z]{5}\. "
                                   + re.escape(NEXT_WORD_AFTER_WRONG) + r"\."))


def next_word(player, number):
    """From the stars of a wrong guess: Ctrl+A, five letters and Enter lay out the next word."""
    key("ctrl+a")
    type_text("ABCDE")
    player.log.quiet(player.log.mark(), 0.3)
    said = player.act("next word", "Return")
    expect_line([said], "Word %d: 10 peeks left." % number)


def hurried_enter(player, first, second):
    """Enter twice, 40 ms apart, as a hurried hand or a bouncing key does: the sentence of the
    first is not heard before the second cuts in, so the last thing Orca says begins with it.
    Returns that."""
    log = player.log
    player.listen()
    since = log.mark()
    key("Return", "Return", delay=40)
    log.wait_for(lambda t: second.search(t), since, "the second Enter's sentence")
    heard = log.quiet(since, 0.6)
    last = heard[-1]
    if not (first.match(last) and second.search(last)):
        raise Failure("after two quick Enters the last thing said was not the first Enter's "
                      "sentence followed by the second's: %r" % heard)
    player.heard()
    return last


def check_help_window(log):
    """The help window by ear: its keys said as it opens; after Alt+L and Alt+S the screen
    reader is back in the text, where the arrows read the next line; Escape closes it."""
    since = log.mark()
    key("F1")
    log.wait_for(lambda t: t == HELP_KEYS, since, "the help window's keys")
    heard = log.quiet(since)
    if not any(t.startswith("How to Play") for t in heard[:heard.index(HELP_KEYS)]):
        raise Failure("the help window's keys came before its text was named: %r" % heard)
    for command in ("alt+l", "alt+s"):
        since = log.mark()
        key(command)
        heard = log.quiet(since)
        if any("grayed" in t for t in heard):
            raise Failure("after %s the screen reader stayed on the menu item: %r"
                          % (command, heard))
        since = log.mark()
        key("Down")
        log.wait_for(lambda t: True, since, "a line of the text after %s and Down" % command)
        heard = log.quiet(since)
        if not heard or any("grayed" in t or t.startswith(("Large", "Small")) for t in heard):
            raise Failure("Down after %s read %r, not the text" % (command, heard))
    since = log.mark()
    key("Escape")
    log.wait_for(lambda t: SQUARE.fullmatch(t) or t == "Answer text.", since,
                 "the board back after the help window")
    log.quiet(since)


def check_about_panel(log):
    """The About panel's text is heard once, as the locked line that has the keyboard."""
    since = log.mark()
    key("alt+h")
    log.wait_for(lambda t: t.startswith("How to Play"), since, "the Help menu")
    since = log.mark()
    key("a")
    log.wait_for(lambda t: "Lexipeek, by Quorvane Software, Version 1.0. Lexipeek " in t
                 and "without any warranty" in t, since, "the About panel's text")
    heard = log.quiet(since)
    if sum(t.count("Quorvane") for t in heard) != 1:
        raise Failure("the About panel's text was not said once: %r" % heard)
    since = log.mark()
    key("Escape")
    log.wait_for(lambda t: t == "Lexipeek frame.", since, "the board back after the About panel")
    log.quiet(since)


def check(game_program, display, work):
    log_path = os.path.join(work, "orca.log")
    orca, game, log = start(game_program, display, work, log_path)
    player = Player(log)
    try:
        check_start_up(log)

        # The help window and the About panel, by ear.
        check_help_window(log)
        check_about_panel(log)

        # The first Tab into the answer box names it.
        since = log.mark()
        key("Tab")
        log.wait_for(lambda t: t == "Answer text.", since, "the answer box on the first Tab")
        since = log.mark()
        key("shift+Tab")
        log.wait_for(lambda t: t == "Row 3 column 3 blank.", since, "the middle square")

        # A letter typed on a square says where letters go, once a word.
        said = player.act("letter", "q")
        expect_line([said], "Letters go in the answer box: press Tab.")
        since = log.mark()
        key("w")
        if any(not SQUARE.fullmatch(t) for t in log.quiet(since)):
            raise Failure("the advice on letters was said twice in one word")

        # Word 1 found by peeks; Left and Right say only the square they reach.
        said = find_word(player)
        right = re.fullmatch(r"([A-Z])\. Right: ([A-Z]{5}), (\d+) points\. "
                             r"Press Enter for the next word, with a peek at this square\.", said)
        if not right:
            raise Failure("heard %r for the last letter of the word" % said)
        word1, points1 = right.group(2), int(right.group(3))

        # While the word goes on the Options menu is locked, and says so.
        said = player.act("peek", "Return")  # word 2 laid out, and a peek on it
        expect_line([said], re.compile(r"Word 2: (blank|[A-Z]), 9 peeks left\."))
        said = player.act("options", "alt+o")
        expect_line([said], "Options can be changed once the word is judged.")
        said = player.act("peek", "Return")  # the Enter reaches the square
        expect_line([said], re.compile(r"(blank|[A-Z])(, peeked before)?, 8 peeks left\."))
        since = log.mark()
        key("Left" if player.square % 5 else "Right")
        heard = log.quiet(since)
        if len(heard) != 1 or not SQUARE.fullmatch(heard[0]):
            raise Failure("a move said %r" % heard)
        player.square += -1 if player.square % 5 else 1

        # Words 2 to 5 wrong; the way on after a wrong guess works as said.  Shift+Tab leads
        # from a square to the answer box while the free look is not offered.  A hurried
        # second Enter neither swallows a verdict nor the next word.
        to_answer_box(log)
        type_text("ZZZZZ")
        log.quiet(log.mark(), 0.3)
        hurried_enter(player, re.compile(r"Wrong: the word was [A-Z]{5}\. "
                                         + re.escape(NEXT_WORD_AFTER_WRONG) + r"\. "),
                      re.compile(r"All words are  5 letters\.$"))
        key("ctrl+a")
        type_text("ABCDE")
        log.quiet(log.mark(), 0.3)
        hurried_enter(player, re.compile(r"Word 3: 10 peeks left\. "),
                      re.compile(r"All words are  5 letters\.$"))
        wrong_word(player)
        next_word(player, 4)
        wrong_word(player)
        next_word(player, 5)

        # The end: the verdict, the total and how to enter a name first, the prompt once.
        type_text("ZZZZZ")
        log.quiet(log.mark(), 0.3)
        since = log.mark()
        key("Return")
        log.wait_for(lambda t: t.startswith(NAME_BOX), since, "the name box")
        heard = log.quiet(since)
        ending = ("New high score dialog Wrong: [A-Z]{5}\\. Game over: %d points, a place in "
                  "the high scores\\. Type your name and press Enter" % points1)
        first = next((i for i, t in enumerate(heard) if re.match(ending, t)), None)
        prompts = [i for i, t in enumerate(heard) if "Your name or initials" in t]
        if first is None or len(prompts) != 1 or prompts[0] < first:
            raise Failure("the end of the game came as %r" % heard)

        # The name entered is confirmed with its place, the keyboard back in the answer box.
        type_text("AB")
        since = log.mark()
        key("Return")
        log.wait_for(lambda t: t == "AB entered in place 1. Press Enter to play again.", since, "the name confirmed")
        heard = log.quiet(since)
        if any("unselected" in t for t in heard):
            raise Failure("the Enter that entered the name was heard as a selection: %r" % heard)
        if not any(t == "Answer read only text." for t in heard):
            raise Failure("the keyboard did not come back to the answer box: %r" % heard)
        said = player.act("scores", "F2")
        expect_line([said], re.compile(r"This game: %s %d, [A-Z]{5} 0, [A-Z]{5} 0, "
                                       r"[A-Z]{5} 0, [A-Z]{5} 0, score %d\. High scores: AB %d\."
                                       % (word1, points1, points1, points1)))

        # A new game; a second high score offers the name entered before, whole, and typing
        # replaces it.
        said = player.act("new game", "Return", after="Row 1 column 1 blank")
        expect_line([said], "New game. Word 1: 10 peeks left.")
        player.square = 0
        said = find_word(player)
        points2 = int(re.search(r"(\d+) points", said).group(1))
        player.listen()
        since = log.mark()
        key("Return")
        log.wait_for(lambda t: t.startswith("Word 2"), since, "word 2")
        to_answer_box(log)
        for number in (2, 3, 4):
            wrong_word(player)
            next_word(player, number + 1)
        type_text("ZZZZZ")
        log.quiet(log.mark(), 0.3)
        since = log.mark()
        key("Return")
        log.wait_for(lambda t: t.startswith(NAME_BOX), since, "the name box")
        heard = log.quiet(since)
        if not any(t.endswith("Press Enter to keep the name offered, or type another and "
                              "press Enter.") for t in heard):
            raise Failure("the name dialog did not say how to keep the name offered: %r" % heard)
        if "AB" not in heard or heard[heard.index("AB") + 1:][:1] != ["selected."]:
            raise Failure("the name box did not read the previous name whole: %r" % heard)
        type_text("CD")
        since = log.mark()
        key("Return")
        place = 1 if points2 > points1 else 2
        log.wait_for(lambda t: t == "CD entered in place %d. Press Enter to play again." % place, since,
                     "the second name confirmed")
        print("PASSED: two games heard through Orca")
        return 0
    except Failure as failure:
        print("FAILED: %s" % failure)
        return 1
    finally:
        print("What Orca said, in order:")
        for _, text in log.said:
            print("  " + text)
        stop(game, orca)
        if os.environ.get("LEXIPEEK_KEEP_ORCA_LOG"):
            shutil.copy(log_path, os.environ["LEXIPEEK_KEEP_ORCA_LOG"])


def measure(game_program, display, work, games=2):
    """Games of wrong guesses with three peeks a word: the key-to-speech time of each move,
    and how often something else was said first."""
    log_path = os.path.join(work, "orca.log")
    orca, game, log = start(game_program, display, work, log_path)
    player = Player(log)
    try:
        log.wait_for(lambda t: t.startswith("Row 3"), 0, "the middle square")
        log.quiet(0, 1.5)
        for number in range(games):
            for word in range(1, 6):
                for step in (1, 6, 5):
                    player.go_to((player.square + step) % 25)
                    player.act("peek", "Return", strict=False)
                key("shift+Tab")
                log.quiet(log.mark(), 0.5)
                type_text("ZZZZZ")
                log.quiet(log.mark(), 0.3)
                player.act("verdict", "Return", wanted=lambda t: "Wrong" in t, strict=False)
                if word < 5:
                    key(*["BackSpace"] * 9)
                    type_text("ABCDE")
                    log.quiet(log.mark(), 0.3)
                    player.act("next word", "Return", wanted=lambda t: "Word " in t,
                               strict=False)
                    key("shift+Tab")
                    log.quiet(log.mark(), 0.5)
                    player.square = 12
            player.act("new game", "Return", wanted=lambda t: "New game" in t,
                       after="Row 1", strict=False)
            log.quiet(log.mark(), 0.8)
            player.square = 0
        for kind, times in sorted(player.timings.items()):
            print("%-10s median %4.0f ms over %d (from %.0f to %.0f ms); said after something "
                  "else %d times" % (kind, 1000 * statistics.median(times), len(times),
                                     1000 * min(times), 1000 * max(times),
                                     len(player.late.get(kind, []))))
        if shutil.which("espeak-ng"):
            print_speech_times(player.spoken, work)
        return 0
    except Failure as failure:
        print("FAILED: %s" % failure)
        return 1
    finally:
        stop(game, orca)


def speech_seconds(text, work):
    """How long espeak-ng at its default rate takes to say the text: from its first sound to
    its last, and the whole of what it writes, closing pause included."""
    wav = os.path.join(work, "speech.wav")
    subprocess.run(["espeak-ng", "-w", wav, text], check=True)
    with wave.open(wav) as sound:
        frames = sound.getnframes()
        rate = sound.getframerate()
        samples = array.array("h", sound.readframes(frames))
    loud = [i for i, sample in enumerate(samples) if abs(sample) > 300]
    return ((loud[-1] - loud[0]) / rate if loud else 0.0), frames / rate


def print_speech_times(spoken, work):
    """For each kind of move, the median speech time of what Orca said for it."""
    for kind in ("step", "peek", "verdict", "next word", "new game"):
        texts = spoken.get(kind, [])
        if not texts:
            continue
        times = [speech_seconds(text, work) for text in texts]
        print("%-10s speech %.2f s (whole %.2f s) over %d, e.g. %r" % (
            kind, statistics.median(t for t, _ in times), statistics.median(w for _, w in times),
            len(texts), texts[-1]))


def stop(*processes):
    for process in processes:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def main():
    if not os.path.exists("/usr/bin/orca"):
        print("SKIPPED: orca is not installed")
        return 0
    game_program = sys.argv[1]
    with open(os.environ["LEXIPEEK_DISPLAY_FILE"]) as f:
        display = f.read().strip()
    os.environ["DISPLAY"] = display  # for xdotool
    with tempfile.TemporaryDirectory(prefix="lexipeek-orca-") as work:
        if "--measure" in sys.argv[2:]:
            return measure(game_program, display, work)
        if "--late-bus" in sys.argv[2:]:
            return check_late_bus(game_program, display, work)
        return check(game_program, display, work)


if __name__ == "__main__":
    sys.exit(main())
