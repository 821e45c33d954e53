"""The equaliser's curve, and the two ways of editing its bands."""

import math
from functools import partial

from . import artwork, sections, theme, widgets
from .geometry import Rect
from .panel import Panel, Text

BANDS = range(1, 11)
BAND_TYPES = ("Bell", "Low shelf", "High shelf", "Low pass", "High pass")

# The ends of the curve's axes. The bands start an octave apart.
LOWEST_HZ, HIGHEST_HZ = 15.625, 21357.44
HIGHEST_DB = 18
FIRST_BAND_HZ = 32

MARKER_SIZE = 16 + 2 * artwork.FOCUS_MARGIN


def _octave(graph: Rect) -> float:
    return graph.width / math.log2(HIGHEST_HZ / LOWEST_HZ)


def _band_hertz(band: int) -> int:
    return FIRST_BAND_HZ << (band - 1)


def _band_x(graph: Rect, band: int) -> float:
    return graph.left + math.log2(_band_hertz(band) / LOWEST_HZ) * _octave(graph)


def _band_column(graph: Rect, band: int, line: Rect) -> Rect:
    return Rect.around(_band_x(graph, band), line.centre_y, _octave(graph) - 3, line.height)


def _row_label(panel: Panel, quantity: str, line: Rect) -> None:
    place = line.trim(left=4).leftmost(40)
    widgets.label(panel, f"Band{quantity}Label", place, f"BAND_1_{quantity.upper()}", theme.LABEL.sized(10), "Left")


def _gain_grid(panel: Panel, name: str, rect: Rect, step_db: int) -> None:
    for gain in range(-HIGHEST_DB, HIGHEST_DB + 1, step_db):
        y = rect.centre_y - gain / HIGHEST_DB * rect.height / 2
        panel.paint(partial(artwork.rule, strong=gain == 0), Rect(rect.left, y, rect.width, 0))
        text = f"{gain:+}" if gain else "0"
        widgets.caption(panel, f"{name}Axis{text}dB", Rect(rect.left - 24, y - 6, 20, 12), text, theme.LABEL, "Right")


def _curve(panel: Panel, body: Rect, height: float, step_db: int) -> Rect:
    """Adds the curve with its grid at the top of a card's body, and answers the grid's rectangle."""
    graph = body.trim(left=22, top=4, right=9).topmost(height)
    for band in BANDS:
        x, hertz = _band_x(graph, band), _band_hertz(band)
        panel.paint(artwork.rule, Rect(x, graph.top, 0, graph.height))
        text = str(hertz) if hertz < 1000 else f"{hertz // 1000}k"
        widgets.caption(panel, f"CurveAxis{text}Hz", Rect.around(x, graph.bottom + 9, 30, 12), text, theme.LABEL)
    _gain_grid(panel, "Curve", graph, step_db)

    accent, thickness = panel.theme.accent, 2 * panel.scale
    control = panel.add("Curve", "Graph", graph).bind("GRAPH_PEQ").child("Axes", Vertical="PARAM_BAND_1_GAIN")
    control.child("DrawClass", Type="DrawLineStrip", Color=accent, Fill=accent + "20", Thickness=thickness)
    return graph


def _marker(panel: Panel, band: int, graph: Rect) -> None:
    rect = Rect.around(graph.centre_x, graph.centre_y, MARKER_SIZE, MARKER_SIZE)
    control = panel.add(f"Band{band}Marker", "Marker", rect, rigid=True).child("Home", Name="Curve")
    control.looks(artwork.marker, looks=widgets.UNPRESSED_LOOKS).picture("Focus", widgets.round_focus_ring)
    for quantity, axis in (("GAIN", "Vertical"), ("FREQ", "Horizontal"), ("Q", "Wheel")):
        control.bind(f"BAND_{band}_{quantity}", Axis=axis)
    control.write(str(band), Text(theme.MARKER))


def _band_switch(panel: Panel, band: int, cell: Rect) -> None:
    control = widgets.switch(panel, f"Band{band}Active", cell.centre_x + 7, cell.centre_y).bind(f"BAND_{band}_STATE")
    control.write(str(band), Text(theme.LABEL, Rect(cell.centre_x - 24, cell.top, 14, cell.height), Align="Right"))


def parametric(panel: Panel, rect: Rect) -> None:
    """Markers on the curve, and a table of every band's settings."""
    with sections.effect(panel, "Equaliser", rect, "EQ_ACTIVE") as body:
        table = body.bottommost(70).trim(bottom=2).rows(4, gap=2)
        switches = Rect(body.left, table[0].top - 22, body.width, 20)
        graph = _curve(panel, body, 152, step_db=6)
        for quantity, line in zip(("Type", "Gain", "Freq", "Q"), table):
            _row_label(panel, quantity, line)

        for band in BANDS:
            name, param = f"Band{band}", f"BAND_{band}"
            kind, gain, frequency, q = (_band_column(graph, band, line) for line in table)
            _band_switch(panel, band, _band_column(graph, band, switches))
            with panel.governed("Dim", f"{param}_STATE"):
                widgets.popup(panel, f"{name}Type", kind, f"{param}_TYPE", items=BAND_TYPES)
                widgets.field(panel, f"{name}Gain", gain, f"{param}_GAIN", Units=True, Sign=True)
                widgets.field(panel, f"{name}Frequency", frequency, f"{param}_FREQ", Units=True)
                widgets.field(panel, f"{name}Q", q, f"{param}_Q")
                _marker(panel, band, graph)
    sections.veil(panel, "EqualiserVeil", rect)


def graphic(panel: Panel, rect: Rect) -> None:
    """A slider for each band's gain."""
    with sections.effect(panel, "Equaliser", rect, "EQ_ACTIVE") as body:
        graph = _curve(panel, body, 80, step_db=9)
        switches = body.bottommost(20)
        values = body.trim(bottom=22).bottommost(widgets.LABEL_HEIGHT)
        sliders = Rect(graph.left, graph.bottom + 18, graph.width, values.top - graph.bottom - 20)
        _gain_grid(panel, "Slider", sliders.inset(0, widgets.THUMB_SIZE / 2), step_db=HIGHEST_DB)
        _row_label(panel, "Gain", values)

        for band in BANDS:
            travel = Rect.around(_band_x(graph, band), sliders.centre_y, widgets.THUMB_SIZE, sliders.height)
            value = Text(theme.VALUE, _band_column(graph, band, values), Units=True, Sign=True)
            _band_switch(panel, band, _band_column(graph, band, switches))
            with panel.governed("Dim", f"BAND_{band}_STATE"):
                widgets.slider(panel, f"Band{band}Gain", travel, "Centred").bind(f"BAND_{band}_GAIN", value=value)
    sections.veil(panel, "EqualiserVeil", rect)
