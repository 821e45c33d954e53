"""The sound modes as six tiles, beneath a tall caption."""

from functools import partial

from .. import sections, theme
from ..geometry import Rect
from ..panel import Design, Panel, Text
from ..sections import GAP, row


def _build(panel: Panel, opens: bool) -> None:
    sections.brand(panel, Rect(14, 15, 200, 32), 22)
    sections.present_output(panel, Rect(18, 51, 200, 18))

    tiles = row(panel, 76, 164)
    for mode, cell in zip(sections.SOUND_MODES_AND_OFF, tiles.grid(3, 2, GAP)):
        label = Text(theme.MODE, cell.trim(4, 38, 4, 6))
        sections.mode_button(panel, mode, cell, label, "Alternative", icon=Rect.around(cell.width / 2, 24, 24, 24))
        sections.preset_button(panel, mode, cell)
    sections.status_overlay(panel, tiles)
    sections.compact_footer(panel, row(panel, 249, 24), opens)
    panel.order_by_columns()
    sections.window_buttons(panel)


COMPACT = Design(415, 283, theme.STANDARD, partial(_build, opens=False))
COMPACT_WITH_OPEN_BUTTON = COMPACT._replace(build=partial(_build, opens=True))
