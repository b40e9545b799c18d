#!/usr/bin/env bash
# Makes the photos and videos the tests of the facts read, into FOLDER, with the tools a user would
# make them with; nothing is downloaded. Where a tool is missing, FOLDER/missing.txt names it and
# nothing else is made (the tests then skip). Usage: make_photos.sh FOLDER
#
# Taken 2024-05-06 07:08:09 unless stated; EXIF times as they stand, movie times in UTC:
#   taken.jpg      DateTimeOriginal, and a DateTimeDigitized and DateTime of other days
#   digitized.jpg  DateTimeDigitized 2023-01-02 03:04:05 and DateTime 2022-01-02 03:04:05 only
#   datetime.jpg   DateTime 2022-01-02 03:04:05 only
#   zero.jpg       DateTimeOriginal of zeros, DateTime 2021-02-03 04:05:06
#   zero-only.jpg  DateTimeOriginal of zeros only
#   plain.jpg      no EXIF data
#   taken.heic     DateTimeOriginal (heif-enc, then exiftool)
#   taken.tif      DateTimeOriginal, little-endian; taken-mm.nef the same big-endian
#   taken.dng      a TIFF with a DNGVersion and DateTimeOriginal
#   plain.tif      no EXIF data
#   taken.mp4      creation time 2024-05-06 07:08:09 UTC; taken.mov the same as a QuickTime movie
#   plain.mp4      no creation time
#   notes.txt      text
set -euo pipefail
folder=$1
mkdir -p "$folder"
cd "$folder"
rm -f ./*

missing=()
for tool in convert exiftool heif-enc ffmpeg; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "${missing[*]}" >missing.txt
    exit 0
fi

stamp() { exiftool -q -q -overwrite_original "$@"; }
taken="2024:05:06 07:08:09"

convert -size 8x8 xc:red plain.jpg
for name in taken digitized datetime zero zero-only; do cp plain.jpg "$name.jpg"; done
stamp -DateTimeOriginal="$taken" -CreateDate="2023:01:02 03:04:05" -ModifyDate="2022:01:02 03:04:05" taken.jpg
stamp -CreateDate="2023:01:02 03:04:05" -ModifyDate="2022:01:02 03:04:05" digitized.jpg
stamp -ModifyDate="2022:01:02 03:04:05" datetime.jpg
stamp "-DateTimeOriginal#=0000:00:00 00:00:00" -ModifyDate="2021:02:03 04:05:06" zero.jpg
stamp "-DateTimeOriginal#=0000:00:00 00:00:00" zero-only.jpg

convert -size 16x16 xc:green green.png
heif-enc -q 50 -o taken.heic green.png >/dev/null
rm green.png
stamp -DateTimeOriginal="$taken" taken.heic

convert -size 8x8 xc:blue plain.tif
cp plain.tif taken.tif
stamp -DateTimeOriginal="$taken" taken.tif
convert -size 8x8 xc:blue -define tiff:endian=msb tiff:taken-mm.nef
stamp -DateTimeOriginal="$taken" taken-mm.nef
cp plain.tif taken.dng
stamp -DNGVersion=1.4.0.0 -DateTimeOriginal="$taken" taken.dng

movie() { ffmpeg -v error -y -f lavfi -i color=c=black:s=16x16:d=0.1 -c:v mpeg4 "$@"; }
movie -metadata creation_time=2024-05-06T07:08:09Z taken.mp4
movie -metadata creation_time=2024-05-06T07:08:09Z taken.mov
movie plain.mp4

echo "2024-05-06 07:08:09, as a photo's camera wrote it" >notes.txt
