#!/usr/bin/env bash
# stationery-editor --export converts stationery files with no display at all, and
# fails plainly, writing nothing, when it cannot.
# usage: command_line_export.sh EDITOR EXPORT_SAMPLES
set -euo pipefail
editor=$1
samples=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$samples" "$work/in" 2>/dev/null
cd "$work" # not the stationery's folder: its names must be found beside it all the same
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$editor" "$@"; }
failed=0
fail() { echo "FAIL: $*"; failed=1; }

run --version | grep -q '^stationery-editor [0-9]' || fail "--version"
run --help | grep -q -- '--export <OUT>' || fail "--help"

run --export out/message.eml in/classic/page.htm 2>err.txt && fail "a missing folder is no error"
[ -s err.txt ] || fail "no reason on standard error"
mkdir out
run --export out/message.eml in/classic/page.htm || fail "the message template"
head -c 40 out/message.eml | grep -q '^X-Unsent: 1' || fail "not a message template"
grep -q '^Content-Type: image/jpeg' out/message.eml || fail "the picture is not inside"
# The template names the language its writer speaks; the C locale is English.
LC_ALL= LC_MESSAGES= LANGUAGE= LANG=de_DE.UTF-8 run --export out/de.eml in/classic/page.htm ||
    fail "a German template"
grep -q '^<html lang=3D"de">' out/de.eml || fail "the German template names no language"
LC_ALL=C run --export out/c.eml in/classic/page.htm || fail "a template in the C locale"
grep -q '^<html lang=3D"en">' out/c.eml || fail "the C locale's template is not English"
run --export out/today.htm --form todays in/classic/page.htm || fail "--form todays"
grep -q '<!DOCTYPE html>' out/today.htm || fail "not the form for today's clients"
run --export out/classic.html in/classic/page.htm || fail "the classic form"
[ -f "out/sky & sea #1.jpg" ] || fail "the classic form's picture is not beside it"
# Every form it writes is read back: the template's picture comes out into the data folder.
mkdir out/again
XDG_DATA_HOME="$PWD/data" run --export out/again/from-message.htm out/message.eml ||
    fail "a template as the source"
[ -f "data/stationery-editor/pictures/sky & sea #1.jpg" ] || fail "the template's picture"
run --export out/again/from-today.eml out/today.htm || fail "today's page as the source"
grep -q '^Content-Type: image/jpeg' out/again/from-today.eml || fail "today's page's picture"
rm -r out/again

# Failures: a reason, status 1, and nothing new.
before=$(ls out | wc -l)
for args in "--export out/x.eml in/gone.htm" "--export out/x.txt in/classic/page.htm" \
    "--export out/x.eml --form fancy in/classic/page.htm" "--form message in/classic/page.htm"; do
    status=0
    run $args 2>err.txt || status=$?
    [ "$status" -eq 1 ] || fail "$args: status $status"
    grep -q . err.txt || fail "$args: no reason given"
done
[ "$(ls out | wc -l)" -eq "$before" ] || fail "a failure wrote something"

# Words it does not understand: status 2 with a reason, with or without a display.
for args in "--exprot out/x.eml in/classic/page.htm" "--export out/x.eml --export out/y.eml in/classic/page.htm" \
    "--export out/x.eml --form message --form todays in/classic/page.htm" "-x"; do
    status=0
    run $args >out.txt 2>err.txt || status=$?
    [ "$status" -eq 2 ] || fail "$args: status $status"
    grep -q "Try" err.txt || fail "$args: no usage hint"
    grep -qi "reinstall" err.txt && fail "$args: Qt's plugin message"
done
status=0
QT_QPA_PLATFORM=offscreen "$editor" --exprot x 2>err.txt || status=$?
[ "$status" -eq 2 ] || fail "a mistyped option with a display: status $status"

# Failures that name their real cause, and leave everything as it was.
expect_failure() { # WORDS ARGS...
    local words=$1
    shift
    status=0
    run "$@" 2>err.txt || status=$?
    [ "$status" -eq 1 ] || fail "$*: status $status"
    grep -qF -- "$words" err.txt || fail "$*: says $(cat err.txt), not \"$words\""
}
cp -r in/classic keep
picture_before=$(md5sum <"keep/sky & sea #1.jpg")
page_before=$(md5sum <keep/page.htm)
expect_failure "would be written over" --export "keep/sky & sea #1.jpg" --form message keep/page.htm
expect_failure "being exported" --export keep/page.htm keep/page.htm
expect_failure "being exported" --export ./keep/../keep/page.htm --form todays keep/page.htm
[ "$(md5sum <"keep/sky & sea #1.jpg")" = "$picture_before" ] || fail "the picture was written over"
[ "$(md5sum <keep/page.htm)" = "$page_before" ] || fail "the stationery was written over"
mkdir -p folders/folder.eml
expect_failure "is a folder" --export folders/folder.eml in/classic/page.htm
expect_failure "folder \"nowhere\" does not exist" --export nowhere/x.eml in/classic/page.htm
expect_failure 'FILE is empty' --export out/x.eml ""
# A stationery naming a private file: refused by name, nothing copied.
mkdir -p .ssh hostile
printf -- '-----BEGIN OPENSSH PRIVATE KEY-----\n' >.ssh/id_rsa
cp "keep/sky & sea #1.jpg" .ssh/face.jpg
sed "s|sky%20&amp;%20sea%20%231.jpg|$PWD/.ssh/id_rsa|" keep/page.htm >hostile/key.htm
sed "s|sky%20&amp;%20sea%20%231.jpg|$PWD/.ssh/face.jpg|" keep/page.htm >hostile/face.htm
expect_failure "is not a JPEG, GIF, PNG or BMP picture" --export hostile/out.htm hostile/key.htm
expect_failure "hidden or system folder" --export hostile/out.htm hostile/face.htm
expect_failure "hidden or system folder" --export hostile/out.eml hostile/face.htm
[ "$(ls hostile)" = "$(printf 'face.htm\nkey.htm')" ] || fail "a private file was carried: $(ls hostile)"
# "--" ends the options: a file whose name starts with a dash.
cp keep/page.htm ./-dash.htm
cp "keep/sky & sea #1.jpg" .
run --export out/dash.eml -- -dash.htm || fail "a FILE after --"

# A shell loop converts many files, as the README shows.
mkdir many
for name in one two three; do cp -r in/classic "many/$name"; done
for page in many/*/page.htm; do
    run --export "${page%.htm}.eml" "$page" || fail "loop: $page"
done
[ "$(ls many/*/page.eml | wc -l)" -eq 3 ] || fail "the loop did not convert every file"

[ "$failed" -eq 0 ] && echo "1 passed, 0 failed" || { echo "0 passed, 1 failed"; exit 1; }
