"""Usage: python3 -m skin FOLDER [--renderer PATH]"""

import argparse
from pathlib import Path

from .panel import Pictures
from .variants import build_panels
from .writer import write_resources

parser = argparse.ArgumentParser(prog="skin", description="Writes Skin.rc, GUITree.xml and the pictures.")
parser.add_argument("folder", type=Path)
parser.add_argument("--renderer", default="rsvg-convert", help="where rsvg-convert is")
arguments = parser.parse_args()

pictures = Pictures()
write_resources(build_panels(pictures), pictures, arguments.folder.resolve(), arguments.renderer)
