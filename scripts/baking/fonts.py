"""Copies the two fonts from their Debian packages."""

import shutil
from functools import partial
from pathlib import Path

from .job import BakeError, Job, digest

TABLE = None

FONTS = {
    "fonts/title": Path("/usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf"),
    "fonts/body": Path("/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf"),
}


def jobs(_content, _prefixes):
    for name, font in FONTS.items():
        if not font.exists():
            raise BakeError(font, "the font is not installed; scripts/build installs it")
        yield Job(name, name + font.suffix, str(font), digest(font.read_bytes()), partial(shutil.copyfile, font))
