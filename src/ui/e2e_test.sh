#!/usr/bin/env bash
# yolt.exe as a user runs it: started under Wine with a folder as its argument, texts typed with
# real key events, Enter pressed; then a candidate registered and run with its digit key. The
# preview window stands open beside the dialog all along, and the keys still go to the dialog.
# Needs an X display (scripts/test provides Xvfb). Usage: e2e_test.sh path/to/yolt.exe
set -euo pipefail
exe=$1
wine_run=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/scripts/wine-run
[ -n "${DISPLAY:-}" ] || { echo "e2e: no X display"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/prog" "$work/files/sub"
# As installed: libexif-12.dll beside the program.
cp "$exe" "$work/prog/yolt.exe"
cp "$(dirname "$exe")/libexif-12.dll" "$work/prog/"
touch "$work/files/abc1.txt" "$work/files/sub/abc2.txt" "$work/files/other.txt"
folder=$("$wine_run" winepath -w "$work/files" 2>/dev/null)

fail() {
    echo "e2e: $*"
    ls -R "$work"
    exit 1
}

# start ARGS...: runs the program and focuses its dialog.
start() {
    "$wine_run" "$work/prog/yolt.exe" "$@" &
    pid=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Yolt' | head -n 1)
    [ -n "$window" ] || fail "the dialog did not open"
    timeout 30 xdotool search --sync --onlyvisible --name '^変換プレビュー$' >/dev/null ||
        fail "the preview did not open"
    sleep 1
    xdotool windowfocus --sync "$window"
}

# finish: waits for the dialog to close by itself.
finish() {
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.2
    done
    kill "$pid"
    fail "the dialog stayed open"
}

keys() {
    xdotool key --delay 100 "$@"
    sleep 0.3
}

type_text() {
    xdotool type --delay 80 "$1"
    sleep 0.3
}

# Focus starts on the candidate list; Tab leads to the search text, then the replacement text.
start "$folder"
keys Tab
type_text abc
keys Tab
type_text X
keys Return
finish
[ -f "$work/files/X1.txt" ] && [ -f "$work/files/sub/X2.txt" ] && [ -f "$work/files/other.txt" ] ||
    fail "the typed rule did not rename the files"
log=$(iconv -f UTF-16 -t UTF-8 "$work/prog/yolt.log.ini" | tr -d '\r')
grep -qx "old=${folder//\\/\\\\}\\\\abc1.txt" <<<"$log" || fail "rename log: $log"
grep -qx "n=2" <<<"$log" || fail "rename log count: $log"

# Register X -> Y in slot 0 (the selected line), move the selection to line 1, and type 0.
start "$folder"
keys Tab
type_text X
keys Tab
type_text Y
keys Tab Tab Tab space  # 履歴クリア, 編集, 登録
keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Down
type_text 0
finish
[ -f "$work/files/Y1.txt" ] && [ -f "$work/files/sub/Y2.txt" ] ||
    fail "the candidate's digit did not run it"
settings=$(iconv -f UTF-16 -t UTF-8 "$work/prog/yolt.ini" | tr -d '\r')
grep -q '^fnd="X"$' <<<"$settings" && grep -q '^rep="Y"$' <<<"$settings" ||
    fail "settings: $settings"
# An undo whose every file is gone disables the button it was pressed with; the keyboard must go on
# working: Escape then closes the dialog. The rename log is there, the error log is not, so the
# undo button is the eighth tab stop after the candidate list.
gone=$("$wine_run" winepath -w "$work/gone" 2>/dev/null)
printf '[0]\r\nold=%s1\r\nnew=%s2\r\n[n]\r\nn=1\r\n' "$gone" "$gone" >"$work/prog/yolt.log.ini"
rm -f "$work/prog/yolt.err.ini"
start "$folder"
keys Tab Tab Tab Tab Tab Tab Tab Tab space
box=$(timeout 30 xdotool search --sync --onlyvisible --name 'prog' | head -n 1)
[ -n "$box" ] || fail "the undo showed no message"
xdotool windowfocus --sync "$box" key Return
sleep 1
xdotool windowfocus --sync "$window"
keys Escape
finish
[ -f "$work/prog/yolt.err.ini" ] || fail "the failed undo left no error log"

echo "e2e: passed"
