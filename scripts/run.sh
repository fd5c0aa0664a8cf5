#!/bin/sh
# Starts the front panel from a build folder.
#   sh scripts/run.sh BUILD live      against a simulated R7320 behind the stand-in VISA
#   sh scripts/run.sh BUILD nonlive   with no VISA on the loader's path (non-live)
# Further arguments go to the program (for example /a RESOURCE, /n, /r).
set -eu

if [ $# -lt 2 ]; then
    echo "usage: $0 BUILD live|nonlive [program arguments...]" >&2
    exit 2
fi
build=$1
mode=$2
shift 2

program="$build/bin/r7320sfp"
if [ ! -x "$program" ]; then
    echo "$program is not built; run 'make build' first." >&2
    exit 1
fi

case "$mode" in
    live|nonlive) ;;
    *)
        echo "unknown mode '$mode' (use live or nonlive)" >&2
        exit 2
        ;;
esac

# Without a display Qt cannot open a window (unless a platform was chosen explicitly).
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found (DISPLAY and WAYLAND_DISPLAY are empty)." >&2
    echo "Run it under a virtual one, for example: xvfb-run -a sh $0 $build $mode $*" >&2
    exit 1
fi

case "$mode" in
    live)
        simvisa="$build/simvisa"
        if [ ! -d "$simvisa" ]; then
            echo "The stand-in VISA ($simvisa) is not built; the program will run non-live." >&2
        fi
        LD_LIBRARY_PATH="$simvisa${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}" exec "$program" "$@"
        ;;
    nonlive)
        exec "$program" "$@"
        ;;
esac
