"""The panels of the game series. Its sound modes are other ones than the icons show, so they go without."""

from functools import partial

from .. import equaliser, sections, theme
from ..geometry import Rect
from ..panel import Design, Panel, Text
from ..sections import GAP, row
from . import basic


def _build_compact(panel: Panel, opens: bool) -> None:
    sections.title(panel)
    tiles = row(panel, 30, 222)
    for mode, cell in zip(sections.SOUND_MODES_AND_OFF, tiles.grid(2, 3, GAP)):
        sections.mode_button(panel, mode, cell, Text(theme.MODE.sized(14), cell.inset(6, 2)), "Alternative")
        sections.preset_button(panel, mode, cell)
    sections.status_overlay(panel, tiles)
    sections.present_output(panel, Rect(12, 262, 200, 18))
    sections.compact_footer(panel, row(panel, 287, 24), opens)
    panel.order_by_columns()
    sections.window_buttons(panel)


def _build_full(panel: Panel) -> None:
    sections.title(panel)
    for mode, cell in zip(sections.SOUND_MODES_AND_OFF, row(panel, 28, 40).columns(6, GAP)):
        sections.mode_button(panel, mode, cell, Text(theme.MODE.sized(11), cell.inset(4, 2)))
    sections.output_row(panel, row(panel, 76, 22))
    basic.effects(panel, row(panel, 105, 222))
    equaliser.graphic(panel, row(panel, 333, 288))
    sections.closing_footer(panel, row(panel, 628, 22))
    sections.window_buttons(panel)


R_LINE = Design(345, 321, theme.GAME_SERIES, partial(_build_compact, opens=False))
R_LINE_WITH_OPEN_BUTTON = R_LINE._replace(build=partial(_build_compact, opens=True))
R_LINE_FULL = Design(644, 659, theme.GAME_SERIES, _build_full)
