#!/usr/bin/env python3
"""seed_without_resources.py IN OUT - a copy of a 32-bit Windows DLL without its
resource section's data, for the pe_module fuzz target's seeds.

The gauge module's bitmaps are most of its 50 MB; the fuzzer takes inputs of
at most 1 MB and needs none of them to load the module and update its
gauges. The resource section shrinks to one empty page, the resource
directory is cleared, and the sections, directories and image size after it
move up accordingly. Exits with status 1, writing nothing, for a file it
cannot read this way."""
import struct
import sys

PAGE = 0x1000


def main(source, target):
    data = bytearray(open(source, "rb").read())
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[:2] != b"MZ" or data[pe:pe + 4] != b"PE\0\0":
        sys.exit(f"{source}: not a PE file")
    count = struct.unpack_from("<H", data, pe + 6)[0]
    optional = pe + 24
    optional_size = struct.unpack_from("<H", data, pe + 20)[0]
    if struct.unpack_from("<H", data, optional)[0] != 0x10B:
        sys.exit(f"{source}: not a PE32 image")
    directories = optional + 96
    sections = optional + optional_size
    resource_rva = struct.unpack_from("<I", data, directories + 2 * 8)[0]
    rows = [sections + 40 * i for i in range(count)]
    fields = {row: list(struct.unpack_from("<IIII", data, row + 8)) for row in rows}
    found = [row for row in rows if fields[row][1] == resource_rva]
    if not found:
        sys.exit(f"{source}: no resource section")
    rsrc = found[0]
    size, rva, raw_size, raw_at = fields[rsrc]
    rva_shift = (size + PAGE - 1) // PAGE * PAGE - PAGE
    rest = bytes(data[raw_at + raw_size:]) if raw_size else b""
    for row in rows:
        s_size, s_rva, s_raw_size, s_raw_at = fields[row]
        if s_rva > rva:
            struct.pack_into("<I", data, row + 12, s_rva - rva_shift)
            if s_raw_size:
                struct.pack_into("<I", data, row + 20, s_raw_at - raw_size)
    struct.pack_into("<IIII", data, rsrc + 8, PAGE, rva, 0, 0)
    for i in range(16):
        at = directories + 8 * i
        d_rva = struct.unpack_from("<I", data, at)[0]
        if d_rva > rva:
            struct.pack_into("<I", data, at, d_rva - rva_shift)
    struct.pack_into("<II", data, directories + 2 * 8, 0, 0)
    image_size = struct.unpack_from("<I", data, optional + 56)[0]
    struct.pack_into("<I", data, optional + 56, image_size - rva_shift)
    headers = bytes(data[:raw_at]) if raw_size else bytes(data)
    open(target, "wb").write(headers + rest)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
