"""Signs shared by all the windows. Each is drawn around its centre (x, y)."""


def cross(canvas, x, y, ink, reach=3):
    canvas.line((x - reach, y - reach), (x + reach, y + reach))
    canvas.line((x - reach, y + reach), (x + reach, y - reach)).stroke(ink, 1 + reach / 4)


def dash(canvas, x, y, ink):
    canvas.rect(x - 4, y + 1, 8, 2).fill(ink)


def window(canvas, x, y, ink):
    canvas.rect(x - 2.5, y - 2.5, 5, 5).stroke(ink)
    canvas.rect(x - 3, y - 3, 6, 2).fill(ink)


def chevron(canvas, x, y, ink):
    canvas.line((x - 3, y - 1.5), (x, y + 1.5), (x + 3, y - 1.5)).stroke(ink, 1.7)


def triangle(canvas, x, y, ink):
    canvas.polygon((x - 4, y - 2), (x + 4, y - 2), (x, y + 3)).fill(ink)


def menu(canvas, x, y, ink):
    for offset in (-5, -1, 3):
        canvas.rect(x - 5, y + offset, 10, 2)
    canvas.fill(ink)


def go(canvas, x, y, ink):
    canvas.line((x - 5, y), (x + 4, y))
    canvas.line((x + 1, y - 4), (x + 5, y), (x + 1, y + 4)).stroke(ink, 2)


def magnifier(canvas, x, y, ink):
    canvas.disc(x - 1, y - 1, 3.8).stroke(ink, 1.6)
    canvas.line((x + 2.2, y + 2.2), (x + 5, y + 5)).stroke(ink, 2.2)


def magnifier_closing(canvas, x, y, ink):
    magnifier(canvas, x + 3, y, ink)
    canvas.polygon((x - 8, y), (x - 4, y - 4), (x - 4, y + 4)).fill(ink)


def bookmark(canvas, x, y, height, paint):
    with canvas.placed(x, y, height / 16):
        canvas.polygon((-6, -8), (6, -8), (6, 8), (0, 3.5), (-6, 8))
    canvas.fill(paint)
