"""A small drawing vocabulary over cairo.

A paint is a colour ("#rrggbb" or "#rrggbbaa") or a gradient. Shape methods add to the current path
and return the canvas, so that a call reads `canvas.disc(8, 8, 4).fill(WHITE)`.
"""

import math
from contextlib import contextmanager

import cairo
from PIL import Image

FONT = "WenQuanYi Micro Hei"
WHITE = "#ffffff"

NORMAL, HOVER, PRESSED = STATES = range(3)


def channels(colour):
    """Red, green, blue and alpha, each 0..255."""
    return tuple(bytes.fromhex(colour[1:].ljust(8, "f")))


def _fractions(colour):
    return [value / 255 for value in channels(colour)]


def _with_stops(gradient, colours):
    for index, colour in enumerate(colours):
        gradient.add_color_stop_rgba(index / (len(colours) - 1), *_fractions(colour))
    return gradient


def vertical(top, bottom, *colours):
    return _with_stops(cairo.LinearGradient(0, top, 0, bottom), colours)


def horizontal(left, right, *colours):
    return _with_stops(cairo.LinearGradient(left, 0, right, 0), colours)


def radial(x, y, radius, *colours):
    return _with_stops(cairo.RadialGradient(x, y, 0, x, y, radius), colours)


class Canvas:
    def __init__(self, width, height, background=None):
        self.width, self.height = width, height
        self._surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
        self._context = cairo.Context(self._surface)
        options = cairo.FontOptions()
        options.set_antialias(cairo.ANTIALIAS_GRAY)
        options.set_hint_style(cairo.HINT_STYLE_SLIGHT)
        self._context.set_font_options(options)
        if background:
            self.rect(0, 0, width, height).fill(background)

    def rect(self, x, y, width, height):
        self._context.rectangle(x, y, width, height)
        return self

    def rounded(self, x, y, width, height, radius):
        left, right = x + radius, x + width - radius
        top, bottom = y + radius, y + height - radius
        self._context.new_sub_path()
        for turn, centre in enumerate([(right, bottom), (left, bottom), (left, top), (right, top)]):
            self._context.arc(*centre, radius, turn * math.pi / 2, (turn + 1) * math.pi / 2)
        self._context.close_path()
        return self

    def chamfered(self, x, y, width, height, cut):
        right, bottom = x + width, y + height
        return self.polygon(
            (x + cut, y), (right - cut, y), (right, y + cut), (right, bottom - cut),
            (right - cut, bottom), (x + cut, bottom), (x, bottom - cut), (x, y + cut))

    def disc(self, x, y, radius):
        self._context.new_sub_path()
        self._context.arc(x, y, radius, 0, 2 * math.pi)
        return self

    def line(self, first, *points):
        """A path through points (x, y) and Bezier segments (x1, y1, x2, y2, x, y)."""
        self._context.move_to(*first)
        for point in points:
            if len(point) == 6:
                self._context.curve_to(*point)
            else:
                self._context.line_to(*point)
        return self

    def polygon(self, *points):
        self.line(*points)
        self._context.close_path()
        return self

    def star(self, x, y, outer, inner, points):
        corners = []
        for index in range(2 * points):
            radius, angle = (inner if index % 2 else outer), math.pi * index / points
            corners.append((x + radius * math.sin(angle), y - radius * math.cos(angle)))
        return self.polygon(*corners)

    def fill(self, paint):
        self._use(paint)
        self._context.fill()

    def stroke(self, paint, width=1):
        self._use(paint)
        self._context.set_line_width(width)
        self._context.set_line_cap(cairo.LINE_CAP_ROUND)
        self._context.set_line_join(cairo.LINE_JOIN_ROUND)
        self._context.stroke()

    def text(self, x, baseline, text, size, paint, bold=False, centred=False):
        weight = cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL
        self._context.select_font_face(FONT, cairo.FONT_SLANT_NORMAL, weight)
        self._context.set_font_size(size)
        if centred:
            x -= round(self._context.text_extents(text).x_advance / 2)
        self._use(paint)
        self._context.move_to(x, baseline)
        self._context.show_text(text)
        self._context.new_path()

    @contextmanager
    def clipped(self):
        """Confines drawing to the current path."""
        self._context.save()
        self._context.clip()
        yield
        self._context.restore()

    @contextmanager
    def placed(self, x, y, scale=1):
        """Moves the origin to (x, y) and scales what is drawn."""
        self._context.save()
        self._context.translate(x, y)
        self._context.scale(scale, scale)
        yield
        self._context.restore()

    def image(self):
        self._surface.flush()
        size, pixels = (self.width, self.height), bytes(self._surface.get_data())
        return Image.frombytes("RGBA", size, pixels, "raw", "BGRa", self._surface.get_stride())

    def cut(self, x, y, width, height):
        return self.image().crop((x, y, x + width, y + height))

    def _use(self, paint):
        if isinstance(paint, str):
            self._context.set_source_rgba(*_fractions(paint))
        else:
            self._context.set_source(paint)
