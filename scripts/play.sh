#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it (in a window on a desktop);
# arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTD_TESTS=OFF -DTD_BENCH=OFF
cmake --build build -j"$(nproc)" --target treasure-dig
exec build/app/treasure-dig "$@"
