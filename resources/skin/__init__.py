"""The panel's skin. Each design is described once, and built into a layout and pictures at each of its sizes.

variants             which design, size and caption each sub-type has
designs              one module for each design
sections, equaliser  groups of controls that designs share
widgets              single controls
artwork, icons, svg  their pictures, as SVG
theme                colours and text styles
panel, geometry      the model that a design fills
writer, renderer     turn it into resources, in the format of docs/layout-format.md
"""
