#!/bin/sh
# Makes the pictures of this folder from motif.png with ImageMagick (Debian's convert):
# motif.bmp is the PNG's pixels as a 24-bit BMP, the reference the other files must read to.
set -e
cd "$(dirname "$0")"
C=/usr/bin/convert
$C motif.png -type TrueColor BMP3:motif.bmp
$C motif.png motif.gif
$C motif.png -interlace GIF motif_entrelace.gif
$C motif.png -compress None motif.tif
$C motif.png -compress LZW motif_lzw.tif
$C motif.png -type TrueColor -compress LZW motif_rgb.tif
# This convert writes TGA rows from the top whatever the origin it declares: declaring the top
# left (-orient) or flipping the rows for the default bottom-left origin makes files that say
# where their rows start.
$C motif.png -orient TopLeft -compress None motif.tga
$C motif.png -flip -compress RLE motif_rle.tga
$C motif.png -type TrueColor -orient TopLeft -compress None motif_rgb.tga
$C motif.png -type TrueColor -flip -compress RLE motif_rgb_rle.tga
$C motif.png motif.pcx
$C motif.png -type TrueColor motif_rgb.pcx
