# The HTML reference: doxygen over the two public headers and docs/*.md, with
# every warning (an undocumented function, parameter, member, enumerator or
# result code, a misnamed parameter, a broken reference) failing the build.
# The reference must hold every exported function and none of the internal
# routines, and cmake --install must put it under share/doc/tintwell/.
ensure_packages doxygen
tw_configure docs -DTINTWELL_DOCS=ON
tw_build docs tintwell_doc
b=$TINTWELL_BUILD_ROOT/docs
html=$b/docs/html
missing=0
for f in $(grep -hv '^#' "$TINTWELL_ROOT"/tests/exports/*.syms | sed '/^$/d' | c++filt |
  sed 's/(.*//' | sort -u); do
  grep -q ">$f()" "$html/globals_func.html" || { echo "not in the reference: $f"; missing=1; }
done
[ $missing -eq 0 ]
internal='XYZ2Lab_f|TransformColour2Luv|TransformLuv2uv|Colour_D50|dE2k|XYZ2JCh_Surround|ResultCode|truncate_to_tmp|planck|LSTAR::'
if grep -rlE "$internal" "$html"; then
  echo "internal declarations leaked into the reference (files above)"
  exit 1
fi
stage=$(mktemp -d "${TMPDIR:-/tmp}/tintwell-docs.XXXXXX")
trap 'rm -rf "$stage"' EXIT
cmake --install "$b" --prefix "$stage" --component doc >/dev/null
tw_need "$stage/share/doc/tintwell/html/index.html" "$stage/share/doc/tintwell/html/conventions.html"
echo "reference: $(grep -c . <<<"$(ls "$html"/*.html)") HTML pages, every exported function" \
  "documented, no doxygen warning; installed under share/doc/tintwell/html"
