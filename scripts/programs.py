"""The real programs, started and watched from outside: a server, and the game on a virtual display."""
import os
import sqlite3
import struct
import subprocess
import sys
import time
from contextlib import closing

WIDTH, HEIGHT = 750, 1334
PATIENCE_SECONDS = 40

# A point of each gold button, beside its caption.
GUEST, PLAY_NOW, START = (180, 985), (200, 868), (230, 680)
# The day's offer opens over the first lobby on its days: a point of its Buy button.
OFFER_BUY = (200, 920)
SETTLE_SECONDS = 0.5
HAND = [(x, y) for x in range(60, 700, 20) for y in range(980, 1300, 20)]


def is_gold(red, green, blue):
    return red > 240 and 165 < green < 225 and blue < 110


def is_card(red, green, blue):
    return min(red, green, blue) > 225


def wait_for(what, holds):
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not holds():
        if time.monotonic() > deadline:
            sys.exit(f"waited in vain for {what}")
        time.sleep(0.01)
    print(f"saw {what}", flush=True)


def start(stack, *command, **options):
    """A process that is stopped when the stack unwinds."""
    process = stack.enter_context(subprocess.Popen(command, stdout=subprocess.PIPE, text=True, **options))
    stack.callback(process.terminate)
    return process


def stop(process):
    process.terminate()
    if process.wait(PATIENCE_SECONDS) != 0:
        sys.exit(f"{process.args[0]} ended with {process.returncode}")


class Server:
    def __init__(self, stack, programs, folder, *options):
        self.database = folder / "vantorra.db"
        self.process = start(stack, programs / "vantorra-server", "--listen", "127.0.0.1:0", "--data", folder, *options)
        self.url = self.process.stdout.readline().split()[-1]

    def balances(self):
        with closing(sqlite3.connect(self.database)) as database:
            return [coins for (coins,) in database.execute("SELECT coins FROM accounts")]


class Screen:
    """A virtual display exactly as large as the game's window."""

    def __init__(self, stack, folder):
        display = start(stack, "Xvfb", "-displayfd", "1", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-fbdir", folder,
                        stderr=subprocess.DEVNULL)
        self.environment = {"DISPLAY": ":" + display.stdout.readline().strip(), "PATH": os.environ["PATH"]}
        self.file = folder / "Xvfb_screen0"

    def colours(self, points):
        dump = self.file.read_bytes()
        header = struct.unpack_from(">20I", dump)
        header_bytes, line_bytes, palette_entries = header[0], header[12], header[19]
        places = (header_bytes + 12 * palette_entries + y * line_bytes + 4 * x for x, y in points)
        return [(dump[at + 2], dump[at + 1], dump[at]) for at in places]

    def shows_a_hand(self):
        return sum(is_card(*colour) for colour in self.colours(HAND)) > len(HAND) / 2

    def start_game(self, stack, programs, profile, *options):
        return start(stack, programs / "vantorra", "--profile", profile, "--size", f"{WIDTH}x{HEIGHT}", *options,
                     env=self.environment)

    def enter_lobby(self):
        """After a login: waits for the lobby to be still, and puts the day's offer away where it opened over it."""
        points = [PLAY_NOW, OFFER_BUY]
        wait_for("the lobby", lambda: any(is_gold(*colour) for colour in self.colours(points)))
        while is_gold(*self.still(points)[1]):
            subprocess.run(["xdotool", "key", "Escape"], env=self.environment, check=True)
            print("put the day's offer away", flush=True)

    def still(self, points):
        """The colours of `points`, once they have stayed the same for a moment."""
        seen, since = self.colours(points), time.monotonic()
        while time.monotonic() - since < SETTLE_SECONDS:
            time.sleep(0.01)
            if (now := self.colours(points)) != seen:
                seen, since = now, time.monotonic()
        return seen

    def tap(self, name, point):
        wait_for(f"the {name} button", lambda: is_gold(*self.colours([point])[0]))
        subprocess.run(["xdotool", "mousemove", *map(str, point), "click", "1"], env=self.environment, check=True)
