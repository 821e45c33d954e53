"""The few SVG shapes that the artwork is made of. Lengths are in pixels."""

import math
from typing import NamedTuple

from .geometry import Rect


class Picture(NamedTuple):
    width: int
    height: int
    content: str


def element(tag: str, content: str = "", **attributes) -> str:
    def text(value) -> str:
        return f"{round(value, 3):g}" if isinstance(value, float) else str(value)

    listed = "".join(f' {name.replace("_", "-")}="{text(value)}"' for name, value in attributes.items())
    return f"<{tag}{listed}>{content}</{tag}>"


def box(rect: Rect, fill: str, radius: float = 0, **attributes) -> str:
    return element(
        "rect", x=rect.left, y=rect.top, width=rect.width, height=rect.height, rx=radius, fill=fill, **attributes
    )


def outline(rect: Rect, colour: str, radius: float, thickness: float = 1, fill: str = "none") -> str:
    """A line that lies just inside the rectangle."""
    return box(rect.inset(thickness / 2), fill, max(0, radius - thickness / 2), stroke=colour, stroke_width=thickness)


def disc(x: float, y: float, radius: float, fill: str, **attributes) -> str:
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def stroke(path: str, colour: str, thickness: float, **attributes) -> str:
    attributes.update(stroke=colour, stroke_width=thickness, stroke_linecap="round", stroke_linejoin="round")
    return element("path", d=path, fill="none", **attributes)


def on_circle(x: float, y: float, radius: float, degrees: float) -> tuple[float, float]:
    """Angles run clockwise from the top."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def arc(x: float, y: float, radius: float, start: float, end: float) -> str:
    """The path from one angle clockwise to another."""
    (x0, y0), (x1, y1) = on_circle(x, y, radius, start), on_circle(x, y, radius, end)
    return f"M{x0:.3f} {y0:.3f}A{radius:.3f} {radius:.3f} 0 {int(end - start > 180)} 1 {x1:.3f} {y1:.3f}"


def placed(picture: Picture, top: int) -> str:
    """The picture at the left edge, cut off at its own edges."""
    return element("svg", picture.content, y=top, width=picture.width, height=picture.height)


def film_strip(width: int, height: int, frames: list[str]) -> Picture:
    """The frames one below the other."""
    moved = (element("g", frame, transform=f"translate(0 {index * height})") for index, frame in enumerate(frames))
    return Picture(width, height * len(frames), "".join(moved))
