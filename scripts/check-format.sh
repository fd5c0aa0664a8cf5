#!/bin/sh
# Fails when a C or C++ source of the tree is not laid out as .clang-format says.
#   sh scripts/check-format.sh [SOURCE_DIR]      (clang-format -i FILE mends one)
set -eu
cd "${1:-$(dirname "$0")/..}"
if [ -d .git ] || [ -f .git ]; then
    files=$(git ls-files '*.c' '*.cpp' '*.h')
else
    files=$(find . -path ./build\* -prune -o -path ./fuzz/corpus -prune -o \( -name '*.c' -o -name '*.cpp' -o -name '*.h' \) -print)
fi
# shellcheck disable=SC2086
clang-format --dry-run --Werror $files
echo "every source is laid out as .clang-format says"
