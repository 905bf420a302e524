#!/bin/sh
# advapi32_tests registry, twice in one machine root, after a run that left
# its key behind with keys and values below it: each run must pass all 53
# checks.  Arguments: self_advapi32, advapi32_tests, the machine directory.
self=$1 suite=$2 machine=$3
rm -rf "$machine" && mkdir -p "$machine/c" && cd "$machine" || exit 1
export VORQ_MACHINE_ROOT="$machine/c"
"$self" leftover || exit 1
for run in 1 2; do
    "$suite" registry >run$run.log 2>&1
    status=$?
    cat run$run.log
    [ $status -eq 0 ] || exit 1
    grep -qx "registry: 53 tests executed, 0 marked as todo, 0 failures." run$run.log || exit 1
done
