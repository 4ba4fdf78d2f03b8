#!/usr/bin/env bash
# Fails, naming them, when sources under the code folders differ from what the project's .clang-format
# makes of them. Fix with: clang-format -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(find engine framework game apps bench tests -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
if ! clang-format --dry-run --Werror "${files[@]}" 2>/tmp/hotel-format.$$; then
    grep -o '^[^:]*:[0-9]*:[0-9]*: error' /tmp/hotel-format.$$ | cut -d: -f1 | sort -u | sed 's/^/not formatted: /' >&2
    rm -f /tmp/hotel-format.$$
    exit 1
fi
rm -f /tmp/hotel-format.$$
echo "Formatting: ${#files[@]} files as .clang-format says."
