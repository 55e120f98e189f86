"""The fixed look of Tavrelo: a night sky with a compass star, and silver buttons.

The backgrounds frame controls that lie at fixed places; those places are the numbers used here.
"""

import random

from . import glyphs, icons
from .canvas import HOVER, NORMAL, PRESSED, WHITE, Canvas, horizontal, radial, vertical

NIGHT, ROYAL, RIM, PAPER, GOLD = "#091450", "#11289d", "#7f9cf0", "#eef2fd", "#ffd75a"
TITLE_HEIGHT = 21
STATE_NAMES = {NORMAL: "normal", HOVER: "hover", PRESSED: "pressed"}


def _compass(canvas, x, y, radius):
    canvas.disc(x, y, radius * 0.66).stroke("#b9ccff", max(1, radius / 12))
    canvas.star(x, y, radius, radius * 0.3, 4).fill(GOLD)
    with canvas.polygon((x, y), (x, y - radius), (x + radius, y - radius)) \
            .polygon((x, y), (x + radius, y), (x + radius, y + radius)) \
            .polygon((x, y), (x, y + radius), (x - radius, y + radius)) \
            .polygon((x, y), (x - radius, y), (x - radius, y - radius)).clipped():
        canvas.star(x, y, radius, radius * 0.3, 4).fill("#e8992a")


def _stars(canvas, x, y, width, height, count, colour="#ffffffa0"):
    scatter = random.Random(count).random
    for _ in range(count):
        canvas.disc(x + scatter() * width, y + scatter() * height, 0.4 + scatter() * 0.55)
    canvas.fill(colour)


def _window(width, height, title, body):
    canvas = Canvas(width, height, body)
    canvas.rect(0, 0, width, TITLE_HEIGHT)
    canvas.fill(horizontal(0, width, "#2a4ad0", ROYAL, NIGHT))
    canvas.rect(0, 1, width, 9).fill(vertical(1, 10, "#ffffff48", "#ffffff10"))
    _stars(canvas, 125, 3, width - 180, 15, (width - 180) // 12)
    canvas.rect(0, TITLE_HEIGHT, width, 1).fill(horizontal(0, width, GOLD, "#c89a40", RIM))
    _compass(canvas, 13, 11, 8)
    canvas.text(26, 17, title, 13, NIGHT, bold=True)
    canvas.text(25, 16, title, 13, WHITE, bold=True)
    return canvas


def _framed(canvas):
    canvas.rect(0.5, 0.5, canvas.width - 1, canvas.height - 1).stroke(NIGHT)
    canvas.rect(1.5, 1.5, canvas.width - 3, canvas.height - 3).stroke("#4a68d8")
    return canvas.image().convert("RGB")


def _dialog(width, height, title, shelf):
    """A light dialog whose buttons stand on a darker shelf, from the row `shelf` down."""
    canvas = _window(width, height, title, vertical(TITLE_HEIGHT, shelf, WHITE, PAPER))
    canvas.rect(0, shelf, width, height - shelf).fill(vertical(shelf, height, "#c4d1f6", "#9db2ee"))
    canvas.rect(0, shelf, width, 1).fill("#93a8e6")
    with canvas.rect(0, shelf + 1, width, height).clipped():
        for radius in (20, 32, 44):
            canvas.disc(width, height, radius).disc(0, height, radius).fill("#ffffff24")
    return canvas


def main_window():
    canvas = _window(432, 300, "Tavrelo V2.2", vertical(TITLE_HEIGHT, 274, NIGHT, "#1631ac"))
    canvas.rect(0, 22, 432, 278).fill(radial(432, 300, 200, "#4f8cff70", "#4f8cff00"))
    _stars(canvas, 412, 26, 16, 240, 16)
    _stars(canvas, 3, 26, 10, 240, 11)

    canvas.rounded(15.5, 27.5, 95, 260, 6).fill("#7f9cf030")
    canvas.rounded(15.5, 27.5, 95, 260, 6).stroke("#7f9cf080")
    canvas.text(63, 44, "网址分类", 12, "#dbe5ff", centred=True)
    for x in (29, 97):
        canvas.star(x, 39.5, 4, 1.3, 4).fill(GOLD)

    canvas.rounded(120, 24, 290, 217, 4).fill("#060d3ac0")
    canvas.rounded(120.5, 24.5, 289, 216, 4).stroke("#4a68d8")
    canvas.rect(125.5, 41.5, 280, 168).stroke(RIM)
    return _framed(canvas)


def strip():
    canvas = Canvas(427, 25, vertical(0, 25, "#13247e", "#060d3a", "#060d3a"))
    canvas.rect(0, 0, 427, 1).fill(RIM)
    for x in range(5, 427, 8):
        canvas.rect(x, 1, 1, 5 if x % 40 == 13 else 2).fill("#7f9cf090")
    return canvas.image().convert("RGB")


def add_dialog():
    canvas = _dialog(289, 169, "增加网址", 113)
    for top in (47, 76):
        canvas.rounded(60, top - 2, 208, 25, 3).fill("#c4d1f6")
        canvas.rect(61, top - 1, 206, 23).fill("#5572d4")
        canvas.rect(62, top, 204, 21).fill(WHITE)
    return _framed(canvas)


def message_dialog():
    canvas = _dialog(221, 153, "提示", 99)
    canvas.disc(37, 63, 18).fill("#c4d1f6")
    canvas.disc(37, 63, 16).fill(vertical(47, 79, "#4a72ec", ROYAL))
    canvas.polygon((34.4, 53), (39.6, 53), (38.4, 66), (35.6, 66)).disc(37, 71, 2.4).fill(GOLD)
    return _framed(canvas)


def about_dialog():
    canvas = _dialog(281, 193, "关于", 151)
    canvas.rounded(23, 33, 235, 114, 4).fill("#c4d1f6")
    canvas.rect(25, 35, 231, 110).fill("#5572d4")
    return _framed(canvas)


def about_panel():
    canvas = Canvas(229, 108, vertical(0, 108, NIGHT, ROYAL))
    _stars(canvas, 0, 0, 229, 108, 36, "#9db2ee60")
    canvas.disc(192, 76, 32).disc(192, 76, 27).stroke("#7f9cf028")
    canvas.star(192, 76, 46, 12, 4).fill("#7f9cf030")
    return canvas.image().convert("RGB")


def button(state):
    outline, *face = {
        NORMAL: ("#4560b8", WHITE, "#e9eefb", "#c6d2f2", "#d8e1f9"),
        HOVER: ("#c4861a", "#fffdf0", "#fff2bc", "#ffdf80", "#ffeca8"),
        PRESSED: ("#1a2c88", "#8fa9e8", "#a9bef2", "#b6c9f6", "#c2d3fa"),
    }[state]
    canvas = Canvas(60, 23)
    canvas.rounded(0, 0, 60, 23, 3.5).fill(outline)
    canvas.rounded(1, 1, 58, 21, 2.5).fill(vertical(0, 23, *face))
    return canvas.image()


def title_button(state, closes):
    outline, face = {
        NORMAL: (RIM, "#2a4ad0"),
        HOVER: (WHITE, "#f0482c" if closes else "#3c9cff"),
        PRESSED: (GOLD, "#7c1608" if closes else "#060d3a"),
    }[state]
    canvas = Canvas(15, 13)
    canvas.rounded(0, 0, 15, 13, 2.5).fill(outline)
    canvas.rounded(1, 1, 13, 11, 1.5).fill(face)
    ink = GOLD if state == PRESSED else WHITE
    if closes:
        glyphs.cross(canvas, 7.5, 6.5, ink, 2.5)
    else:
        canvas.rect(4, 8, 7, 2).fill(ink)
    return canvas.image()


def emblem(canvas):
    canvas.disc(32, 32, 31).fill(RIM)
    canvas.disc(32, 32, 29).fill(vertical(3, 61, "#2a4ad0", NIGHT))
    _compass(canvas, 32, 32, 28)


def write(folder):
    pictures = {"main": main_window(), "strip": strip(), "add": add_dialog(),
                "message": message_dialog(), "about": about_dialog(), "about_panel": about_panel()}
    for state, name in STATE_NAMES.items():
        pictures[f"button_{name}"] = button(state)
        pictures[f"close_{name}"] = title_button(state, closes=True)
        pictures[f"min_{name}"] = title_button(state, closes=False)

    folder.mkdir(parents=True, exist_ok=True)
    for name, picture in pictures.items():
        picture.save(folder / f"{name}.png")
    icons.write(emblem, folder)
