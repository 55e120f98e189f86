"""Cuts a theme's drawings into the pictures of a Morvane skin, and writes its skin.ini.

A theme is a module (sky, sun) that paints whole bars and faces. The sizes are here because the
windows' layouts dictate them: captions, text boxes and the news strip lie at fixed offsets.
Skin pictures are opaque, so every button is drawn on the bar that it will cover.
"""

from . import glyphs
from .canvas import HOVER, NORMAL, PRESSED, STATES, WHITE, Canvas, channels

WINDOW_WIDTH = 395

# A higher title would push the edit dialog's buttons against its bottom edge. Only the left piece
# counts for that, so the right one may hang lower, down to the dialog's first field.
TITLE_HEIGHT = 26
TITLE_LEFT_WIDTH = 130
TITLE_RIGHT_WIDTH, TITLE_RIGHT_HEIGHT = 140, 44
TITLE_BUTTON_WIDTH = 20

# The status line starts 3 px below the top of the middle piece and 11 px behind the left one. The
# low, narrow left piece and the blank top of the other two put it, uncovered, under the list.
FOOTER_HEIGHT, FOOTER_BAR_HEIGHT = 42, 22
FOOTER_LEFT_WIDTH, FOOTER_MIDDLE_WIDTH = 31, 4

# Two plain and three menu buttons fill the command row exactly.
BUTTON_WIDTH, MENU_BUTTON_WIDTH, BUTTON_HEIGHT = 56, 72, 22

# With smaller corners the lists cover the bottom line of their frames.
CORNER = 8

FIELD_HEIGHT, ARROW_WIDTH = 20, 18
COMPACT_HEIGHT = 48


def title_pieces(theme):
    def bar():
        canvas = Canvas(WINDOW_WIDTH, TITLE_RIGHT_HEIGHT, theme.BACK)
        theme.title(canvas, TITLE_HEIGHT)
        _side_edges(theme, canvas)
        return canvas

    right = WINDOW_WIDTH - TITLE_RIGHT_WIDTH
    yield "title1", bar().cut(0, 0, TITLE_LEFT_WIDTH, TITLE_HEIGHT)
    yield "title2", bar().cut(TITLE_LEFT_WIDTH, 0, 8, TITLE_HEIGHT)
    yield "title3", bar().cut(right, 0, TITLE_RIGHT_WIDTH, TITLE_RIGHT_HEIGHT)

    width = TITLE_BUTTON_WIDTH
    for key, left, glyph in (("win_close", WINDOW_WIDTH - width - 13, glyphs.cross),
                             ("win_min", WINDOW_WIDTH - 2 * width - 17, glyphs.dash)):
        for state in STATES:
            canvas = bar()
            ink = theme.title_button(canvas, left + width // 2, 13, state, key == "win_close")
            glyph(canvas, left + width // 2, 13 + (state == PRESSED), ink)
            yield f"{key}{state + 1}", canvas.cut(left, 0, width, TITLE_HEIGHT - 2)


def edge_pieces(theme):
    # One flat colour, since in the dialogs the side edges also cross the title bar.
    for key in ("win_left", "win_right"):
        yield key, Canvas(theme.EDGE_WIDTH, 8, theme.EDGE).image()
    yield "botton4", Canvas(8, theme.EDGE_WIDTH, theme.EDGE).image()


def footer_pieces(theme):
    canvas = Canvas(WINDOW_WIDTH, FOOTER_HEIGHT, theme.BACK)
    top = FOOTER_HEIGHT - FOOTER_BAR_HEIGHT
    with canvas.placed(0, top), canvas.rect(0, 0, WINDOW_WIDTH, FOOTER_BAR_HEIGHT).clipped():
        theme.footer(canvas, FOOTER_BAR_HEIGHT)
        _side_edges(theme, canvas)
        canvas.rect(0, FOOTER_BAR_HEIGHT - 2, WINDOW_WIDTH, 2).fill(theme.EDGE)
        # The news strip covers 299 x 17 from (92, 3).
        theme.shape(canvas, 88, 3, 305, 17, 2).fill(theme.BACK)
    _side_edges(theme, canvas)

    right = FOOTER_LEFT_WIDTH + FOOTER_MIDDLE_WIDTH
    yield "botton1", canvas.cut(0, top, FOOTER_LEFT_WIDTH, FOOTER_BAR_HEIGHT)
    yield "botton2", canvas.cut(FOOTER_LEFT_WIDTH, 0, FOOTER_MIDDLE_WIDTH, FOOTER_HEIGHT)
    yield "botton3", canvas.cut(right, 0, WINDOW_WIDTH - right, FOOTER_HEIGHT)


def button_pieces(theme):
    for state in STATES:
        canvas = Canvas(BUTTON_WIDTH, BUTTON_HEIGHT, theme.BACK)
        theme.button(canvas, 0, 0, BUTTON_WIDTH, BUTTON_HEIGHT, state)
        yield f"win_button{state + 1}", canvas.image()

        canvas = Canvas(MENU_BUTTON_WIDTH, BUTTON_HEIGHT, theme.BACK)
        ink = theme.button(canvas, 0, 0, MENU_BUTTON_WIDTH, BUTTON_HEIGHT, state)
        theme.arrow(canvas, 54, 11 + (state == PRESSED), ink)
        yield f"win_buttons{state + 1}", canvas.image()


def frame_pieces(theme):
    canvas = Canvas(3 * CORNER, 3 * CORNER, theme.BACK)
    theme.frame(canvas, CORNER)
    far = 2 * CORNER
    for number, (x, y) in enumerate([(0, 0), (far, 0), (0, far), (far, far)], 1):
        yield f"win_cape{number}", canvas.cut(x, y, CORNER, CORNER)
    yield "win_left_line", canvas.cut(0, CORNER, 1, CORNER)
    yield "win_on_line", canvas.cut(CORNER, 0, CORNER, 1)


def field_pieces(theme):
    def field(state=None):
        canvas = Canvas(60, FIELD_HEIGHT, theme.BACK)
        _field(theme, canvas, 0, 0, 60, FIELD_HEIGHT, state)
        return canvas

    # A text box takes its height from the left cap, and in the add dialog reaches that cap's last
    # row. With the cap one row short, the field's bottom line stays visible.
    yield "win_text_left", field().cut(0, 0, 2, FIELD_HEIGHT - 1)
    yield "win_text_mid", field().cut(10, 0, 8, FIELD_HEIGHT)
    for state in STATES:
        arrow = field(state).cut(60 - ARROW_WIDTH, 0, ARROW_WIDTH, FIELD_HEIGHT)
        yield f"win_text_right{state + 1}", arrow
    yield "win_text_right4", field().cut(56, 0, 4, FIELD_HEIGHT)


def compact_pieces(theme):
    """Drawn as a bar with one short field; the window repeats and stretches the field's pieces."""
    menu, field, join, browse, toggle, end, width = 12, 40, 100, 104, 134, 162, 174

    def bar(state=NORMAL, search_glyph=glyphs.magnifier):
        canvas = Canvas(width, COMPACT_HEIGHT)
        theme.compact(canvas)
        canvas.rect(0.5, 0.5, width - 1, COMPACT_HEIGHT - 1).stroke(theme.EDGE)
        # The news strip covers rows 28 to 44 and ends left of the browse button. The name stays
        # clear of the right end, since the search field opens between the two.
        theme.shape(canvas, 11, 28, width - 14, 17, 2).fill(theme.BACK)
        canvas.text((browse + end) // 2, 41, "Morvane", 11, theme.HEADING, bold=True, centred=True)
        _field(theme, canvas, field, 4, join - field, FIELD_HEIGHT, state)

        for left, glyph in ((menu, glyphs.menu), (browse + 3, glyphs.go), (toggle, search_glyph)):
            ink = theme.button(canvas, left, 4, 24, 20, state)
            glyph(canvas, left + 12, 14 + (state == PRESSED), ink)

        for top, closes in ((4, True), (14, False)):
            ink = theme.tiny_button(canvas, width - 9, top, 8, state, closes)
            if closes:
                glyphs.cross(canvas, width - 5, top + 4, ink, 2)
            else:
                glyphs.window(canvas, width - 5, top + 4, ink)
        return canvas

    def column(canvas, left, right):
        return canvas.cut(left, 0, right - left, COMPACT_HEIGHT)

    yield "small_win_left", column(bar(), 0, menu)
    yield "small_win_text_left", column(bar(), field, field + 4)
    yield "small_win_text_mid", column(bar(), field + 10, field + 18)
    yield "small_win_min", column(bar(), join, browse)
    yield "small_win_right", column(bar(), end, width)
    for state in STATES:
        canvas, number = bar(state), state + 1
        yield f"small_win_mnu{number}", column(canvas, menu, field)
        yield f"small_win_text_right{number}", column(canvas, join - ARROW_WIDTH, join)
        if state in (NORMAL, HOVER):
            yield f"small_win_browse{number}", column(canvas, browse, toggle)
        yield f"small_win_comr{number}", column(canvas, toggle, end)
        yield f"small_win_coml{number}", column(bar(state, glyphs.magnifier_closing), toggle, end)
        yield f"small_win_close{number}", canvas.cut(width - 9, 4, 8, 9)
        yield f"small_win_min{number}", canvas.cut(width - 9, 14, 8, 9)


def _side_edges(theme, canvas):
    canvas.rect(0, 0, theme.EDGE_WIDTH, canvas.height)
    canvas.rect(canvas.width - theme.EDGE_WIDTH, 0, theme.EDGE_WIDTH, canvas.height)
    canvas.fill(theme.EDGE)


def _field(theme, canvas, x, y, width, height, arrow_state):
    theme.shape(canvas, x, y, width, height, 3).fill(theme.FIELD_LINE)
    theme.shape(canvas, x + 1, y + 1, width - 2, height - 2, 2).fill(WHITE)
    if arrow_state is not None:
        left = x + width - ARROW_WIDTH
        ink = theme.button(canvas, left + 1, y + 2, ARROW_WIDTH - 3, height - 4, arrow_state)
        theme.arrow(canvas, left + 8.5, y + height / 2 + (arrow_state == PRESSED), ink)


def _settings(theme, keys):
    def colour(value):
        red, green, blue, _ = channels(value)
        return theme.COLOUR_FORMAT.format(red | green << 8 | blue << 16)

    lines = ["[main]", "Edition=3.1", "[SkinInfo]", f"SkinIndex={theme.INDEX}", "[color]",
             f"win_forecolor={colour(theme.HEADING)}",
             f"win_comcolor={colour(theme.TEXT)}",
             f"win_backcolor={colour(theme.BACK)}",
             "[folder]", *(f"{key}={key}.bmp" for key in keys)]
    return "".join(line + "\r\n" for line in lines).encode("ascii")


def write(theme, folder):
    pictures = {}
    for pieces in (title_pieces, edge_pieces, footer_pieces, button_pieces, frame_pieces,
                   field_pieces, compact_pieces):
        pictures.update(pieces(theme))

    folder.mkdir(parents=True, exist_ok=True)
    for key, picture in pictures.items():
        picture.convert("RGB").save(folder / f"{key}.bmp")
    (folder / "skin.ini").write_bytes(_settings(theme, sorted(pictures)))
