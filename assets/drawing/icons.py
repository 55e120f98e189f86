"""Writes a program's icon in the sizes that the desktops use."""

from .canvas import Canvas


def write(emblem, folder):
    """`emblem` draws on a square of 64 units; each size is drawn afresh to keep it sharp."""
    def render(size):
        canvas = Canvas(size, size)
        with canvas.placed(0, 0, size / 64):
            emblem(canvas)
        return canvas.image()

    render(64).save(folder / "icon.png")
    images = [render(size) for size in (256, 48, 32, 16)]
    images[0].save(folder / "icon.ico", sizes=[image.size for image in images],
                   append_images=images[1:])
