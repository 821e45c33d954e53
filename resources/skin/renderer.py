"""Turns SVG pictures into PNG files with rsvg-convert.

Starting that program takes longer than drawing most pictures, so many are drawn at once, one below the other on a
sheet, which is then cut up. That needs no decoding: a PNG's filters look only left and up, and take what lies above the
first row for transparent, so the rows of a picture at the left edge and beneath an empty row are a PNG as they stand.
"""

import struct
import subprocess
import zlib
from collections.abc import Iterator

from . import svg
from .svg import Picture

SIGNATURE = b"\x89PNG\r\n\x1a\n"
BYTES_PER_PIXEL = 4

# Small enough to keep all processors busy, and to stay below the renderer's limit of 32767 rows.
SHEET_PIXELS = 1_000_000
SHEET_ROWS = 20_000


def _header(width: int, height: int) -> bytes:
    """Of a picture in 8-bit RGBA without interlacing."""
    return struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)


def _chunks(png: bytes) -> Iterator[tuple[bytes, bytes]]:
    offset = len(SIGNATURE)
    while offset < len(png):
        length, kind = struct.unpack_from(">I4s", png, offset)
        yield kind, png[offset + 8 : offset + 8 + length]
        offset += length + 12


def _png(picture: Picture, rows: bytes) -> bytes:
    chunks = ((b"IHDR", _header(picture.width, picture.height)), (b"IDAT", zlib.compress(rows)), (b"IEND", b""))
    return SIGNATURE + b"".join(
        struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data)) for kind, data in chunks
    )


def fill_sheets(pictures: list[Picture]) -> list[list[Picture]]:
    """Groups pictures of similar widths."""
    sheets: list[list[Picture]] = []
    rows_left = 0
    for picture in sorted(pictures, reverse=True):
        if picture.height >= rows_left:
            sheets.append([])
            rows_left = min(SHEET_ROWS, SHEET_PIXELS // picture.width)
        sheets[-1].append(picture)
        rows_left -= picture.height + 1
    return sheets


def render_sheet(pictures: list[Picture], program: str) -> list[bytes]:
    """Answers a PNG file for each picture."""
    tops, height = [], 0
    for picture in pictures:
        tops.append(height + 1)
        height += 1 + picture.height
    width = max(picture.width for picture in pictures)

    content = "".join(svg.placed(picture, top) for picture, top in zip(pictures, tops))
    document = svg.element("svg", content, xmlns="http://www.w3.org/2000/svg", width=width, height=height)
    chunks = list(_chunks(subprocess.check_output([program], input=document.encode())))
    if chunks[0] != (b"IHDR", _header(width, height)):
        raise ValueError(f"{program} did not write an 8-bit RGBA picture of {width} by {height} pixels")
    rows = zlib.decompress(b"".join(data for kind, data in chunks if kind == b"IDAT"))

    def cut(picture: Picture, top: int) -> bytes:
        # Each row begins with the number of its filter.
        stride, length = 1 + width * BYTES_PER_PIXEL, 1 + picture.width * BYTES_PER_PIXEL
        starts = range(top * stride, (top + picture.height) * stride, stride)
        return _png(picture, b"".join(rows[start : start + length] for start in starts))

    return [cut(picture, top) for picture, top in zip(pictures, tops)]
