#!/usr/bin/env bash
# Renders the application icon data/appicon/orbil.svg into the PNG sizes of the hicolor theme
# (data/appicon/orbil-<size>.png). The PNGs are kept in the repository, so that building and
# packaging need no SVG renderer; run this after changing the SVG (needs librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../data/appicon"
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" orbil.svg -o "orbil-$size.png"
done
