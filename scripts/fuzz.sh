#!/usr/bin/env bash
# Fuzzes one reader of outside text: scripts/fuzz.sh TARGET [SECONDS] (default 60).
# Builds fuzz_TARGET into build-fuzz/ (or $TALLYHAND_FUZZ_BUILD_DIR) with clang, libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer, every library instrumented, then runs it on a
# copy of its seed corpus fuzz/corpus/TARGET. New findings land in build-fuzz/findings/TARGET/.
# The targets are listed in fuzz/targets.cmake.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
target=${1:?usage: scripts/fuzz.sh TARGET [SECONDS]}
seconds=${2:-60}
build=${TALLYHAND_FUZZ_BUILD_DIR:-$root/build-fuzz}
if [ ! -d "$root/fuzz/corpus/$target" ]; then
    echo "no fuzz target '$target'; see fuzz/targets.cmake" >&2
    exit 2
fi
flags="-fsanitize=address,undefined -fsanitize=fuzzer-no-link -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g -O1"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DTALLYHAND_FUZZ=ON -DTALLYHAND_BENCH=OFF >/dev/null
cmake --build "$build" --target "fuzz_$target" --parallel "${TALLYHAND_JOBS:-2}"
# The seeds stay as they are; what the run learns goes to a working corpus beside the build.
work="$build/corpus/$target"
findings="$build/findings/$target"
mkdir -p "$work" "$findings"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export QT_QPA_PLATFORM=offscreen
"$build/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
    -artifact_prefix="$findings/" "$work" "$root/fuzz/corpus/$target"
