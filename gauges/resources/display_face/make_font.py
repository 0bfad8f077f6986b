#!/usr/bin/python3
"""Builds the display face "U4_Q580_A" as a TrueType font file.

    make_font.py SEGMENTS OUT.ttf GAUGE_SOURCE...

SEGMENTS is the face's table of segment shapes (segments.txt beside this
script). GAUGE_SOURCE are the sources of the gauges that write display texts:
every character their texts can hold must have a glyph, or the build stops
naming the character and where it is written. A malformed row of the table
stops the build naming the row. The written file is read back and checked for
what Windows' font mapper needs to find the face by its name.
"""

import math
import re
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

FAMILY = "U4_Q580_A"
UNITS_PER_EM = 1000
# The cell stands on the baseline and is 900 units high; the line is one em,
# 950 above the baseline and 50 below, so the cell sits in its middle when a
# program centres the line in a box.
CELL_HEIGHT = 900
ASCENT = 950
DESCENT = 50


class TableError(Exception):
    pass


def parse_table(path):
    """The cell's geometry, the segments and the glyphs of the table."""
    cell = None
    segments = {}
    glyphs = {}  # character -> (segment names, decimal point, joins)
    aliases = []
    with open(path, encoding="ascii") as f:
        lines = f.read().splitlines()
    for number, raw in enumerate(lines, 1):
        line = raw.split("#", 1)[0].strip() if not raw.lstrip().startswith("'#'") else raw.strip()
        if not line:
            continue
        where = f"{path}:{number}: "
        try:
            if line.startswith("'"):
                if len(line) < 3 or line[2] != "'":
                    raise TableError("a glyph row starts with one character in single quotes")
                char = line[1]
                if char in glyphs or any(a[0] == char for a in aliases):
                    raise TableError(f"'{char}' has a row already")
                words = line[3:].split()
                if words[:1] == ["="]:
                    if len(words) != 2 or not re.fullmatch(r"'.'", words[1]):
                        raise TableError("an alias row is 'X' = 'Y'")
                    aliases.append((char, words[1][1], where))
                    continue
                point = "DP" in words
                joins = "joins" in words
                names = [w for w in words if w not in ("DP", "joins")]
                for name in names:
                    if name not in segments:
                        raise TableError(f"no segment named {name}")
                if joins and names:
                    raise TableError("a character that joins the previous cell lights only DP")
                glyphs[char] = (names, point, joins)
                continue
            words = line.split()
            if words[0] == "cell":
                if len(words) != 6:
                    raise TableError("cell WIDTH GAP STROKE SLANT POINT")
                width, gap, stroke, slant, point = (int(w) for w in words[1:])
                if not (0 < width <= 2000 and 0 <= gap <= 1000 and 0 < stroke < 300
                        and 0 <= slant < 500 and 0 < point < 300):
                    raise TableError("cell sizes out of range")
                cell = dict(width=width, gap=gap, stroke=stroke, slant=slant, point=point)
            elif words[0] == "segment":
                if len(words) != 6:
                    raise TableError("segment NAME X0 Y0 X1 Y1")
                if words[1] in segments or words[1] in ("DP", "joins", "="):
                    raise TableError(f"segment name {words[1]} taken")
                coordinates = [int(w) for w in words[2:]]
                if any(not 0 <= c <= 1000 for c in coordinates):
                    raise TableError("segment ends lie in the cell, 0 to 1000")
                segments[words[1]] = coordinates
            else:
                raise TableError(f"unknown row kind {words[0]!r}")
        except ValueError:
            raise TableError(where + "a number is not a whole number: " + raw.strip()) from None
        except TableError as e:
            raise TableError(where + str(e) + ": " + raw.strip()) from None
    for char, target, where in aliases:
        if target not in glyphs:
            raise TableError(f"{where}'{target}' has no row of its own: '{char}' = '{target}'")
        glyphs[char] = glyphs[target]
    if cell is None:
        raise TableError(f"{path}: no cell row")
    return cell, segments, glyphs


# --- The characters the gauges write ---------------------------------------

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"|\'((?:[^\'\\\n]|\\.))\'')
# Literals that never reach a display: gauge names and tool tips.
NOT_DISPLAYED = re.compile(r"(gauge_header|mouse_tooltip)\s*\(\s*$|_tooltip\s*=\s*$")
CONVERSION = re.compile(r"%(0?)(\d*)(\.(?:\d+|\*))?(ll)?([duxsf%])")
DIGITS = "0123456789"


def strip_comments(text):
    """The source with its comments blanked, literals kept."""
    out = []
    i = 0
    while i < len(text):
        if text.startswith("//", i):
            i = text.find("\n", i)
            i = len(text) if i < 0 else i
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            i = len(text) if end < 0 else end + 2
            out.append(" ")
        elif text[i] in "\"'":
            m = LITERAL.match(text, i)
            if m is None:
                out.append(text[i])
                i += 1
            else:
                out.append(m.group(0))
                i = m.end()
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def unescape(body):
    return body.encode("ascii").decode("unicode_escape")


def format_output(fmt):
    """Every character that the module's formatting can write for fmt."""
    chars = set()
    i = 0
    while i < len(fmt):
        m = CONVERSION.match(fmt, i) if fmt[i] == "%" else None
        if m is None:
            chars.add(fmt[i])
            i += 1
            continue
        zero, width, _, _, kind = m.groups()
        if kind == "%":
            chars.add("%")
        elif kind == "d":
            chars.update(DIGITS + "-")
        elif kind == "u":
            chars.update(DIGITS)
        elif kind == "x":
            chars.update(DIGITS + "abcdef")
        elif kind == "f":
            chars.update(DIGITS + "-.nanif")  # "nan" and "inf" too
        if width and (not zero or kind in "sf"):
            chars.add(" ")  # padding
        i = m.end()
    return chars


def written_characters(sources):
    """Character -> the first place a display text may write it."""
    found = {}
    for path in sources:
        with open(path, encoding="utf-8") as f:
            text = strip_comments(f.read())
        for line_number, line in enumerate(text.split("\n"), 1):
            if line.lstrip().startswith("#"):
                continue
            for m in LITERAL.finditer(line):
                if NOT_DISPLAYED.search(line[: m.start()]):
                    continue
                body = unescape(m.group(1) if m.group(1) is not None else m.group(2))
                chars = format_output(body) if m.group(1) is not None else set(body)
                for c in chars:
                    if c != "\0":
                        found.setdefault(c, f"{path}:{line_number}: {m.group(0)}")
    return found


# --- Outlines ----------------------------------------------------------------

def clockwise(points):
    area = sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]))
    return points if area < 0 else list(reversed(points))


class Cell:
    """Places the table's thousandths of a cell in font units."""

    def __init__(self, cell):
        k = CELL_HEIGHT / 1000
        self.stroke = cell["stroke"] * k
        self.width = cell["width"] * k
        self.advance = round(self.width + cell["gap"] * k)
        self.slant = cell["slant"] / 1000
        self.point_radius = cell["point"] * k
        inner_w = self.width - self.stroke
        inner_h = CELL_HEIGHT - self.stroke
        half = self.stroke / 2
        # x right and y down in the table; y up from the baseline here.
        self.at = lambda x, y: (half + x / 1000 * inner_w + (1 - y / 1000) * inner_h * self.slant,
                                half + (1 - y / 1000) * inner_h)
        self.point_centre = (half + inner_w + cell["gap"] * k / 2, half)

    def segment(self, x0, y0, x1, y1):
        """A segment with pointed ends, as on a display: a long hexagon."""
        (ax, ay), (bx, by) = self.at(x0, y0), self.at(x1, y1)
        length = math.hypot(bx - ax, by - ay)
        dx, dy = (bx - ax) / length, (by - ay) / length
        t = self.stroke / 2
        nx, ny = -dy * t, dx * t
        return [(ax - dx * t, ay - dy * t), (ax + nx, ay + ny), (bx + nx, by + ny),
                (bx + dx * t, by + dy * t), (bx - nx, by - ny), (ax - nx, ay - ny)]

    def point(self, shift):
        cx, cy = self.point_centre
        r = self.point_radius
        return [(cx + shift + r * math.cos(math.pi / 8 * (2 * n + 1)),
                 cy + r * math.sin(math.pi / 8 * (2 * n + 1))) for n in range(8)]


def draw_glyph(geometry, segments, names, point, joins):
    pen = TTGlyphPen(None)
    contours = [geometry.segment(*segments[n]) for n in names]
    if point:
        contours.append(geometry.point(-geometry.advance if joins else 0))
    for contour in contours:
        contour = clockwise([(round(x), round(y)) for x, y in contour])
        pen.moveTo(contour[0])
        for p in contour[1:]:
            pen.lineTo(p)
        pen.closePath()
    return pen.glyph()


def glyph_name(char):
    return "space" if char == " " else f"uni{ord(char):04X}"


def build(cell, segments, glyphs, out_path):
    geometry = Cell(cell)
    order = [".notdef"] + [glyph_name(c) for c in sorted(glyphs)]
    fb = FontBuilder(UNITS_PER_EM, isTTF=True)
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap({ord(c): glyph_name(c) for c in glyphs})
    outlines = {".notdef": draw_glyph(geometry, segments, ["A", "B", "C", "D", "E", "F"], False, False)}
    metrics = {".notdef": (geometry.advance, 0)}
    for char, (names, point, joins) in glyphs.items():
        outline = draw_glyph(geometry, segments, names, point, joins)
        outlines[glyph_name(char)] = outline
        metrics[glyph_name(char)] = (0 if joins else geometry.advance, 0)
    fb.setupGlyf(outlines)
    glyf = fb.font["glyf"]
    metrics = {name: (advance, getattr(glyf[name], "xMin", 0)) for name, (advance, _) in metrics.items()}
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT, lineGap=0)
    fb.setupNameTable({
        "familyName": FAMILY,
        "styleName": "Regular",
        "uniqueFontIdentifier": f"Orrin: {FAMILY} Regular",
        "fullName": FAMILY,
        "psName": FAMILY,
        "version": "Version 1.000",
    }, mac=False)
    codes = sorted(ord(c) for c in glyphs)
    fb.setupOS2(
        version=4,
        usWeightClass=400,
        usWidthClass=5,
        fsType=0,
        fsSelection=0x40 | 0x80,  # regular, lines from the typographic metrics
        achVendID="ORRN",
        sTypoAscender=ASCENT,
        sTypoDescender=-DESCENT,
        sTypoLineGap=0,
        usWinAscent=ASCENT,
        usWinDescent=DESCENT,
        sxHeight=CELL_HEIGHT,
        sCapHeight=CELL_HEIGHT,
        ulUnicodeRange1=1,  # Basic Latin
        ulCodePageRange1=1,  # Latin 1 (code page 1252)
        usFirstCharIndex=codes[0],
        usLastCharIndex=codes[-1],
        usDefaultChar=0,
        usBreakChar=0x20,
        usMaxContext=1,
    )
    fb.setupPost()
    fb.font["head"].macStyle = 0
    fb.save(out_path)


def check_written_font(path, wanted):
    """What Windows needs to find the face by name and centre it in a line."""
    font = TTFont(path)
    problems = []
    names = {(r.platformID, r.platEncID, r.langID, r.nameID): r.toUnicode() for r in font["name"].names}
    for name_id, expected in ((1, FAMILY), (2, "Regular"), (4, FAMILY), (6, FAMILY)):
        if names.get((3, 1, 0x409, name_id)) != expected:
            problems.append(f"Windows name record {name_id} is not {expected!r}")
    os2 = font["OS/2"]
    if os2.usWeightClass != 400 or not os2.fsSelection & 0x40 or font["head"].macStyle:
        problems.append("not marked regular, weight 400")
    if not os2.ulCodePageRange1 & 1:
        problems.append("OS/2 lists no Latin 1 code page")
    y_max = font["head"].yMax
    y_min = font["head"].yMin
    if os2.usWinAscent < y_max or os2.usWinDescent < -y_min:
        problems.append("glyphs reach outside the Windows ascent and descent")
    hhea = font["hhea"]
    if (hhea.ascent, -hhea.descent) != (os2.usWinAscent, os2.usWinDescent):
        problems.append("hhea and OS/2 give different line heights")
    cmap = font["cmap"].getcmap(3, 1)
    missing = sorted(c for c in wanted if cmap is None or ord(c) not in cmap.cmap)
    if missing:
        problems.append("no Windows character map entry for " + "".join(missing))
    if problems:
        raise TableError(f"{path}: Windows would not find or place the face: " + "; ".join(problems))


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    table, out_path, sources = argv[1], argv[2], argv[3:]
    try:
        cell, segments, glyphs = parse_table(table)
        for digit, shifted in zip(DIGITS, "bcdefghijk"):
            names, point, _ = glyphs.get(shifted, ([], False, False))
            if glyphs.get(digit, (None,))[0] != names or not point:
                raise TableError(f"{table}: '{shifted}' must be '{digit}' with its decimal point")
        written = written_characters(sources)
        missing = [(c, where) for c, where in sorted(written.items()) if c not in glyphs]
        if missing:
            raise TableError("\n".join(
                f"the display face has no glyph for {c!r}, which a display text may hold ({where})"
                for c, where in missing))
        build(cell, segments, glyphs, out_path)
        check_written_font(out_path, set(glyphs))
    except TableError as e:
        print(f"make_font: {e}", file=sys.stderr)
        return 1
    except OSError as e:
        print(f"make_font: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
