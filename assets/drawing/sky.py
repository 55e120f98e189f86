"""The skin 晴空: glossy, rounded and light blue, with clouds.

Functions that paint a button's face return the colour for its sign.
"""

from . import glyphs
from .canvas import HOVER, NORMAL, PRESSED, WHITE, Canvas, vertical

NAME, INDEX, COLOUR_FORMAT = "晴空", "sky", "{:d}"

BACK, TEXT, HEADING = "#eef6fe", "#123a66", "#1868b8"
EDGE, EDGE_WIDTH = "#3a8ad8", 2
FIELD_LINE = "#7fb0de"

# Outline, then the face from top to bottom.
FACES = {
    NORMAL: ("#6aa3d8", "#ffffff", "#e6f2fd", "#c4dff8", "#d6ebfc"),
    HOVER: ("#1f8fe0", "#f2fdff", "#c4f0ff", "#8edcff", "#c2f4ff"),
    PRESSED: ("#2465a8", "#74b0e6", "#8fc3f0", "#a2cff5", "#b4dafa"),
}

shape = Canvas.rounded
arrow = glyphs.chevron


def cloud(canvas, x, base, scale, paint):
    """A cloud about 44 x 19 at scale 1, standing on the row `base`."""
    with canvas.placed(x, base, scale):
        canvas.rounded(-22, -8, 44, 8, 4)
        canvas.disc(-11, -8, 6).disc(0, -10.5, 8.5).disc(11, -7, 6)
    canvas.fill(paint)


def paper_plane(canvas, x, y, scale):
    with canvas.placed(x, y, scale):
        canvas.polygon((-2, 2), (9, -6), (-1, 7)).fill("#a9d2f6")
        canvas.polygon((-9, 0), (9, -6), (-3, 2.5))
        canvas.polygon((-1, 3), (9, -6), (5, 6)).fill(WHITE)


def title(canvas, height):
    right, low = canvas.width, canvas.height
    sweep = ((0, 0), (right, 0), (right, low - 1),
             (right - 70, low - 1, right - 70, height, right - 138, height), (0, height))
    with canvas.polygon(*sweep).clipped():
        canvas.rect(0, 0, right, low).fill(vertical(0, low, "#2f86dc", "#62b4f4", "#b4e0fd"))
        canvas.rect(0, 1, right, 11).fill(vertical(1, 12, "#ffffff60", "#ffffff10"))
        cloud(canvas, right - 52, low - 3, 0.8, "#ffffff70")
    canvas.rect(0, 0, right, 1).fill(EDGE)
    for x, base, scale in ((22, 0, 1), (52, 1, 0.8), (78, -5, 0.85), (100, -10, 0.7), (122, -13, 0.55)):
        cloud(canvas, right - x, low + base, scale, BACK)
    paper_plane(canvas, right - 78, 12, 0.95)
    for x, y in ((92, 15), (97, 15.5), (102, 15), (107, 13.5), (112, 11.5), (117, 10.5)):
        canvas.disc(right - x, y, 0.8).fill("#ffffffc0")

    glyphs.bookmark(canvas, 17, 14, 16, "#1b5fa880")
    glyphs.bookmark(canvas, 17, 13, 16, WHITE)
    canvas.star(17, 10.5, 4, 1.7, 5).fill("#f7b52c")
    canvas.text(29, 20, "Morvane", 16, "#14559c", bold=True)
    canvas.text(29, 19, "Morvane", 16, WHITE, bold=True)


def title_button(canvas, x, y, state, closes):
    if closes:
        faces = (("#f7a596", "#dd5846"), ("#ffb09c", "#ff2e14"), ("#8e1c10", "#c4402e"))
    else:
        faces = (("#6db8f6", "#2474cc"), ("#8cf0ff", "#08a8f0"), ("#0e3f7c", "#2468b4"))
    if state == HOVER:
        canvas.disc(x, y, 10).fill("#ffffff90")
    canvas.disc(x, y, 8.6).fill(WHITE)
    canvas.disc(x, y, 7.6).fill(vertical(y - 8, y + 6, *faces[state]))
    return WHITE


def footer(canvas, height):
    canvas.rect(0, 0, canvas.width, height).fill(vertical(0, height, "#a5d8fc", "#56a8ee"))
    cloud(canvas, 52, height, 0.85, "#ffffff80")
    cloud(canvas, 22, height + 1, 1, WHITE)
    cloud(canvas, 72, 11, 0.42, WHITE)


def button(canvas, x, y, width, height, state):
    outline, *face = FACES[state]
    radius = 4 if width > 20 else 2.5
    canvas.rounded(x, y, width, height, radius).fill(outline)
    canvas.rounded(x + 1, y + 1, width - 2, height - 2, radius - 1)
    canvas.fill(vertical(y, y + height, *face))
    if state != PRESSED:
        canvas.rounded(x + 1.5, y + 1.5, width - 3, height - 3, radius - 1.5).stroke("#ffffff90")
    return TEXT if state == PRESSED else HEADING


def tiny_button(canvas, x, y, size, state, closes):
    if state == NORMAL:
        return WHITE
    faces = ("#f4432c", "#8e1c10") if closes else ("#12b8f4", "#0e3f7c")
    canvas.rounded(x, y, size, size, 1.5).fill(faces[state - 1])
    return WHITE


def frame(canvas, corner):
    canvas.rounded(0.5, 0.5, canvas.width - 1, canvas.height - 1, 2).stroke("#8dbbe6")


def compact(canvas):
    width, height = canvas.width, canvas.height
    canvas.rect(0, 0, width, height).fill(vertical(0, height, "#2f86dc", "#58abf0", "#7cc2f8"))
    canvas.rect(0, 1, width, 12).fill(vertical(1, 13, "#ffffff50", "#ffffff08"))
    for y in range(9, 41, 5):
        canvas.disc(6, y + 0.5, 1.2).fill("#ffffffd0")
