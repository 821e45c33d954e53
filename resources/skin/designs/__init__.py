"""One module for each design. Places are in the units of the design's smallest panel."""
