#!/usr/bin/env bash
# Compares the dynamic symbols the library defines with the committed lists of
# exported functions (one mangled or C name per line in exports/*.syms), and
# checks the SONAME.
set -euo pipefail
lib=$1
lists=$2
expected=$(grep -hv '^#' "$lists"/*.syms | sed '/^$/d' | sort -u)
actual=$(nm -D --defined-only "$lib" | awk '{print $NF}' | sed 's/@.*//' | sort -u)
status=0
if ! diff <(echo "$expected") <(echo "$actual") >/tmp/tintwell-exports.$$; then
  echo "exported symbols differ from the committed list ('<' listed only, '>' exported only):"
  cat /tmp/tintwell-exports.$$
  status=1
fi
rm -f /tmp/tintwell-exports.$$
soname=$(readelf -d "$lib" | sed -n 's/.*(SONAME).*\[\(.*\)\].*/\1/p')
if [ "$soname" != "libtintwell.so.1" ]; then
  echo "SONAME is '$soname', expected libtintwell.so.1"
  status=1
fi
[ $status -eq 0 ] && echo "exports: $(echo "$expected" | wc -l) functions, SONAME $soname"
exit $status
