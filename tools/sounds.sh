#!/bin/sh
# Synthesises the game's sound clips with sox into content/sounds/: each one
# <name>.ogg (Ogg Vorbis, quality 4) where that is smaller than <name>.wav (16-bit),
# both mono 44.1 kHz with a -3 dBFS peak.
#
#   tools/sounds.sh          rebuild every clip
#   tools/sounds.sh --check  exit 1 naming clips whose committed file differs or is missing,
#                            and committed files no clip makes
#
# Output must repeat byte for byte: -R fixes sox's random generator (noise, pluck, and
# the Ogg stream's serial number) and -D turns off dither, the other source of randomness.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
dest="$root/content/sounds"
mode=build
case "${1:-}" in
  "") ;;
  --check) mode=check ;;
  *) echo "usage: sounds.sh [--check]" >&2; exit 2 ;;
esac

command -v sox >/dev/null || { echo "sounds.sh: sox is not installed" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
out="$work/out"
clip="$work/clip"
mkdir "$out" "$clip"

# sx <sox arguments...>: sox with the repeatable settings
sx() { sox -R -D -V1 "$@"; }
# The clip format, written before each output file name.
FORMAT="-r 44100 -c 1 -b 16 -e signed-integer"
# Vorbis quality of the Ogg clips (sox -C): the 4 KB header, not the sound, is most of a short clip's size.
OGG_QUALITY=4

# tone <file> <seconds> "<synth args>" "<effects>": one voice, 12 dB under full scale
# so the filters' overshoot and the mixing never clip before the final levelling
tone() {
  # shellcheck disable=SC2086 # the argument strings are word lists on purpose
  sx -n $FORMAT "$work/$1.wav" synth "$2" $3 gain -12 $4
}

# finish <name> <input files...>: join the inputs, level to -3 dBFS, write the clip
# as Ogg or WAV, whichever is smaller
finish() {
  name=$1; shift
  # shellcheck disable=SC2086 # FORMAT is a word list
  sx "$@" $FORMAT "$clip/$name.wav" gain -n -3
  sx "$clip/$name.wav" -C "$OGG_QUALITY" "$clip/$name.ogg"
  if [ "$(wc -c < "$clip/$name.ogg")" -lt "$(wc -c < "$clip/$name.wav")" ]; then
    mv "$clip/$name.ogg" "$out/"
  else
    mv "$clip/$name.wav" "$out/"
  fi
  rm -f "$clip/$name.wav" "$clip/$name.ogg"
}

# mix <file> <sox inputs...> -- <effects...>: sum voices into one working file
mix() {
  file=$1; shift
  inputs=""
  while [ "$1" != "--" ]; do inputs="$inputs $1"; shift; done
  shift
  # shellcheck disable=SC2086 # inputs are generated paths without spaces
  sx -m $inputs $FORMAT "$work/$file.wav" "$@"
}

# Jump: a quick rising boing, a bent square softened by a sine underneath.
tone jump_a 0.2 "square 190:760" "fade q 0.004 0.2 0.09"
tone jump_b 0.2 "sine 190:760" "fade q 0.004 0.2 0.09"
mix jump "$work/jump_a.wav" -v 2 "$work/jump_b.wav" -- lowpass 3500
finish Jump_character "$work/jump.wav"

# Player shot: short bright pew falling fast from high up.
tone pew 0.13 "square 1900:420" "fade q 0.002 0.13 0.08 lowpass 6000"
finish Attack_character "$work/pew.wav"

# Enemy shot: lower and rougher, a driven sawtooth.
tone vrag 0.18 "sawtooth 620:110" "gain 10 overdrive 12 gain -6 fade q 0.003 0.18 0.1 lowpass 2500"
finish Attack_Vrag "$work/vrag.wav"

# Coin: two bright notes, B5 then E6.
tone coin_1 0.07 "square 987.77" "fade q 0.002 0.07 0.01 lowpass 7000"
tone coin_2 0.24 "square 1318.51" "fade q 0.002 0.24 0.2 lowpass 7000"
finish Coin "$work/coin_1.wav" "$work/coin_2.wav"

# Enemy death: a noisy pop over a falling tone.
tone pop_noise 0.3 "brownnoise" "fade q 0.001 0.3 0.27"
tone pop_tone 0.3 "square 520:70" "fade q 0.002 0.3 0.2"
mix pop "$work/pop_noise.wav" "$work/pop_tone.wav" -- lowpass 3000
finish Death "$work/pop.wav"

# UI click: a tiny soft tick.
tone click 0.035 "sine 1400:700" "fade q 0.001 0.035 0.03 lowpass 4000"
finish But "$work/click.wav"

# Advert jingle: a rising arpeggio ending on a plucked C major chord, 1.5 s.
i=0
for note in 523.25 659.25 783.99 659.25 783.99; do
  tone "jingle_$i" 0.15 "square $note" "fade q 0.003 0.15 0.07 lowpass 5000"
  i=$((i + 1))
done
for note in 523.25 659.25 783.99 1046.5; do
  tone "chord_$note" 0.75 "pluck $note" "fade q 0.003 0.75 0.4"
done
mix jingle_chord "$work"/chord_*.wav --
finish Ad_jingle "$work/jingle_0.wav" "$work/jingle_1.wav" "$work/jingle_2.wav" \
  "$work/jingle_3.wav" "$work/jingle_4.wav" "$work/jingle_chord.wav"

# The committed clip files that no clip makes (a clip that changed format leaves its old file).
leftovers() {
  for f in "$dest"/*.wav "$dest"/*.ogg; do
    [ -e "$f" ] && [ ! -e "$out/$(basename "$f")" ] && echo "$f"
  done
  return 0
}

if [ "$mode" = build ]; then
  mkdir -p "$dest"
  leftovers | while read -r f; do rm -- "$f"; done
  n=0
  for f in "$out"/*; do
    cp "$f" "$dest/"
    n=$((n + 1))
  done
  echo "$n clips written to content/sounds"
  exit 0
fi

stale=0
for f in "$out"/*; do
  name=$(basename "$f")
  if ! cmp -s "$f" "$dest/$name"; then
    echo "stale sound, run tools/sounds.sh: content/sounds/$name" >&2
    stale=1
  fi
done
left=$(leftovers)
if [ -n "$left" ]; then
  echo "$left" | while read -r f; do
    echo "sound made by no clip, run tools/sounds.sh: content/sounds/$(basename "$f")" >&2
  done
  stale=1
fi
[ "$stale" -eq 0 ] && echo "sound clips up to date"
exit "$stale"
