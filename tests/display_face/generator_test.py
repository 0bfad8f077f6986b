#!/usr/bin/python3
"""generator_test.py MAKE_FONT SEGMENTS - the display face's generator stops
the build, naming the row or the character, on a malformed table row or on a
character that a display text may hold without a glyph; with the real table
and a source that writes only known characters it writes the font."""

import os
import subprocess
import sys
import tempfile

make_font, segments = sys.argv[1], sys.argv[2]
failures = []


def run(table_text, source_text):
    with tempfile.TemporaryDirectory() as d:
        table = os.path.join(d, "segments.txt")
        source = os.path.join(d, "radio.cpp")
        with open(table, "w") as f:
            f.write(table_text)
        with open(source, "w") as f:
            f.write(source_text)
        out = os.path.join(d, "face.ttf")
        r = subprocess.run([sys.executable, make_font, table, out, source],
                           capture_output=True, text=True)
        return r.returncode, r.stderr, os.path.exists(out)


def expect(name, result, code, *words):
    rc, err, written = result
    if rc != code or any(w not in err for w in words) or written != (code == 0):
        failures.append(f"{name}: exit {rc}, file written {written}, stderr: {err.strip()}")


with open(segments) as f:
    real = f.read()

fine = 'void show() { write_text(e, "HDG"); write_format(e, "%03d", 5); }\n' \
       '// a comment may say "~" freely\n' \
       'GAUGEHDR g = gauge_header("KR87 ADF~", 300, e, m);\n'
expect("the real table", run(real, fine), 0)

# Each malformed row is named by its line.
lines = real.splitlines()
for bad_row, words in (("'!'  A B X9", ["no segment named X9"]),
                       ("segment P 0 0 1200 0", ["0 to 1000"]),
                       ("cell 560 220 ten 80 80", ["not a whole number"]),
                       ("'0'  A", ["'0' has a row already"]),
                       ("'#  A", ["single quotes"]),
                       ("'!'  = '~'", ["'~' has no row of its own"]),
                       ("glyph 7 A", ["unknown row kind"])):
    table = real + bad_row + "\n"
    expect(f"bad row {bad_row!r}", run(table, fine), 1, f":{len(lines) + 1}:", *words)

# A character a display text may hold without a glyph names it and where.
expect("a literal", run(real, 'write_text(e, "N~M");\n'), 1, "'~'", "radio.cpp:1")
expect("a conversion", run(real.replace("'n'  = 'N'\n", ""), 'write_format(e, "%4.1f", d);\n'),
       1, "'n'", "%4.1f")

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("ok")
