#!/usr/bin/env python3
"""Composes the pictures that repeat a few shapes: the card faces, the card back and the felt.

Usage: compose_pictures.py OUT   (the build runs it; writes OUT/cards/ and OUT/felt.svg)

The game's SVG loader knows no <use>, <pattern> or <text>, so every repetition is written out here, and ranks/ holds
the indices as outlines, set in Inter Bold.
"""

import math
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
SUIT_FOLDER = HERE.parent.parent / "assets" / "suits"

PAPER, EDGE, INK, RED, GOLD, BACK = "#FBF7EE", "#C9C2B2", "#1B1F27", "#D1293D", "#FFBD23", "#8E1B2E"
SUITS = {"karo": RED, "sinek": INK, "kupa": RED, "maca": INK}
RANKS = "2 3 4 5 6 7 8 9 10 J Q K A".split()

# Cards are drawn around their centre. The margin holds the shadow and keeps a rotated edge smooth;
# CardImage.cpp allows for it.
WIDTH, HEIGHT, MARGIN = 190, 266, 8

# Pips as (column, row), both from -1 to 1.
CORNERS = [(x, y) for x in (-1, 1) for y in (-1, 1)]
SIX = CORNERS + [(-1, 0), (1, 0)]
EIGHT = CORNERS + [(x, y / 3) for x, y in CORNERS]
PIPS = {
    "2": [(0, -1), (0, 1)],
    "3": [(0, -1), (0, 0), (0, 1)],
    "4": CORNERS,
    "5": CORNERS + [(0, 0)],
    "6": SIX,
    "7": SIX + [(0, -0.5)],
    "8": SIX + [(0, -0.5), (0, 0.5)],
    "9": EIGHT + [(0, 0)],
    "10": EIGHT + [(0, -2 / 3), (0, 2 / 3)],
}


def svg(left, top, width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}"><g transform="translate({-left} {-top})">{body}</g></svg>\n')


def shapes_of(file):
    """What a hand-drawn file holds between its first and last line; white stands for the caller's colour."""
    return "".join(file.read_text().splitlines()[1:-1]).replace(' fill="#fff"', "")


def place(shapes, centre, x, y, scale, colour, turn=0):
    return (f'<g fill="{colour}" transform="translate({x:g} {y:g}) rotate({turn}) scale({scale:g}) '
            f'translate({-centre[0]} {-centre[1]})">{shapes}</g>')


def pip(suit, x, y, size, colour, turn=0):
    return place(shapes_of(SUIT_FOLDER / f"{suit}.svg"), (50, 50), x, y, size / 100, colour, turn)


def letter(rank, x, y, scale, colour):
    centre = (21, 22) if rank == "10" else (24, 22)  # the widest one keeps clear of the card's edge
    return place(shapes_of(HERE / "ranks" / f"{rank}.svg"), centre, x, y, scale, colour)


def box(width, height, radius, style, drop=0):
    return f'<rect x="{-width / 2}" y="{drop - height / 2}" width="{width}" height="{height}" rx="{radius}" {style}/>'


def outline(colour, width, opacity=1):
    return f'fill="none" stroke="{colour}" stroke-width="{width}" stroke-opacity="{opacity}"'


def star(x, y, radius, style):
    """The eight-pointed star: two squares, one turned by 45 degrees."""
    notch = radius * math.cos(math.pi / 4) / math.cos(math.pi / 8)
    corners = [(notch if i % 2 else radius, i * math.pi / 8) for i in range(16)]
    points = " ".join(f"{x + r * math.sin(a):.1f},{y - r * math.cos(a):.1f}" for r, a in corners)
    return f'<polygon points="{points}" {style}/>'


def card(body):
    shadow = box(WIDTH + 4, HEIGHT + 2, 18, 'fill="#000" fill-opacity="0.08"', drop=3)
    shadow += box(WIDTH, HEIGHT, 16, 'fill="#000" fill-opacity="0.16"', drop=3)
    paper = box(WIDTH - 1, HEIGHT - 1, 16, f'fill="{PAPER}" stroke="{EDGE}" stroke-width="1.2"')
    return svg(-WIDTH / 2 - MARGIN, -HEIGHT / 2 - MARGIN, WIDTH + 2 * MARGIN, HEIGHT + 2 * MARGIN, shadow + paper + body)


def middle(suit, rank, colour):
    if rank == "A":
        return star(0, 0, 54, outline(GOLD, 2.5)) + pip(suit, 0, -1, 60, colour)
    if rank in PIPS:
        size = 31 if len(PIPS[rank]) > 8 else 35
        return "".join(pip(suit, x * 26, y * 76, size, colour, 180 if y > 0 else 0) for x, y in PIPS[rank])
    frame = box(88, 196, 9, f'fill="{colour}"') + box(77, 185, 5, outline(GOLD, 1.8))
    emblem = place(shapes_of(HERE / "courts" / f"{rank}.svg"), (50, 50), 0, -38, 0.62, GOLD)
    return frame + emblem + pip(suit, 0, 38, 50, PAPER)


def face(suit, rank):
    colour = SUITS[suit]
    index = letter(rank, -68, -103, 1, colour) + pip(suit, -68, -61, 34, colour)
    return card(f'{index}<g transform="rotate(180)">{index}</g>{middle(suit, rank, colour)}')


def small_face(suit, rank):
    """For cards shown at half size or less: a much larger index, and one pip."""
    colour = SUITS[suit]
    return card(letter(rank, -47, -85, 1.75, colour) + pip(suit, -47, -13, 62, colour) + pip(suit, 33, 70, 92, colour))


def back():
    field = box(WIDTH - 18, HEIGHT - 18, 10, f'fill="{BACK}"') + box(WIDTH - 30, HEIGHT - 30, 6, outline(GOLD, 1.5))
    lattice = "".join(star(x * 38, y * 38, 19, outline(GOLD, 1, 0.3))
                      for x in (-1.5, -0.5, 0.5, 1.5) for y in (-2.5, -1.5, -0.5, 0.5, 1.5, 2.5))
    seal = star(0, 0, 54, f'fill="{BACK}" stroke="{GOLD}" stroke-width="2.5"') + star(0, 0, 38, f'fill="{GOLD}"')
    return card(field + lattice + seal + star(0, 0, 18, f'fill="{BACK}"'))


def felt():
    width, height, step = 750, 1334, 125
    light = ('<defs><radialGradient id="light" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="100" '
             'gradientTransform="translate(375 600) scale(6.2 9.2)"><stop offset="0" stop-color="#17705F"/>'
             '<stop offset="0.55" stop-color="#0F4A45"/><stop offset="1" stop-color="#082B2D"/></radialGradient></defs>'
             f'<rect width="{width}" height="{height}" fill="url(#light)"/>')
    lattice = "".join(star(x + step / 2, y + step / 2, step / 2, outline("#fff", 1.5, 0.03))
                      for x in range(0, width, step) for y in range(0, height, step))
    return svg(0, 0, width, height, light + lattice)


def main(out):
    (out / "cards" / "small").mkdir(parents=True, exist_ok=True)
    for suit in SUITS:
        for number, rank in enumerate(RANKS, start=1):
            (out / "cards" / f"{suit}_{number}.svg").write_text(face(suit, rank))
            (out / "cards" / "small" / f"{suit}_{number}.svg").write_text(small_face(suit, rank))
    (out / "cards" / "back.svg").write_text(back())
    (out / "felt.svg").write_text(felt())


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(Path(sys.argv[1]))
