#!/usr/bin/env bash
# Soak run: the real game, headless, fed random input for a given number of updates.
#
#   scripts/soak.sh [UPDATES] [BUILD_DIR] [SEED]      (defaults: 100000, build, 1)
#
# A random script (awk, from SEED) presses and holds keys and pad buttons, taps, drags and touches
# anywhere on the screen and now and then far off it, moves the sticks, types text, changes the
# window size (extreme shapes too) and takes and gives back the focus. Only the ways out are left
# out (Back keys and pad buttons, F4, the close button, iCade's Back letters), so the run lasts:
# menus, packs, play, the pause panel, options, badges and credits are all reached by chance.
# Run it on a build configured with -DGOBBLOX_SANITIZE=ON to have every memory or
# undefined-behaviour fault end the run with a report.
#
# Prints the updates done, the screens seen at the dumps taken along the way, and the resident
# memory just after loading and at the end. Exit status: the game's (0 when the whole run passed).
# The script, output and dumps stay in a temporary folder when the run fails (or SOAK_KEEP is set).
set -uo pipefail

updates="${1:-100000}"
build="${2:-build}"
seed="${3:-1}"
root="$(cd "$(dirname "$0")/.." && pwd)"
[[ "$build" = /* ]] || build="$root/$build"
game="$build/gobblox"
if ! [[ "$updates" =~ ^[0-9]+$ ]] || (( updates < 1000 || updates > 1000000000 )); then
  echo "soak: UPDATES must be a whole number from 1000 to 1000000000" >&2
  exit 2
fi
[ -x "$game" ] || { echo "soak: no game at $game (build it first)" >&2; exit 2; }

work="$(mktemp -d "${TMPDIR:-/tmp}/gobblox-soak-XXXXXX")"
mkdir -p "$work/dumps"
dumpEvery=$(( updates / 200 > 1000 ? updates / 200 : 1000 ))

awk -v n="$updates" -v seed="$seed" -v every="$dumpEvery" '
function pick(list,   a, k) { k = split(list, a, " "); return a[int(rand() * k) + 1] }
function coord(limit) {  # mostly on the screen, sometimes far beyond it
  if (rand() < 0.03) return (rand() < 0.5 ? -1 : 1) * (rand() < 0.5 ? 100000 : int(rand() * 100000))
  return int(rand() * limit)
}
function stick() { return sprintf("%.3f", rand() < 0.3 ? pick("-1 0 1") : rand() * 2 - 1) }
BEGIN {
  srand(seed)
  keys = "Left Right Up Down Left Right Up Down Space Enter Space Enter Shift Control Tab "
  keys = keys "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z 0 1 2 3 4 5 6 7 8 9 "
  keys = keys "F1 F2 F3 F5 F6 F7 F8 F9 F10 N N Z Z X X pad0.A pad0.B pad0.X pad0.Y pad0.LB "
  keys = keys "pad0.RB pad0.Left pad0.Right pad0.Up pad0.Down pad1.A pad2.Left pad3.RB"
  # Drawing costs by the pixel, so most sizes are small (the virtual screen is the same); the
  # large ones, every shape of test-card grid among them, only come for a while.
  sizes = "160x120 320x240 120x160 240x320 500x100 100x500 1x1 16x16 400x16 16x400 64x48 "
  sizes = sizes "200x200 400x300 161x121 250x50 50x250"
  large = "640x480 2000x400 400x2000 1280x720 720x1280"
  w = 160; h = 120; t = 1; nextDump = 200; nextSize = 2000 + int(rand() * 4000)
  print 1, "size", w, h
  while (t < n) {
    while (nextDump <= t && nextDump < n) { printf "%d dump dumps/%09d.txt\n", nextDump, nextDump; nextDump += every }
    r = rand()
    if (t >= nextSize) {
      big = rand() < 0.1
      split(pick(big ? large : sizes), s, "x"); w = s[1]; h = s[2]
      print t, "size", w, h
      nextSize = t + (big ? 200 + int(rand() * 300) : 1500 + int(rand() * 6000))
    } else if (r < 0.40) {
      print t, "tap", pick(keys)
    } else if (r < 0.55) {
      k = pick(keys); held = 1 + int(rand() * 90)
      print t, "down", k
      if (t + held < n) print "+" held, "up", k
      t += held
    } else if (r < 0.75) {  # a tap or a drag with the mouse
      print t, "mouse", coord(w), coord(h)
      print t, "down Mouse"
      steps = int(rand() * 8)
      for (i = 0; i < steps && t + 1 < n; i++) { t++; print t, "mouse", coord(w), coord(h) }
      if (t + 1 < n) { t++; print t, "up Mouse" }
    } else if (r < 0.82) {
      f = int(rand() * 4)
      print t, "touch", f, coord(w), coord(h)
      if (t + 3 < n) print t + 3, "untouch", f
    } else if (r < 0.90) {
      # A stick pushed and let go again: one left pushed would hold every key lock shut.
      pad = int(rand() * 4); held = 1 + int(rand() * 60)
      print t, "axis", pad, stick(), stick()
      if (t + held < n) print t + held, "axis", pad, 0, 0
    } else if (r < 0.94) {
      # Typed text is what an iCade cabinet sends; none of these has a letter of its Back buttons.
      print t, "type", pick("hi 12345 x @#!? zzz abc JUMP 9")
    } else if (r < 0.97) {
      print t, pick("blur focus focus")
    } else if (r < 0.985) {  # back to pack 1, the one always open, and start it
      for (i = 0; i < 9 && t + 3 < n; i++) { print t, "tap Left"; t += 3 }
      print t, "tap Enter"
    } else if (r < 0.988) {  # fullscreen (the desktop size), then a small window again
      print t, "tap F11"
      if (t + 300 < n) print t + 300, "size", w, h
      t += 300
    }
    t += 1 + int(rand() * 12)
  }
  printf "%d dump final.txt\n", n
}' > "$work/script.txt"

cd "$work" || exit 2
start=$(date +%s.%N)
"$game" --headless --data "$build/data" --save-file "$work/save.txt" --script "$work/script.txt" \
  >"$work/stdout.txt" 2>"$work/stderr.txt" &
pid=$!
rssStart="" rssEnd="" peak=""
while kill -0 "$pid" 2>/dev/null; do
  if [ -r "/proc/$pid/status" ]; then
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null)
    hwm=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status" 2>/dev/null)
    if [ -n "$rss" ]; then
      [ -z "$rssStart" ] && [ -n "$(ls dumps)" ] && rssStart=$rss
      rssEnd=$rss
      peak=${hwm:-$peak}
    fi
  fi
  sleep 0.2
done
wait "$pid"
status=$?
seconds=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')

done=0
if [ -f final.txt ]; then
  done=$updates
else
  last=$(ls dumps | tail -n 1)
  [ -n "$last" ] && done=$((10#${last%.txt}))
fi
# Screens at the dumps: screen mode 1 is the main menu, 10 and above a run; the boxes on top.
seen=$(cat dumps/*.txt final.txt 2>/dev/null | awk -F= '
  $1 == "screenMode" { if ($2 == 1) menu++; else if ($2 >= 10) play++; else other++ }
  $1 == "pauseOpen" && $2 > 0 { pause++ }
  $1 == "optionsOpen" && $2 > 0 { options++ }
  $1 == "creditsOpen" && $2 > 0 { credits++ }
  $1 == "badgesOpen" && $2 > 0 { badges++ }
  END { printf "menu %d, run %d, other %d, pause panel %d, options %d, credits %d, badges %d",
        menu, play, other, pause, options, credits, badges }')
kb() { [ -n "$1" ] && awk -v k="$1" 'BEGIN { printf "%.1f MB", k / 1024 }' || echo "?"; }

echo "soak: seed $seed, $done of $updates updates done in $seconds s, exit status $status"
echo "soak: screens at $(ls dumps | wc -l) dumps: $seen"
echo "soak: RSS after loading $(kb "$rssStart"), at the end $(kb "$rssEnd"), peak $(kb "$peak")"
if [ "$status" -ne 0 ] || [ "$done" -ne "$updates" ]; then
  echo "soak: FAILED; script, output and dumps kept in $work" >&2
  tail -n 30 "$work/stderr.txt" >&2
  exit $(( status != 0 ? status : 1 ))
fi
if [ -n "${SOAK_KEEP:-}" ]; then echo "soak: kept in $work"; else rm -rf "$work"; fi
exit 0
