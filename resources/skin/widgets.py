"""Single controls. Each function adds one to the panel; where it answers the control, the caller binds it."""

from functools import partial

from . import artwork, theme
from .artwork import FOCUS_MARGIN, METER_SEGMENTS, Look
from .geometry import Rect, nearest
from .panel import Art, Control, Panel, Text
from .theme import Style

KNOB_FRAMES = 51
LABEL_HEIGHT = 14
SWITCH_SIZE = (26 + 2 * FOCUS_MARGIN, 14 + 2 * FOCUS_MARGIN)
THUMB_SIZE = 12 + 2 * FOCUS_MARGIN

# For controls that look the same pressed as under the pointer, and for those that take no input.
UNPRESSED_LOOKS = (Look.NORMAL, Look.HOVER, Look.DISABLED)
STATIC_LOOKS = (Look.NORMAL, Look.DISABLED)

round_focus_ring = partial(artwork.focus_ring, rounded=True)


def caption(panel: Panel, name: str, rect: Rect, content: str, style: Style, align: str | None = None) -> None:
    """A text that no parameter has as its label."""
    panel.add(name, "Static", rect).write(content, Text(style, Align=align))


def label(panel: Panel, name: str, rect: Rect, param: str, style: Style, align: str | None = None) -> None:
    panel.add(name, "Static", rect).label_from(param, Text(style, Align=align))


def indicator(panel: Panel, name: str, rect: Rect, param: str, icon: str, *flags: str) -> None:
    """An icon and a label that are lit while their parameter is enabled."""
    place = Rect(rect.left, rect.centre_y - 8, 16, 16)
    control = panel.add(name, "Static", place, *flags, rigid=True)
    control.looks(partial(artwork.symbol, icon=icon, weight=1.9), looks=STATIC_LOOKS)
    control.bind(param, Text(theme.INDICATOR, rect.trim(left=21), Align="Left"))


def push_button(panel: Panel, name: str, rect: Rect, art: Art = artwork.button) -> Control:
    return panel.add(name, "Toggle", rect, "Momentary").looks(art).picture("Focus", artwork.focus_ring)


def choice(panel: Panel, name: str, rect: Rect, *flags: str, art: Art = artwork.button) -> Control:
    """One of a group of buttons, of which one is on. It is to be bound with a `FixedState`."""
    return panel.add(name, "Toggle", rect, *flags).looks(art, frames=2).picture("Focus", artwork.focus_ring)


def switch(panel: Panel, name: str, x: float, y: float) -> Control:
    control = panel.add(name, "Toggle", Rect.around(x, y, *SWITCH_SIZE), rigid=True)
    return control.looks(artwork.switch, 2, UNPRESSED_LOOKS).picture("Focus", round_focus_ring)


def two_way_switch(panel: Panel, name: str, rect: Rect, param: str, left_param: str, right_param: str) -> None:
    """A switch between the labels of two other parameters, which take a click as well. Its right is the state 0."""
    size, side = panel.rigid_pixels(Rect(0, 0, *SWITCH_SIZE)), (rect.width - SWITCH_SIZE[0]) / 2 - FOCUS_MARGIN
    control = panel.add(name, "Toggle", rect, "Inverted").bind(param)
    control.looks(partial(artwork.switch, neutral=True), 2, UNPRESSED_LOOKS, size)
    control.picture("Focus", round_focus_ring, size=size)
    control.label_from(left_param, Text(theme.LEFT_OF_SWITCH, rect.leftmost(side), Align="Right"))
    control.label_from(right_param, Text(theme.RIGHT_OF_SWITCH, rect.rightmost(side), Align="Left"))


def label_place(column: Rect) -> Text:
    """The label at the foot of a column, clear of its neighbours."""
    return Text(theme.LABEL, column.bottommost(LABEL_HEIGHT).inset(2, 0))


def knob(panel: Panel, name: str, column: Rect, size: int, param: str, label_param: str | None = None, **value) -> None:
    """A knob that stands on its label, with its value inside. `Sign` makes its arc start at the top."""
    rect = Rect(column.centre_x - size / 2, column.bottom - LABEL_HEIGHT - size, size, size)
    control = panel.add(name, "RotationKnob", rect, rigid=True)
    control.looks(partial(artwork.knob, centred="Sign" in value), KNOB_FRAMES, UNPRESSED_LOOKS)
    control.picture("Focus", round_focus_ring)
    control.bind(param, None if label_param else label_place(column), Text(theme.VALUE.sized(size // 5 + 1), **value))
    if label_param:
        control.label_from(label_param, label_place(column))


def field(panel: Panel, name: str, rect: Rect, param: str, **value) -> None:
    control = panel.add(name, "TextKnob", rect).looks(artwork.field).picture("Focus", artwork.focus_ring)
    control.bind(param, value=Text(theme.VALUE, **value))


def popup(panel: Panel, name: str, rect: Rect, param: str, label: Text | None = None, items: tuple = ()) -> None:
    """Without items, the plug-in supplies them."""
    colours, style = panel.theme, theme.VALUE.sized(9)
    control = panel.add(name, "Popup", rect).looks(artwork.popup).picture("Focus", artwork.focus_ring)
    control.bind(param, label, Text(style, rect.trim(left=2, right=11)))
    for item in items:
        control.child("Item", Text=item)
    control.child(
        "Menu",
        Style=panel.use_style(theme.CHOICE),
        RowHeight=nearest(19 * panel.scale),
        Radius=nearest(artwork.RADIUS * panel.scale),
        Background=colours.background,
        Border=colours.faint,
        Highlight=colours.line,
    )


def slider(panel: Panel, name: str, rect: Rect, *flags: str) -> Control:
    """Its thumb is as thick as the rectangle."""
    control = panel.add(name, "Slider", rect, *flags, rigid=True)
    breadth = min(control.pixels.width, control.pixels.height)
    thumb = Rect(0, 0, breadth, breadth)
    control.picture("Track", artwork.track).picture("Fill", partial(artwork.track, filled=True))
    control.looks(artwork.thumb, looks=UNPRESSED_LOOKS, size=thumb)
    return control.picture("Focus", round_focus_ring, size=thumb)


def meter_width(panel: Panel, room: float) -> float:
    """The greatest width at which all segments are the same number of pixels wide."""
    step = METER_SEGMENTS / panel.scale
    return room // step * step


def meter(panel: Panel, name: str, rect: Rect, param: str) -> None:
    control = panel.add(name, "VuMeter", rect, rigid=True).bind(param)
    control.picture("Normal", artwork.meter, METER_SEGMENTS + 1)
    control.picture("Hold", artwork.meter_hold, METER_SEGMENTS + 1).picture("Clip", artwork.meter_clip)
    control.picture("Focus", artwork.focus_ring, size=control.pixels.inset(-nearest(FOCUS_MARGIN * panel.scale)))
