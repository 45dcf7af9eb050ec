#!/usr/bin/env bash
# Renders the notebook on a virtual X server with the sample cards of docs/sample-cards.csv:
# one, two and three cards per page, the contents view, a tab in the middle of the alphabet
# and the last tab. The pictures go to the folder given (build/screenshots by default).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
if ! command -v import >/dev/null || ! command -v xwininfo >/dev/null || ! command -v xdotool >/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends imagemagick x11-utils xdotool
fi
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --target quendry

out="$(realpath -m "${1:-build/screenshots}")"
mkdir -p "$out"
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
export QUENDRY_CONFIG_DIR="$config" OUT="$out"

# Each picture: the program started on the sample file with `cards` cards per page, the keys
# pressed in turn, the window saved as `name`.png.
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  shoot() {
    local name=$1 cards=$2; shift 2
    printf "[Quendry]\nVersion=3.10\nPreferences=0 1 0 0 0 0 0 0 0 1\nCardsPerPage=%s\nSaveSettings=0\n" "$cards" \
      > "$QUENDRY_CONFIG_DIR/QENDRY.INI"
    build/release/src/quendry docs/sample-cards.csv &
    local pid=$! id=""
    for _ in $(seq 50); do
      id=$(xwininfo -root -tree 2>/dev/null | awk "/\"Quendry/ {print \$1; exit}")
      [ -n "$id" ] && break
      sleep 0.1
    done
    sleep 0.5
    xdotool windowfocus --sync "$id" 2>/dev/null || true
    for key in "$@"; do xdotool key "$key"; sleep 0.1; done
    sleep 0.4
    import -window "$id" "$OUT/$name.png"
    kill $pid
    wait $pid 2>/dev/null || true
  }
  shoot one-card-per-page 1
  shoot two-cards-per-page 2
  shoot three-cards-per-page 3
  shoot contents-view 3 F2 Down Down
  shoot middle-tab 3 Next Next Next Next Next Next Next Next Next Next Next Next
  shoot last-tab 3 ctrl+End
'
ls "$out"
