"""Cuts SVG sheets into pictures, as content/art/README.md describes."""

import math
import re
import xml.etree.ElementTree as ET
from xml.parsers import expat

from .job import BakeError, Job, digest, run, sources

TABLE = "pictures.tsv"

PIXELS_PER_UNIT = 1.35
LARGEST_SIDE = 4096  # pixels; any graphics card holds a texture of this size
NAME = re.compile(r"[\w.-]+")
URL = re.compile(r"url\(\s*['\"]?#([^)'\"\s]+)")


def jobs(content, prefixes):
    style = content / "art" / "style.css"
    css = style.read_text(encoding="utf-8") if style.exists() else None
    for name, path in sources(content / "art", ".svg", prefixes):
        sheet = Sheet(path)
        for group in sheet.groups:
            yield from Picture(sheet, group).jobs(name, style, css)


class Sheet:
    """A parsed SVG file whose elements remember their lines."""

    def __init__(self, path):
        self.path = path
        self._lines = {}
        self.root = self._parse()
        self.groups = self.root.findall("g")
        self._owners = self._index_ids()
        self._uses = {top: self._owners_used_by(top) for top in self.root}

    def place(self, element):
        return f"{self.path}:{self._lines[element]}"

    def numbers(self, element, attribute, count, default=None):
        text = element.get(attribute)
        if text is None:
            return default
        try:
            values = [float(word) for word in text.replace(",", " ").split()]
        except ValueError:
            values = []
        if len(values) != count or not all(map(math.isfinite, values)):
            raise BakeError(self.place(element), f'{attribute}="{text}" is not {count} number(s)')
        return values

    def support_for(self, group):
        """All that `group` may draw on. Pictures it doesn't use are left out, so changing them doesn't bake it again."""
        pending = [group] + [top for top in self.root if top.tag != "g"]
        needed = set(pending)
        while pending:
            found = self._uses[pending.pop()] - needed
            needed |= found
            pending += found
        return [top for top in self.root if top in needed and top is not group]

    def _parse(self):
        builder = ET.TreeBuilder()
        parser = expat.ParserCreate()

        def start(tag, attributes):
            self._lines[builder.start(tag, attributes)] = parser.CurrentLineNumber

        parser.StartElementHandler = start
        parser.EndElementHandler = builder.end
        parser.CharacterDataHandler = builder.data
        try:
            parser.Parse(self.path.read_bytes(), True)
        except expat.ExpatError as error:
            raise BakeError(f"{self.path}:{error.lineno}", expat.ErrorString(error.code)) from None
        return builder.close()

    def _index_ids(self):
        """Maps each id to the top-level element that holds it."""
        owners = {}
        for top in self.root:
            for element in top.iter():
                name = element.get("id")
                if name in owners:
                    raise BakeError(self.place(element), f"the id '{name}' is used twice")
                if name:
                    owners[name] = top
        return owners

    def _owners_used_by(self, top):
        used = set()
        for element in top.iter():
            ids = URL.findall(" ".join([*element.attrib.values(), element.text or ""]))
            ids += [link[1:] for key, link in element.items() if key.endswith("href") and link.startswith("#")]
            for target in ids:
                if target not in self._owners:
                    raise BakeError(self.place(element), f"nothing in this sheet has the id '{target}'")
                used.add(self._owners[target])
        return used


class Picture:
    """One top-level group of a sheet."""

    def __init__(self, sheet, group):
        self.sheet = sheet
        self.group = group
        self.place = sheet.place(group)
        if not NAME.fullmatch(group.get("id", "")):
            raise BakeError(self.place, "a picture needs an id of letters, digits, '_', '.' and '-'")

        self.box = sheet.numbers(group, "data-box", 4) or sheet.numbers(sheet.root, "viewBox", 4)
        if self.box is None:
            raise BakeError(self.place, "a picture needs a data-box, or its sheet a viewBox")
        left, top, width, height = self.box
        self.pivot = sheet.numbers(group, "data-pivot", 2, [left + width / 2, top + height / 2])
        self.slice = sheet.numbers(group, "data-slice", 4, [0, 0, 0, 0])
        [zoom] = sheet.numbers(group, "data-zoom", 1) or sheet.numbers(sheet.root, "data-zoom", 1, [1])
        if min(width, height, zoom) <= 0:
            raise BakeError(self.place, "a picture's width, height and zoom must be above 0")

        self.pixels = [max(1, round(side * PIXELS_PER_UNIT * zoom)) for side in (width, height)]
        if max(self.pixels) > LARGEST_SIDE:
            raise BakeError(self.place, f"a side of {max(self.pixels)} pixels is over the limit of {LARGEST_SIDE}")

    def jobs(self, sheet_name, style, css):
        picture_id = f"{sheet_name}/{self.group.get('id')}"
        yield self._job(picture_id, None, style, css)
        for entry in self.group.get("data-colors", "").split():
            name, _, color = entry.partition(":")
            if not NAME.fullmatch(name) or not color:
                raise BakeError(self.place, f"'{entry}' in data-colors is not name:#rgb")
            yield self._job(f"{picture_id}-{name}", color, style, css)

    def _job(self, picture_id, color, style, css):
        svg = self._svg(color)
        command = ["rsvg-convert"] + (["--stylesheet", style] if css else [])
        return Job(
            id=picture_id,
            output=f"art/{picture_id}.png",
            place=self.place,
            key=digest(svg, css),
            make=lambda path: path.write_bytes(run(self.place, command, svg)),
            columns=lambda baked: self._columns(),
        )

    def _svg(self, color):
        """A document that shows this picture alone."""
        paint = {"color": color} if color else {}
        frame = {
            "xmlns": "http://www.w3.org/2000/svg",
            "viewBox": " ".join(map(str, self.box)),
            "width": str(self.pixels[0]),
            "height": str(self.pixels[1]),
            "preserveAspectRatio": "none",
        }
        root = ET.Element("svg", self.sheet.root.attrib | frame | paint)
        ET.SubElement(root, "defs").extend(self.sheet.support_for(self.group))
        ET.SubElement(root, "g", self.group.attrib | paint).extend(self.group)
        return ET.tostring(root)

    def _columns(self):
        """Size in units, size in pixels, place, pivot within the box, and slice borders; all with y up."""
        left, top, width, height = self.box
        x, y = self.pivot
        slice_left, slice_top, slice_right, slice_bottom = self.slice
        return [
            *(width, height),
            *self.pixels,
            *(x, 0 - y),
            *((x - left) / width, 1 - (y - top) / height),
            *(slice_left, slice_bottom, slice_right, slice_top),
        ]
