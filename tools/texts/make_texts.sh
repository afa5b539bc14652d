#!/bin/sh
# Writes the shipped data files texts/*.txt from the UTF-8 sources in src/: code page 1251 with
# CR LF line ends, as the program reads them. iconv stops on a character the code page lacks.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out="$here/../../texts"
mkdir -p "$out"
for source in "$here"/src/*.txt; do
    name=$(basename "$source")
    sed 's/\r$//; s/$/\r/' "$source" | iconv -f UTF-8 -t CP1251 > "$out/$name.tmp"
    mv "$out/$name.tmp" "$out/$name"
done
