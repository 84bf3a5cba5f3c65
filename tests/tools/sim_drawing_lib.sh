# Sourced by the tests of kolvera-sim's drawing options: $sim is the program, $dir a
# folder removed at exit, $fail the result; run() runs the program without any display.
sim="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail=0
run() { # expected-status description args...
  want=$1; what=$2; shift 2
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$sim" "$@" >"$dir/out" 2>"$dir/err"
  got=$?
  if [ "$got" -ne "$want" ]; then echo "FAIL $what: exit $got, expected $want"; cat "$dir/err"; fail=1; fi
}
