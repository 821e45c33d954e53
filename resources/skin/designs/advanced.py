"""Every setting there is."""

from functools import partial

from .. import artwork, equaliser, icons, sections, theme, widgets
from ..geometry import Rect
from ..panel import Design, Panel, Text
from ..sections import GAP, effect, row

LARGE_KNOB = 62
SMALL_KNOB = 50


def _cards(rect: Rect, *widths: int) -> list[Rect]:
    return rect.columns(tuple(width + GAP for width in widths), GAP)


def _first_and_rest(body: Rect) -> tuple[Rect, Rect]:
    """The column of a card's large knob, and what remains for its other controls."""
    return body.leftmost(LARGE_KNOB), body.trim(left=LARGE_KNOB)


def _master(panel: Panel, rect: Rect) -> None:
    control = panel.add("Master", "Toggle", Rect.around(rect.centre_x, rect.top + 17, 38, 38), "Inverted", rigid=True)
    control.looks(artwork.power, frames=2).picture("Focus", widgets.round_focus_ring).bind("MASTERBP")
    control.label_from("ON_STANDBY", Text(theme.LABEL, rect.bottommost(12)))


def _sound_modes(panel: Panel, rect: Rect) -> None:
    for mode, cell in zip(sections.SOUND_MODES, rect.columns(5, GAP)):
        label = Text(theme.MODE.sized(12), cell.trim(left=36, right=3), Align="Left")
        sections.mode_button(panel, mode, cell, label, icon=Rect.around(20, cell.height / 2, 20, 20))


def _list_beside_knobs(panel: Panel, name: str, column: Rect, param: str) -> None:
    y = column.bottom - widgets.LABEL_HEIGHT - SMALL_KNOB / 2
    widgets.popup(panel, name, Rect.around(column.centre_x, y, 62, 20), param, widgets.label_place(column))


def _tone_effects(panel: Panel, rect: Rect) -> None:
    bass, treble, stereo, dialog = _cards(rect, 150, 130, 202, 130)
    for name, card in (("Bass", bass), ("Treble", treble)):
        param = f"ULTO_{name.upper()}"
        with effect(panel, name, card, f"{param}_BYPASS") as body:
            intensity, frequency = _first_and_rest(body)
            widgets.knob(panel, f"{name}Intensity", intensity, LARGE_KNOB, f"{param}_INTENSITY")
            widgets.knob(panel, f"{name}Frequency", frequency, SMALL_KNOB, f"{param}_FREQUENCY", Kilo=True, Decimals=0)

    with effect(panel, "Stereo", stereo, "ULTO_STEREO_BYPASS") as body:
        intensity, rest = _first_and_rest(body)
        low, span = rest.columns((58, 70))
        widgets.knob(panel, "StereoIntensity", intensity, LARGE_KNOB, "ULTO_STEREO_INTENSITY")
        widgets.knob(panel, "StereoLowFrequency", low, SMALL_KNOB, "STEREO_LOW_FREQ")
        _list_beside_knobs(panel, "StereoSpan", span, "STEREO_SPAN")

    with effect(panel, "Dialog", dialog, "CENTER_ACTIVE") as body:
        centre, sides = _first_and_rest(body)
        widgets.knob(panel, "DialogCentre", centre, LARGE_KNOB, "CENTER_GAIN_C")
        widgets.knob(panel, "DialogSides", sides, SMALL_KNOB, "CENTER_GAIN_LR")


def _level_effects(panel: Panel, rect: Rect) -> None:
    volume, leveller, meters = _cards(rect, 376, 112, 130)
    with effect(panel, "Volume", volume, "ULTO_VOLUME_BYPASS") as body:
        gain, rest = _first_and_rest(body)
        dynamics, low, gate, knee = rest.columns((74, 80, 76, 70))
        widgets.knob(panel, "VolumeGain", gain, LARGE_KNOB, "ULTO_VOLUME_SLIDER")
        widgets.knob(panel, "VolumeDynamicRange", dynamics, SMALL_KNOB, "VOLUME_DYN_RANGE")
        widgets.knob(panel, "VolumeLowLevelGain", low, SMALL_KNOB, "VOLUME_LOW_GAIN")
        widgets.knob(panel, "VolumeNoiseGate", gate, SMALL_KNOB, "VOLUME_GATE")
        _list_beside_knobs(panel, "VolumeKnee", knee, "VOLUME_HARD_KNEE")
    sections.leveller(panel, leveller)
    sections.meters(panel, meters)


def _system_sliders(panel: Panel, rect: Rect) -> None:
    volume, balance = rect.inset(0, (rect.height - widgets.THUMB_SIZE) / 2).columns(2, gap=4)
    icon = panel.add("SystemVolumeIcon", "Static", volume.leftmost(volume.height).inset(1), rigid=True)
    icon.bind("SYSTEM_VOLUME").looks(partial(artwork.symbol, icon=icons.VOLUME), looks=widgets.STATIC_LOOKS)
    control = widgets.slider(panel, "SystemVolume", volume.trim(left=18, right=22))
    control.bind("SYSTEM_VOLUME", value=Text(theme.VALUE, volume.rightmost(22), Align="Left"))

    control = widgets.slider(panel, "Balance", balance.trim(left=54), "Centred")
    control.bind("BALANCE", Text(theme.LABEL, balance.leftmost(54), Align="Right"))


def _build(panel: Panel) -> None:
    sections.title(panel)
    modes = row(panel, 28, 48)
    _master(panel, modes.leftmost(64))
    _sound_modes(panel, modes.trim(left=71, bottom=2))
    sections.output_row(panel, row(panel, 82, 22))
    _tone_effects(panel, row(panel, 111, 108))
    _level_effects(panel, row(panel, 225, 108))

    footer = row(panel, 340, 22)
    sections.detail_switch(panel, footer)
    _system_sliders(panel, footer.trim(left=160, right=174))
    sections.reset_buttons(panel, footer.rightmost(sections.BUTTON_PAIR_WIDTH))

    equaliser.parametric(panel, row(panel, 369, 301))
    sections.status_overlay(panel, row(panel, 111, 222))
    sections.window_buttons(panel)


ADVANCED = Design(650, 679, theme.STANDARD, _build)
