"""The skin 暖阳: flat terracotta and amber, with cut corners, a rayed sun and hills.

Functions that paint a button's face return the colour for its sign.
"""

from . import glyphs
from .canvas import HOVER, NORMAL, PRESSED, Canvas

NAME, INDEX, COLOUR_FORMAT = "暖阳", "sun", "&H{:06X}"

BACK, TEXT, HEADING = "#fff6e3", "#55260e", "#b8431a"
EDGE, EDGE_WIDTH = "#b4451f", 3
FIELD_LINE = "#cf9554"
GOLD, ORANGE, CREAM, EMBER = "#ffc63f", "#f0862a", "#fff1cf", "#7c2a10"

# Outline, face, and the lip that lies below a raised face and above a pressed one.
FACES = {
    NORMAL: ("#c4772c", "#ffdf9a", "#f3bb5e"),
    HOVER: ("#d9480f", "#ffc83c", "#f79a1e"),
    PRESSED: ("#7c2a10", "#eea066", "#c56c34"),
}

arrow = glyphs.triangle


def shape(canvas, x, y, width, height, corner):
    return canvas.chamfered(x, y, width, height, 0.6 * corner + 0.6)


def _sun(canvas, x, y, radius):
    canvas.star(x, y, radius * 1.65, radius * 1.05, 12).fill(ORANGE)
    canvas.disc(x, y, radius * 1.12).fill(CREAM)
    canvas.disc(x, y, radius).fill(GOLD)


def title(canvas, height):
    right = canvas.width
    canvas.rect(0, 0, right, height).fill(EDGE)
    sun_x = right - 88
    with canvas.rect(0, 0, right, height).clipped():
        for radius, colour in ((50, "#bf5021"), (40, "#cc5e23"), (30, "#dc7026")):
            canvas.disc(sun_x, 22, radius).fill(colour)
    canvas.rect(0, height - 3, right, 1).fill(EMBER)
    canvas.rect(0, height - 2, right, 2).fill(GOLD)
    for index, x in enumerate(range(right - 63, right - 3, 12)):
        canvas.polygon((x + 1, height), (x + 11, height), (x + 6, height + 9))
        canvas.fill((ORANGE, GOLD, EDGE)[index % 3])
    canvas.star(sun_x, 22, 21, 13, 12).fill("#ffa530")
    canvas.disc(sun_x, 22, 13.5).fill(CREAM)
    canvas.disc(sun_x, 22, 12).fill(GOLD)
    glyphs.bookmark(canvas, sun_x, 22.5, 13, EDGE)

    canvas.star(16, 12, 7, 2.6, 4).fill(GOLD)
    canvas.text(27, 19, "Morvane", 16, EMBER, bold=True)
    canvas.text(26, 18, "Morvane", 16, CREAM, bold=True)


def title_button(canvas, x, y, state, closes):
    outline, face, ink = {
        NORMAL: ("#f2b271", "#9c3816", CREAM),
        HOVER: (CREAM, "#f2320f", CREAM) if closes else (CREAM, GOLD, EMBER),
        PRESSED: ("#3d1204", "#5e1d08", GOLD),
    }[state]
    canvas.chamfered(x - 9, y - 8, 18, 16, 3).fill(outline)
    canvas.chamfered(x - 8, y - 7, 16, 14, 2.5).fill(face)
    return ink


def footer(canvas, height):
    canvas.rect(0, 0, canvas.width, height).fill(EDGE)
    with canvas.rect(0, 3, 85, height).clipped():
        canvas.rect(0, 0, 85, height).fill("#ffdf9a")
        _sun(canvas, 47, 14, 5.5)
        canvas.polygon((0, 16), (17, 7), (40, 19), (54, 17), (70, 8), (85, 15), (85, 22), (0, 22))
        canvas.fill("#e5853a")
        canvas.polygon((0, 12), (14, 18), (29, 13), (46, 20), (62, 15), (73, 18), (85, 12),
                       (85, 22), (0, 22)).fill(EDGE)


def button(canvas, x, y, width, height, state):
    outline, face, lip = FACES[state]
    cut = 4 if width > 20 else 2
    canvas.chamfered(x, y, width, height, cut).fill(outline)
    with canvas.chamfered(x + 1, y + 1, width - 2, height - 2, cut - 0.5).clipped():
        canvas.rect(x, y, width, height).fill(face)
        canvas.rect(x, y if state == PRESSED else y + height - 3, width, 3).fill(lip)
    return EMBER


def tiny_button(canvas, x, y, size, state, closes):
    if state == NORMAL:
        return CREAM
    canvas.rect(x, y, size, size).fill(GOLD if state == HOVER else "#4c1606")
    return EMBER if state == HOVER else GOLD


def frame(canvas, corner):
    size = canvas.width
    canvas.rect(0.5, 0.5, size - 1, size - 1).stroke("#e8c48c")
    for x in (0, size - corner):
        for y in (0, size - corner):
            canvas.rect(x, y, corner, corner)
    with canvas.clipped():
        canvas.rect(0.5, 0.5, size - 1, size - 1).stroke(EDGE)


def compact(canvas):
    width, height = canvas.width, canvas.height
    canvas.rect(0, 0, width, height).fill(EDGE)
    canvas.rect(0, 26, width, height - 26).fill(ORANGE)
    canvas.rect(0, 26, width, 1).fill(GOLD)
    for y in (7, 14, 21, 33, 40):
        canvas.star(6, y, 3, 2.1, 4).fill(GOLD if y < 26 else CREAM)
