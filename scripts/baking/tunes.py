"""Plays ABC tunes into seamless loops, as content/sounds/README.md describes."""

import re
import tempfile
from array import array
from functools import partial
from pathlib import Path

from . import audio
from .job import BakeError, run, sources

TABLE = audio.TABLE

SOUND_FONT = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")
CHANNELS = 2
LOUDNESS_DB = -26  # under the effects
LONGEST_TAIL = 6  # seconds that the synthesiser may ring on after the last bar


def jobs(content, prefixes):
    for name, path in sources(content / "sounds", ".abc", prefixes):
        inputs = (path.read_bytes(), Path(__file__).read_bytes())
        yield audio.job(name, f"{path}:1", inputs, CHANNELS, partial(_render, path))


def _render(path):
    place = f"{path}:1"
    text = path.read_text(encoding="utf-8")
    beats = re.search(r"^% loop: ([1-9]\d*) beats$", text, re.MULTILINE)
    tempo = re.search(r"^Q:1/4=([1-9]\d*)$", text, re.MULTILINE)
    if not beats or not tempo:
        raise BakeError(place, "a tune needs the lines '% loop: N beats' and 'Q:1/4=N'")
    seconds = int(beats[1]) * 60 / int(tempo[1])

    samples = _play(path, place)
    played = len(samples) / CHANNELS / audio.RATE
    if not seconds <= played <= seconds + LONGEST_TAIL:
        raise BakeError(place, f"the loop is {seconds:.1f} s long, but the tune plays for {played:.1f} s")
    loop = audio.folded(samples, audio.frames(seconds) * CHANNELS)
    return audio.levelled(loop, audio.rms(loop), LOUDNESS_DB)


def _play(path, place):
    if not SOUND_FONT.exists():
        raise BakeError(SOUND_FONT, "the sound font is not installed; scripts/build installs it")
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder) / "tune.mid", Path(folder) / "tune.raw"
        # abc2midi reports a mistake, such as a short bar, and still succeeds.
        report = run(place, ["abc2midi", path.resolve(), "-o", midi]).decode(errors="replace")
        if mistake := re.search(r"(?:Error|Warning) in line-char (\d+)-\d+ : (.*)", report):
            raise BakeError(f"{path}:{mistake[1]}", mistake[2])
        output = ["-r", audio.RATE, "-T", "raw", "-O", "float", "-F", raw]
        run(place, ["fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", *output, SOUND_FONT, midi])
        return array("f", raw.read_bytes())
