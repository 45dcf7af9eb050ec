#!/usr/bin/env bash
# Renders Quendry's window with the sample cards of docs/sample-cards.csv on a virtual X server
# and saves it to docs/screenshot.png (and, with an argument such as +50, the same enlarged
# layout to docs/screenshot+50.png).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
# Only this script needs the X utilities and ImageMagick's import.
if ! command -v import >/dev/null || ! command -v xwininfo >/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends imagemagick x11-utils
fi
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --target quendry

scale="${1:-}"
out="docs/screenshot${scale}.png"
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
export QUENDRY_CONFIG_DIR="$config"

# xwd of the root window, cut to the program's window by its geometry.
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  build/release/src/quendry '"$scale"' docs/sample-cards.csv &
  pid=$!
  for _ in $(seq 50); do
    id=$(xwininfo -root -tree 2>/dev/null | awk "/\"Quendry/ {print \$1; exit}")
    [ -n "$id" ] && break
    sleep 0.1
  done
  if [ -z "$id" ]; then kill $pid; echo "no Quendry window appeared" >&2; exit 1; fi
  sleep 0.5
  import -window "$id" "'"$out"'"
  kill $pid
'
echo "wrote $out"
