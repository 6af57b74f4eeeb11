#!/usr/bin/env bash
# Settings, history and session with the real binary under Xvfb (the story in
# session_story.sh), then Ctrl+P through the real print dialog to its
# "Print to File (PDF)" printer.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/session_story.sh"
start_x

session_story "$QUILLET"
win=$STORY_WIN

press "$win" ctrl+p
dlg=$(wait_for_window "^Print\$" 10) || fail "no print dialog"
sleep 0.5
# The dialog offers the PDF printer and a file in the home folder.
press "$dlg" Return
pdf="$HOME/a.pdf"
for _ in $(seq 100); do [ -s "$pdf" ] && break; sleep 0.1; done
[ -s "$pdf" ] || fail "no PDF at $pdf"
sleep 0.5
pdftotext "$pdf" - | grep -qx 'line 4Z' || fail "the PDF lacks the document's text"
[ "$(pdftotext "$pdf" - | grep -c '^line ')" -eq 30 ] || fail "the PDF does not hold the 30 lines"

close_window "$win"
wait_for_exit "$STORY_PID" || fail "the last close"
echo "e2e_session: all checks passed"
