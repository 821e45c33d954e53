"""Rectangles, in a design's own units or in pixels."""

from __future__ import annotations

import math
from typing import NamedTuple


def nearest(value: float) -> int:
    """Rounds halves up. Python's own rounding would send equal lengths different ways."""
    return math.floor(value + 0.5)


class Rect(NamedTuple):
    left: float
    top: float
    width: float
    height: float

    @staticmethod
    def around(x: float, y: float, width: float, height: float) -> Rect:
        return Rect(x - width / 2, y - height / 2, width, height)

    @property
    def right(self) -> float:
        return self.left + self.width

    @property
    def bottom(self) -> float:
        return self.top + self.height

    @property
    def centre_x(self) -> float:
        return self.left + self.width / 2

    @property
    def centre_y(self) -> float:
        return self.top + self.height / 2

    def inset(self, across: float, down: float | None = None) -> Rect:
        down = across if down is None else down
        return self.trim(across, down, across, down)

    def trim(self, left: float = 0, top: float = 0, right: float = 0, bottom: float = 0) -> Rect:
        return Rect(self.left + left, self.top + top, self.width - left - right, self.height - top - bottom)

    def leftmost(self, width: float) -> Rect:
        return self.trim(right=self.width - width)

    def rightmost(self, width: float) -> Rect:
        return self.trim(left=self.width - width)

    def topmost(self, height: float) -> Rect:
        return self.trim(bottom=self.height - height)

    def bottommost(self, height: float) -> Rect:
        return self.trim(top=self.height - height)

    def columns(self, shares: int | tuple[float, ...], gap: float = 0) -> list[Rect]:
        """So many equal columns, or columns that span these shares of a grid."""
        shares = (1,) * shares if isinstance(shares, int) else shares
        pitch = (self.width + gap) / sum(shares)
        return [
            Rect(self.left + sum(shares[:index]) * pitch, self.top, share * pitch - gap, self.height)
            for index, share in enumerate(shares)
        ]

    def rows(self, count: int, gap: float = 0) -> list[Rect]:
        pitch = (self.height + gap) / count
        return [Rect(self.left, self.top + index * pitch, self.width, pitch - gap) for index in range(count)]

    def grid(self, columns: int, rows: int, gap: float) -> list[Rect]:
        return [cell for row in self.rows(rows, gap) for cell in row.columns(columns, gap)]
