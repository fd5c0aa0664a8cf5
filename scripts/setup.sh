#!/bin/sh
# Installs the Debian packages the build, the program and the tests need.
# As root it installs what is missing; otherwise it prints the apt-get line and stops.
set -e
PACKAGES="cmake ninja-build g++ make pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev \
libgtest-dev libgmock-dev nlohmann-json3-dev fonts-dejavu-core fonts-dejavu-extra \
clang-format xvfb xauth xdotool x11-apps python3 xdg-utils clang libclang-rt-14-dev \
libpng-dev dpkg-dev file desktop-file-utils appstream lintian man-db dbus at-spi2-core python3-pyatspi"
MISSING=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        MISSING="$MISSING $p"
    fi
done
[ -z "$MISSING" ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Run:"
    echo "  sudo apt-get install -y$MISSING"
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends $MISSING
