"""One knob for each effect. Its rows lie where those of the advanced panel do."""

from functools import partial

from .. import sections, theme, widgets
from ..geometry import Rect
from ..panel import Design, Panel, Text
from ..sections import GAP, effect, row

KNOB = 70


def _sound_modes(panel: Panel, rect: Rect) -> None:
    for mode, cell in zip(sections.SOUND_MODES_AND_OFF, rect.columns(6, GAP)):
        label = Text(theme.MODE.sized(10), cell.trim(3, 27, 3, 3))
        sections.mode_button(panel, mode, cell, label, icon=Rect.around(cell.width / 2, 16, 18, 18))


def effects(panel: Panel, rect: Rect) -> None:
    """Two rows of cards, and the status overlay above them."""
    upper, lower = rect.rows(2, GAP)
    *tone, dialog = upper.columns(4, GAP)
    for name, card in zip(("Bass", "Treble", "Stereo"), tone):
        with effect(panel, name, card, f"ULTO_{name.upper()}_BYPASS") as body:
            widgets.knob(panel, f"{name}Intensity", body, KNOB, f"ULTO_{name.upper()}_INTENSITY")
    with effect(panel, "Dialog", dialog, "CENTER_ACTIVE") as body:
        widgets.knob(panel, "DialogCentre", body, KNOB, "CENTER_GAIN_C_2", "CENTER_GAIN_C", Sign=True)

    volume, leveller, meters = lower.columns((1, 1, 2), GAP)
    with effect(panel, "Volume", volume, "ULTO_VOLUME_BYPASS") as body:
        widgets.knob(panel, "VolumeGain", body, KNOB, "ULTO_VOLUME_SLIDER")
    sections.leveller(panel, leveller)
    sections.meters(panel, meters)
    sections.status_overlay(panel, rect)


def _build(panel: Panel, has_advanced: bool) -> None:
    sections.title(panel)
    _sound_modes(panel, row(panel, 28, 46))
    sections.output_row(panel, row(panel, 82, 22))
    effects(panel, row(panel, 111, 222))

    footer = row(panel, 340, 22)
    if has_advanced:
        sections.detail_switch(panel, footer)
        sections.reset_buttons(panel, footer.rightmost(sections.BUTTON_PAIR_WIDTH))
    else:
        sections.closing_footer(panel, footer)
    sections.window_buttons(panel)


BASIC = Design(650, 371, theme.STANDARD, partial(_build, has_advanced=True))
ALL_IN_ONE = BASIC._replace(build=partial(_build, has_advanced=False))
