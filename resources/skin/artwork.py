"""The pictures of the controls and of the background.

Each function draws one frame as SVG. It draws in pixels, so that straight edges are sharp at every scale.
"""

import math
from dataclasses import dataclass, replace
from enum import Enum

from . import icons, svg
from .geometry import Rect, nearest
from .theme import Theme, mix

RADIUS = 5
CARD_RADIUS = 7

# The room that round controls leave for their focus ring.
FOCUS_MARGIN = 3

KNOB_SWEEP = 270
METER_SEGMENTS = 24


class Look(Enum):
    NORMAL = "Normal"
    HOVER = "Hover"
    PRESSED = "Pressed"
    DISABLED = "Disabled"


@dataclass(frozen=True)
class Frame:
    """What is to be drawn. `position` is the place of the parameter on its scale, from 0 to 1."""

    theme: Theme
    scale: float
    rect: Rect
    look: Look = Look.NORMAL
    position: float = 0

    @property
    def on(self) -> bool:
        return self.position == 1

    @property
    def disabled(self) -> bool:
        return self.look is Look.DISABLED

    @property
    def pointed(self) -> bool:
        return self.look in (Look.HOVER, Look.PRESSED)

    @property
    def accent(self) -> str:
        return self.theme.faint if self.disabled else self.theme.accent

    @property
    def groove(self) -> str:
        return self.theme.raised(0.2) if self.pointed else self.theme.line

    @property
    def inside_focus(self) -> Rect:
        return self.rect.inset(self.pixels(FOCUS_MARGIN))

    def pixels(self, length: float) -> int:
        return nearest(length * self.scale)

    def icon(self, icon: str, size: float, colour: str, weight: float = 1.7, *, x=None, y=None) -> str:
        x, y = self.rect.centre_x if x is None else x, self.rect.centre_y if y is None else y
        return icons.draw(icon, x, y, size * self.scale, colour, weight)


def background(frame: Frame) -> str:
    return svg.outline(frame.rect, frame.theme.line, 0, fill=frame.theme.background)


def waves(frame: Frame) -> str:
    """Sound waves that swell from the middle of the rectangle towards its sides."""
    rect, steps, lines = frame.rect, 160, 9

    def wave(line: int) -> str:
        points = []
        for step in range(steps + 1):
            across = 2 * step / steps - 1
            height = across**2 * (0.1 + 0.014 * line) * math.sin(9 * across + 0.3 * line)
            x, y = rect.centre_x + across * rect.width / 2, rect.top + (0.69 + height) * rect.height
            points.append(f"{x:.1f} {y:.1f}")
        return svg.stroke("M" + "L".join(points), frame.theme.accent, frame.scale, opacity=0.05 + 0.025 * line)

    return "".join(wave(line) for line in range(lines))


def card(frame: Frame) -> str:
    return svg.box(frame.rect, frame.theme.surface, CARD_RADIUS * frame.scale)


def rule(frame: Frame, strong: bool = False) -> str:
    """A rectangle without width or without height, as a line of one pixel."""
    line = frame.rect._replace(width=frame.rect.width or 1, height=frame.rect.height or 1)
    return svg.box(line, frame.theme.raised(0.22 if strong else 0.07))


def symbol(frame: Frame, icon: str, weight: float = 1.7) -> str:
    return frame.icon(icon, frame.rect.height / frame.scale, frame.accent, weight)


def focus_ring(frame: Frame, rounded: bool = False) -> str:
    radius = frame.rect.height / 2 if rounded else RADIUS * frame.scale
    return svg.outline(frame.rect, frame.theme.text, radius, 1.4 * frame.scale)


def _face(frame: Frame, rect: Rect, radius: float) -> str:
    theme = frame.theme
    if frame.disabled:
        fill, border = mix(theme.background, theme.surface, 0.6), theme.faint if frame.on else theme.raised(0.04)
    elif frame.on:
        fill, border = theme.tint({Look.NORMAL: 0.14, Look.HOVER: 0.22, Look.PRESSED: 0.3}[frame.look]), theme.accent
    elif frame.look is Look.PRESSED:
        fill, border = theme.tint(0.1), theme.tint(0.6)
    else:
        fill, border = (theme.raised(0.07), theme.faint) if frame.pointed else (theme.surface, theme.line)
    return svg.outline(rect, border, radius, fill=fill)


def _ink(frame: Frame) -> str:
    if frame.on or frame.disabled:
        return frame.accent
    return frame.theme.text if frame.pointed else frame.theme.muted


def button(frame: Frame) -> str:
    return _face(frame, frame.rect, RADIUS * frame.scale)


def lit_button(frame: Frame) -> str:
    return button(replace(frame, position=1))


def button_with_icon(frame: Frame, icon: str, place: Rect) -> str:
    """`place` is relative to the button, in the design's units."""
    x, y = frame.pixels(place.centre_x), frame.pixels(place.centre_y)
    return button(frame) + frame.icon(icon, place.height, _ink(frame), x=x, y=y)


def power(frame: Frame) -> str:
    return _face(frame, frame.inside_focus, frame.rect.height) + frame.icon(icons.POWER, 18, _ink(frame), 2.2)


def window_button(frame: Frame, icon: str, warns: bool) -> str:
    theme = frame.theme
    plate = mix(theme.background, theme.danger, 0.8) if warns else theme.line
    opacity = {Look.HOVER: 1, Look.PRESSED: 0.7}.get(frame.look, 0)
    return svg.box(frame.rect, plate, RADIUS * frame.scale, opacity=opacity) + frame.icon(icon, 16, _ink(frame), 2)


def switch(frame: Frame, neutral: bool = False) -> str:
    """A neutral switch chooses between two things, neither of which is off."""
    theme, body = frame.theme, frame.inside_focus
    radius = body.height / 2
    if frame.on and not neutral:
        fill, thumb = mix(frame.accent, theme.text, 0.55 if frame.pointed else 0), theme.background
    else:
        fill, thumb = frame.groove, frame.accent if neutral else _ink(frame)
    x = body.right - radius if frame.on else body.left + radius
    return svg.box(body, fill, radius) + svg.disc(x, body.centre_y, radius - 2 * frame.scale, thumb)


def knob(frame: Frame, centred: bool = False) -> str:
    theme, body = frame.theme, frame.inside_focus
    x, y = body.centre_x, body.centre_y
    thickness = body.width / 14
    radius = body.width / 2 - thickness
    first, angle = -KNOB_SWEEP / 2, (frame.position - 0.5) * KNOB_SWEEP
    span = sorted((0 if centred else first, angle))
    face = mix(theme.background, theme.line, 0.6) if frame.pointed else theme.background
    return (
        svg.disc(x, y, radius - 1.25 * thickness, face)
        + svg.stroke(svg.arc(x, y, radius, first, -first), frame.groove, thickness)
        + svg.stroke(svg.arc(x, y, radius, *span), frame.accent, thickness)
        + svg.disc(*svg.on_circle(x, y, radius, angle), thickness, theme.faint if frame.disabled else theme.text)
    )


def field(frame: Frame) -> str:
    theme = frame.theme
    border = {Look.HOVER: theme.faint, Look.PRESSED: theme.accent}.get(frame.look, theme.background)
    return svg.outline(frame.rect, border, (RADIUS - 1) * frame.scale, fill=theme.background)


def popup(frame: Frame) -> str:
    return field(frame) + frame.icon(icons.CHEVRON, 8, _ink(frame), 3.6, x=frame.rect.right - 7 * frame.scale)


def thumb(frame: Frame) -> str:
    theme, body = frame.theme, frame.inside_focus
    fill = frame.accent if frame.pointed or frame.disabled else theme.text
    return svg.disc(body.centre_x, body.centre_y, body.width / 2, fill)


def track(frame: Frame, filled: bool = False) -> str:
    """It ends where the centre of a thumb as thick as the slider does."""
    breadth = min(frame.rect.width, frame.rect.height)
    groove = frame.rect.inset(nearest((breadth - 4 * frame.scale) / 2))
    return svg.box(groove, frame.accent if filled else frame.groove, min(groove.width, groove.height) / 2)


def marker(frame: Frame) -> str:
    theme, body = frame.theme, frame.inside_focus
    fill = theme.tint(0.3) if frame.pointed else theme.background
    halo = svg.box(frame.rect, theme.accent, frame.rect.width / 2, opacity=0.25) if frame.pointed else ""
    return halo + svg.outline(body, frame.accent, body.width / 2, 1.5 * frame.scale, fill)


def _segment(frame: Frame, index: int, colour: str) -> str:
    pitch = frame.rect.width // METER_SEGMENTS
    return svg.box(Rect(index * pitch, 0, pitch - 1, frame.rect.height), colour, frame.scale)


def _segment_colour(frame: Frame, index: int) -> str:
    return frame.theme.warning if index >= METER_SEGMENTS - 3 else frame.accent


def meter(frame: Frame) -> str:
    lit = nearest(frame.position * METER_SEGMENTS)
    return "".join(
        _segment(frame, index, _segment_colour(frame, index) if index < lit else frame.theme.line)
        for index in range(METER_SEGMENTS)
    )


def meter_hold(frame: Frame) -> str:
    index = nearest(frame.position * METER_SEGMENTS) - 1
    return _segment(frame, index, _segment_colour(frame, index)) if index >= 0 else ""


def meter_clip(frame: Frame) -> str:
    return _segment(frame, METER_SEGMENTS - 1, frame.theme.danger)


def veil(frame: Frame) -> str:
    return svg.box(frame.rect, frame.theme.background, opacity=0.55)


def notice(frame: Frame) -> str:
    theme = frame.theme
    plate = svg.outline(frame.rect, mix(theme.surface, theme.warning, 0.6), CARD_RADIUS * frame.scale, 1, theme.surface)
    return plate + frame.icon(icons.WARNING, 24, theme.warning, x=frame.pixels(26))
