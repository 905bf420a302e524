#!/bin/sh
# user32_tests sysparams writes back every setting it changes: in one
# machine, settings saved at values of their own read back the same after
# the test, plain and strict (each run with 0 failures), and a wallpaper
# longer than MAX_PATH comes back whole (the test's registry check, whose
# buffer is MAX_PATH bytes, cannot read it and fails once, as it says).
# Arguments: self_user32, user32_tests, the machine directory.
self=$1 suite=$2 machine=$3
rm -rf "$machine" && mkdir -p "$machine/c" && cd "$machine" || exit 1
export VORQ_MACHINE_ROOT="$machine/c"
"$self" prepared || exit 1
for mode in "" strict; do
    "$suite" sysparams $mode >run.log 2>&1
    status=$?
    cat run.log
    [ $status -eq 0 ] || exit 1
    "$self" unchanged || exit 1
done
"$self" longpath || exit 1
"$suite" sysparams >long.log 2>&1
status=$?
grep "Test failed" long.log
[ $status -eq 1 ] || exit 1
grep -q "Test failed: Missing registry entry: Wallpaper in Control Panel.Desktop or <n/a>" long.log || exit 1
"$self" longkept || exit 1
