#!/usr/bin/env bash
# Runs a command on a virtual display of its own, with a window manager so that windows get the focus.
#   scripts/with_display.sh COMMAND [ARGUMENTS]      SCREEN=2560x1600 sets another size than 1280x800
set -euo pipefail

work=$(mktemp -d)
servers=()
finish() {
    kill "${servers[@]}" 2>/dev/null || true
    wait
    rm -rf "$work"
}
trap finish EXIT
mkfifo "$work/ready"

Xvfb -displayfd 3 -screen 0 "${SCREEN:-1280x800}x24" -nolisten tcp -noreset 3>"$work/ready" &>/dev/null &
servers+=($!)
read -r number <"$work/ready"
export DISPLAY=":$number" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work" LIBGL_ALWAYS_SOFTWARE=1
export LSAN_OPTIONS="suppressions='$(realpath "$(dirname "$0")")/leaks.supp':print_suppressions=0"
unset WAYLAND_DISPLAY

XDG_CACHE_HOME="$work" XDG_CONFIG_HOME="$work" openbox --sm-disable --startup "sh -c 'echo >$work/ready'" &>/dev/null &
servers+=($!)
read -r -t 60 <>"$work/ready"

"$@"
