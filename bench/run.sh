#!/usr/bin/env bash
# Builds and runs the benchmarks under Wine: loading files, word wrap on (as new documents start)
# then off; F4 Reload against opening in a new page; Insert File against opening; Replace All in
# plain and in rich text; two HTML bar commands on large texts; Colors Apply of the configuration
# dialog; then the line commands on a large document, and their sort step against sort(1); then the
# Clip Box with a large user library, and fitting a list box's scroll extent against filling it; then
# the Folders page's file list on a folder of 20,000 files; then the import of a 20 MB old clip file;
# then starting the program with a 5 and a 20 MB file against a program that loads them into an EDIT
# control, and typing at the end of a 5 MB document against a bare rich-edit control; then real
# files of other software, taken out of their Debian packages for the run (downloaded and unpacked
# under build/, never installed), against copies of them with blanks for tabs; last, every command
# that touches a whole large document, twice in a row, against opening it (bench/whole_text.sh; a
# command still running after QUILLORY_BENCH_LIMIT seconds, 600 here unless set, is stopped).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh" i686 load_bench
"$top/scripts/build.sh" i686 line_commands_bench
"$top/scripts/build.sh" i686 whole_text_bench
"$top/scripts/build.sh" i686 replace_all_bench
"$top/scripts/build.sh" i686 reload_bench
"$top/scripts/build.sh" i686 clip_box_bench
"$top/scripts/build.sh" i686 insert_file_bench
"$top/scripts/build.sh" i686 html_bar_bench
"$top/scripts/build.sh" i686 folders_bench
"$top/scripts/build.sh" i686 fit_extent_bench
"$top/scripts/build.sh" i686 config_colors_bench
"$top/scripts/build.sh" i686 ctl_import_bench file_writes_bench
"$top/scripts/build.sh" i686 real_files_bench relayout_probe
"$top/scripts/build.sh" i686 plix
"$top/scripts/build.sh" i686 quillory startup_bench edit_load_reference typing_bench rtf_open_bench
source "$top/scripts/wine-env.sh"
trap 'wineserver -k 2>/dev/null || true' EXIT
echo "Word wrap on:"
wine "$top/build/i686/bin/load_bench.exe"
echo "Word wrap off:"
wine "$top/build/i686/bin/load_bench.exe" --no-wrap
echo "F4 Reload against opening in a new page:"
wine "$top/build/i686/bin/reload_bench.exe"
echo "Insert File into an empty document against opening the same file:"
wine "$top/build/i686/bin/insert_file_bench.exe"
echo "Replace All of 10,000 matches in 1 MB:"
wine "$top/build/i686/bin/replace_all_bench.exe" 1024 10000
echo "Replace All of 1,000 matches in 100 KB of rich text:"
wine "$top/build/i686/bin/replace_all_bench.exe" 100 1000 rtf
echo "HTML bar: Bold on a 1 MB selection, an OL of 100,000 items:"
wine "$top/build/i686/bin/html_bar_bench.exe" 1024 100000
echo "Configuration, Colors Apply with five 1 MB documents against bare colour messages:"
wine "$top/build/i686/bin/config_colors_bench.exe" 1024
echo "Line commands on a 5 MB document:"
wine "$top/build/i686/bin/line_commands_bench.exe" 5
echo "Clip Box with a user library of 100,000 clips:"
wine "$top/build/i686/bin/clip_box_bench.exe" 100000
echo "Folders page, a folder of 20,000 files:"
wine "$top/build/i686/bin/folders_bench.exe" 20000
echo "Fitting a list box's scroll extent against filling it:"
wine "$top/build/i686/bin/fit_extent_bench.exe"
echo "Importing a 20 MB old clip file against reading and writing its bytes:"
(cd "$WINEPREFIX/drive_c" && wine "$top/build/i686/bin/ctl_import_bench.exe" 20)
echo "Saves that leave a read-only file alone, against bare writes in place:"
wine "$top/build/i686/bin/file_writes_bench.exe" 100000 5
echo "Starting with a 5 and a 20 MB file, from outside, against an EDIT control (three rounds):"
wine "$top/build/i686/bin/startup_bench.exe" 3 5 20
echo "Starting with a rich text written inline against its grouped twin (2,500 to 10,000 lines, 5 MB):"
wine "$top/build/i686/bin/rtf_open_bench.exe" 1 2500 5000 10000 5MB
echo "Typing at the end of a 5 MB document against a bare rich-edit control:"
wine "$top/build/i686/bin/typing_bench.exe" 5120 30
# The same million lines that the benchmark sorted, sorted by sort(1) for comparison.
sorted_file="$WINEPREFIX/drive_c/users/$(id -un)/Temp/bench_sort.txt"
if [ -f "$sorted_file" ]; then
  TIMEFORMAT="sort -f, 1M lines: %R s"
  time LC_ALL=C.UTF-8 sort -f --parallel=1 "$sorted_file" >/dev/null
  rm -f "$sorted_file"
fi
echo "Real files against their copies with blanks for tabs; Strip HTML Tags against opening:"
real="$top/build/real-files"
rm -rf "$real"
mkdir -p "$real/debs" "$real/tree"
# apt-get hands the download to its own unprivileged user where it can write the folder.
chmod 777 "$real/debs"
(cd "$real/debs" && apt-get download -q libperl5.36 vim-runtime nodejs-doc)
for deb in "$real"/debs/*.deb; do dpkg-deb -x "$deb" "$real/tree"; done
files=()
for pattern in '*/CORE/charclass_invlists.h' '*/doc/version8.txt' '*/nodejs/api/all.html'; do
  found=$(find "$real/tree" -path "$pattern" -type f | head -n 1)
  [ -n "$found" ] && files+=("$(winepath -w "$found" 2>/dev/null)")
done
wine "$top/build/i686/bin/real_files_bench.exe" "${files[@]}"
html=$(find "$real/tree" -path '*/nodejs/api/all.html' -type f | head -n 1)
if [ -n "$html" ]; then
  echo "The bare rich-edit control laying out the first part of api/all.html again for a lower window,"
  echo "the HTML itself, then its text without the tags:"
  wine "$top/build/i686/bin/relayout_probe.exe" "$(winepath -w "$html" 2>/dev/null)" 256 512 1024 2048
  wine "$top/build/i686/bin/relayout_probe.exe" --strip-tags "$(winepath -w "$html" 2>/dev/null)" 256 512 1024 2048
fi
rm -rf "$real"
echo "Commands on a whole large document, each twice in a row, against opening it:"
QUILLORY_BENCH_LIMIT=${QUILLORY_BENCH_LIMIT:-600} "$top/bench/whole_text.sh"
