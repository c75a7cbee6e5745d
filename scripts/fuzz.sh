#!/usr/bin/env bash
# Runs one libFuzzer harness (fuzz/CMakeLists.txt lists them), built by the `fuzz` preset.
#
#   scripts/fuzz.sh NAME SECONDS [LIBFUZZER OPTIONS...]   e.g. scripts/fuzz.sh convert 600
#   scripts/fuzz.sh --merge NAME
#
# A run starts from fuzz/corpus/NAME and writes the inputs it finds to build/fuzz/work/NAME. An
# input that fails stops the run and is written to build/fuzz/failed/NAME/; once the fault is
# mended, copy it to fuzz/corpus/NAME/failed/, where it replays as a test for good.
# --merge keeps the saved corpus small: the top of fuzz/corpus/NAME becomes the fewest inputs
# that reach every edge that it and build/fuzz/work/NAME reach together; failed/ stays as it is.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
    echo "usage: scripts/fuzz.sh NAME SECONDS [LIBFUZZER OPTIONS...] | --merge NAME" >&2
    exit 2
}
merge=0
if [ "${1:-}" = "--merge" ]; then
    merge=1
    shift
fi
[ $# -ge 1 ] || usage
name=$1
shift
[ -d "fuzz/corpus/$name" ] || { echo "no harness $name (fuzz/corpus/$name)" >&2; exit 2; }

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j6 --target "fuzz_$name"
fuzzer=build/fuzz/fuzz/fuzz_$name
work=build/fuzz/work/$name
saved=fuzz/corpus/$name
mkdir -p "$work"

if [ "$merge" = 1 ]; then
    merged=$(mktemp -d)
    trap 'rm -rf "$merged"' EXIT
    # Edges alone, without their hit counts: a few hundred inputs at most.
    "$fuzzer" -merge=1 -use_counters=0 "$merged" "$saved" "$work"
    find "$saved" -maxdepth 1 -type f -delete
    # libFuzzer names an input by its SHA-1; one kept under failed/ need not be kept twice.
    if [ -d "$saved/failed" ]; then
        for f in "$saved"/failed/*; do
            [ -f "$f" ] && rm -f "$merged/$(sha1sum "$f" | cut -d' ' -f1)"
        done
    fi
    mv "$merged"/* "$saved"/
    echo "$saved: $(find "$saved" -maxdepth 1 -type f | wc -l) inputs"
    exit 0
fi

[ $# -ge 1 ] || usage
seconds=$1
shift
mkdir -p "build/fuzz/failed/$name"
exec "$fuzzer" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="build/fuzz/failed/$name/" "$@" "$work" "$saved"
