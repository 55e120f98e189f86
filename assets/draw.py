#!/usr/bin/python3
"""Redraws every picture of Morvane and Tavrelo, and the skins' skin.ini files.

Needs Debian's python3-cairo, python3-pil and fonts-wqy-microhei. The results are committed, so
building the programs needs none of them.
"""

import sys
from pathlib import Path

sys.dont_write_bytecode = True

from drawing import morvane, skin, sky, sun, tavrelo  # noqa: E402


def main():
    assets = Path(__file__).resolve().parent
    for theme in (sky, sun):
        skin.write(theme, assets / "Morvane" / "Skin" / theme.NAME)
    morvane.write(assets / "builtin" / "morvane")
    tavrelo.write(assets / "builtin" / "tavrelo")


if __name__ == "__main__":
    main()
