"""One sub-type's layout, which a design fills in its own units and which keeps everything in pixels."""

from __future__ import annotations

from collections.abc import Callable, Iterable, Iterator
from contextlib import contextmanager
from typing import NamedTuple
from xml.etree.ElementTree import Element, SubElement

from . import artwork, svg
from .artwork import Frame, Look
from .geometry import Rect, nearest
from .theme import Style, Theme

Art = Callable[[Frame], str]

# A text that is too wide may shrink to this share of its size.
SMALLEST_TEXT = 0.72


def attributes(**values) -> dict[str, str]:
    """XML attributes. A switch that is off, like any absent value, is left out."""
    present = {name: value for name, value in values.items() if value is not None and value is not False}
    return {name: "1" if value is True else str(value) for name, value in present.items()}


class Pictures:
    """Gives each different picture a resource id."""

    def __init__(self) -> None:
        self.ids: dict[svg.Picture, int] = {}

    def add(self, picture: svg.Picture) -> int:
        return self.ids.setdefault(picture, len(self.ids) + 1)


class Text:
    """A text window, by default as large as its control. The options are attributes of the layout format."""

    def __init__(self, style: Style, rect: Rect | None = None, **options) -> None:
        self.style, self.rect, self.options = style, rect, options


class Design(NamedTuple):
    """`build` fills a panel of this size, whatever size in pixels the panel is to have."""

    width: int
    height: int
    theme: Theme
    build: Callable[[Panel], None]


class Panel:
    def __init__(self, sub_type: str, design: Design, size: tuple[int, int], caption: int | None, pictures: Pictures):
        self.sub_type, self.caption, self.pictures, self.theme = sub_type, caption, pictures, design.theme
        self.rect = Rect(0, 0, design.width, design.height)
        self.controls: list[Control] = []
        self.styles: dict[str, dict[str, str]] = {}
        self.vertical_order: list[Control] = []
        self.conditions: list[tuple[str, str]] = []

        # Not every size has the design's proportions: places stretch, while text and round things keep their shape.
        self._across, self._down = size[0] / design.width, size[1] / design.height
        self.scale = round(min(self._across, self._down), 2)

        self._backdrop: list[str] = []
        self.paint(artwork.background, self.rect)
        design.build(self)
        self.base_picture = pictures.add(svg.film_strip(*size, ["".join(self._backdrop)]))

    def pixels(self, rect: Rect) -> Rect:
        """Each edge goes to its nearest pixel, so that what is aligned stays aligned."""
        left, top = nearest(rect.left * self._across), nearest(rect.top * self._down)
        return Rect(left, top, nearest(rect.right * self._across) - left, nearest(rect.bottom * self._down) - top)

    def rigid_pixels(self, rect: Rect) -> Rect:
        """The same size for the same size, wherever the rectangle lies."""
        width, height = nearest(rect.width * self.scale), nearest(rect.height * self.scale)
        left, top = rect.centre_x * self._across - width / 2, rect.centre_y * self._down - height / 2
        return Rect(nearest(left), nearest(top), width, height)

    def paint(self, art: Art, rect: Rect) -> None:
        """Draws into the background picture."""
        self._backdrop.append(art(Frame(self.theme, self.scale, self.pixels(rect))))

    def add(self, name: str, kind: str, rect: Rect, *flags: str, rigid: bool = False) -> Control:
        """Controls are drawn, and reached with Tab, in the order in which they are added."""
        self.controls.append(Control(self, name, kind, self.rigid_pixels(rect) if rigid else self.pixels(rect), flags))
        return self.controls[-1]

    def order_by_columns(self) -> None:
        """Up and Down walk the controls added so far column by column, and not in the order of Tab."""
        self.vertical_order = sorted(self.controls, key=lambda control: (control.pixels.left, control.pixels.top))

    @contextmanager
    def governed(self, register_type: str, param: str) -> Iterator[None]:
        """The controls that are added meanwhile also follow this "Dim" or "Lock" parameter."""
        self.conditions.append((register_type, param))
        yield
        self.conditions.pop()

    def use_style(self, style: Style) -> str:
        def colour(role: str | None) -> str | None:
            return role and getattr(self.theme, role)

        def em(size: float) -> int:
            """Halves go down, or a text would outgrow its window."""
            return -nearest(-size * self.scale)

        self.styles[style.name] = attributes(
            Size=em(style.size),
            MinSize=em(style.size * SMALLEST_TEXT),
            SubSize=style.sub_size and em(style.sub_size),
            Bold=style.bold,
            OnBold=style.on_bold,
            Wrap=style.wrap,
            Color=colour(style.colour),
            Hover=colour(style.hover),
            On=colour(style.on),
            Disabled=self.theme.faint,
        )
        return style.name


class Control:
    """A `cCONTROLLER` element. Its operations answer the control, so that they can be chained."""

    def __init__(self, panel: Panel, name: str, kind: str, pixels: Rect, flags: Iterable[str]) -> None:
        self.name, self.pixels, self._panel = name, pixels, panel
        self.takes_focus = kind not in ("Static", "Graph")
        self.element = Element("cCONTROLLER", SubComp=panel.sub_type, Name=name)
        self.child("Class", Type=kind)
        self.child("Rect", **pixels._asdict())
        if flags:
            SubElement(self.element, "Flags").extend(Element(flag) for flag in flags)

        self._params = SubElement(self.element, "ParameterList")
        self._bound = 0
        for register_type, param in panel.conditions:
            SubElement(self._params, "Param", Name=f"PARAM_{param}", RegisterType=register_type)

    def child(self, tag: str, **values) -> Control:
        SubElement(self.element, tag, attributes(**values))
        return self

    def bind(self, param: str, label: Text | None = None, value: Text | None = None, **options) -> Control:
        """The first parameter that is bound is the lead. Its name is given without "PARAM_"."""
        element = Element("Param", attributes(Name=f"PARAM_{param}", **options))
        for tag, text in (("LabelWin", label), ("ValueWin", value)):
            if text:
                element.append(self._text_element(tag, text))
        self._params.insert(self._bound, element)
        self._bound += 1
        return self

    def label_from(self, param: str, label: Text) -> Control:
        """Shows the label of a parameter that the control does not edit."""
        return self.bind(param, label, RegisterType="Display")

    def write(self, content: str, text: Text) -> Control:
        """Shows a fixed text."""
        self.element.append(self._text_element("Text", text))
        self.element[-1].text = content
        return self

    def picture(
        self, kind: str, art: Art, frames: int = 1, look: Look = Look.NORMAL, size: Rect | None = None
    ) -> Control:
        """A picture that fills the control, unless it has a size of its own in pixels."""
        panel, rect = self._panel, (size or self.pixels)._replace(left=0, top=0)
        positions = (index / max(1, frames - 1) for index in range(frames))
        drawn = [art(Frame(panel.theme, panel.scale, rect, look, position)) for position in positions]
        picture = panel.pictures.add(svg.film_strip(rect.width, rect.height, drawn))
        return self.child("Bitmap", Type=kind, ResID=picture, Frames=frames if frames > 1 else None)

    def looks(self, art: Art, frames: int = 1, looks: Iterable[Look] = Look, size: Rect | None = None) -> Control:
        for look in looks:
            self.picture(look.value, art, frames, look, size)
        return self

    def _text_element(self, tag: str, text: Text) -> Element:
        place = self._panel.pixels(text.rect)._asdict() if text.rect else {}
        return Element(tag, attributes(Style=self._panel.use_style(text.style), **place, **text.options))
