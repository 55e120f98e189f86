"""The pictures built into Morvane: its icon and the about box."""

from . import glyphs, icons, sky
from .canvas import WHITE, Canvas, radial, vertical


def emblem(canvas):
    with canvas.rounded(2, 2, 60, 60, 13).clipped():
        canvas.rect(0, 0, 64, 64).fill(vertical(0, 64, "#1c6cc8", "#62b8f6"))
        sky.cloud(canvas, 14, 65, 0.9, "#ffffff70")
        sky.cloud(canvas, 52, 66, 0.9, "#ffffff70")
        glyphs.bookmark(canvas, 32, 29, 53.3, "#0c3f8060")
        glyphs.bookmark(canvas, 32, 26, 53.3, WHITE)
        canvas.star(32, 21.5, 14, 6.2, 5).fill(vertical(8, 34, "#ffc63f", "#f28c1c"))
    canvas.rounded(2.5, 2.5, 59, 59, 12.5).stroke("#155aa8")


def about():
    canvas = Canvas(286, 181, vertical(0, 130, "#2272cc", "#4fa4ec", "#a8dafc"))
    canvas.rect(0, 0, 286, 181).fill(radial(270, 0, 120, "#8fdcff90", "#8fdcff00"))
    for x, base, scale in ((30, 126, 1.5), (150, 128, 1.3), (250, 124, 1.8)):
        sky.cloud(canvas, x, base, scale, "#ffffff60")
    for x, base, scale in ((8, 130, 1.3), (66, 132, 1.2), (120, 130, 0.9), (196, 132, 1.3),
                           (268, 131, 1.5)):
        sky.cloud(canvas, x, base, scale, sky.BACK)
    canvas.rect(0, 123, 286, 58).fill(sky.BACK)
    sky.paper_plane(canvas, 256, 74, 1.2)

    canvas.rounded(22, 24, 64, 64, 15).fill("#ffffffb0")
    with canvas.placed(22, 24):
        emblem(canvas)
    canvas.text(99, 56, "Morvane", 32, "#14559c", bold=True)
    canvas.text(98, 54, "Morvane", 32, WHITE, bold=True)
    canvas.text(101, 81, "2005 版  3.01", 15, "#0d3c74", bold=True)

    canvas.text(143, 145, "常用网址，随手收藏", 14, sky.HEADING, centred=True)
    canvas.text(143, 166, "支持系统：Windows 10/11 和 Linux", 12, sky.TEXT, centred=True)
    canvas.rect(1, 1, 284, 179).stroke(sky.EDGE, 2)
    return canvas.image().convert("RGB")


def write(folder):
    folder.mkdir(parents=True, exist_ok=True)
    about().save(folder / "about.jpg", quality=95, subsampling=0)
    icons.write(emblem, folder)
