"""Writes the layout, the pictures and the resource script that names them."""

import hashlib
import os
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from xml.etree import ElementTree
from xml.etree.ElementTree import Element, SubElement

from .panel import Panel, Pictures, attributes
from .renderer import fill_sheets, render_sheet
from .svg import Picture

LAYOUT_ID = 1000
SECTIONS = ("ViewRect_List", "Pict_List", "PluginSpecificData", "Style_List", "TabOrder_List", "Control_List")


def _add_panel(tree: Element, panel: Panel) -> None:
    def add(section: str, tag: str, **values) -> Element:
        return SubElement(tree.find(section), tag, attributes(SubComp=panel.sub_type, **values))

    SubElement(add("ViewRect_List", "ViewRect"), "Rect", attributes(**panel.pixels(panel.rect)._asdict()))
    add("Pict_List", "Bitmap", Type="Base", ResID=panel.base_picture)
    if panel.caption:
        add("PluginSpecificData", "DragClient", CaptionSize=panel.caption)
    for name, style in panel.styles.items():
        add("Style_List", "Style", Name=name, **style)
    for tag, controls in (("TabHORIZ", panel.controls), ("TabVERT", panel.vertical_order or panel.controls)):
        add("TabOrder_List", tag).extend(Element("Control", Name=each.name) for each in controls if each.takes_focus)
    tree.find("Control_List").extend(control.element for control in panel.controls)


def _write_layout(panels: list[Panel], file: Path) -> None:
    tree = Element("GUITree", version="3")
    SubElement(tree, "Flag_List").extend([Element("NoSelectRect"), Element("SceneGraph")])
    tree.extend(Element(section) for section in SECTIONS)
    for panel in panels:
        _add_panel(tree, panel)
    ElementTree.indent(tree, " ")
    ElementTree.ElementTree(tree).write(file, encoding="UTF-8", xml_declaration=True)


def _render_pictures(pictures: Pictures, folder: Path, renderer: str) -> dict[int, Path]:
    """A file is named after its content, so that only the pictures that have changed are rendered again."""
    files = {each: folder / f"{hashlib.sha256(repr(each).encode()).hexdigest()[:16]}.png" for each in pictures.ids}

    def render(sheet: list[Picture]) -> None:
        for picture, png in zip(sheet, render_sheet(sheet, renderer)):
            unfinished = files[picture].with_suffix(".part")
            unfinished.write_bytes(png)
            unfinished.replace(files[picture])

    folder.mkdir(parents=True, exist_ok=True)
    for stale in set(folder.iterdir()) - set(files.values()):
        stale.unlink()
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(render, fill_sheets([picture for picture, file in files.items() if not file.exists()])))
    return {pictures.ids[picture]: file for picture, file in files.items()}


def write_resources(panels: list[Panel], pictures: Pictures, folder: Path, renderer: str) -> None:
    """Skin.rc comes last: the build takes it as the sign that all is there."""
    files = _render_pictures(pictures, folder / "pictures", renderer)
    layout = folder / "GUITree.xml"
    _write_layout(panels, layout)

    lines = ["#include <winresrc.h>", "LANGUAGE LANG_NEUTRAL, SUBLANG_NEUTRAL"]
    lines.append(f'{LAYOUT_ID} XGUI "{layout.as_posix()}"')
    lines += (f'{picture} PNG "{file.as_posix()}"' for picture, file in files.items())
    (folder / "Skin.rc").write_text("\n".join(lines) + "\n", encoding="utf-8")
