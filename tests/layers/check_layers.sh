#!/bin/sh
# The layers of src/ apart: each layer includes only itself and the layers below it
# (core below print below ui), and Qt only where a path says it is allowed.  A layer's files
# lie in the folders of its parts (core/game/, ui/board/, ...), read at every depth.
set -u
src=${1:?usage: check_layers.sh SRC_FOLDER}
cd "$src" || exit 2
status=0

# The folders a folder may include, itself first.
may_include() {
  case $1 in
    core) echo "core" ;;
    print) echo "print core" ;;
    ui) echo "ui print core" ;;
  esac
}

for folder in core print ui; do
  allowed=$(may_include "$folder")
  for file in $(find "$folder" -name '*.h' -o -name '*.cpp' | sort); do
    sed -n 's/^#include "\([a-z_]*\)\/.*/\1/p' "$file" | sort -u | while read -r included; do
      case " $allowed " in
        *" $included "*) ;;
        *) echo "$file includes from $included/, which $folder/ may not"; exit 1 ;;
      esac
    done || status=1
    if [ "$folder" = core ] && grep -Eq '^#include <(Q|qt)' "$file"; then
      echo "$file includes a Qt header: the core is plain C++"
      status=1
    fi
  done
done

# No folder includes one that includes it back, however long the way round: each include
# is a step from the including file's folder to the included file's, and tsort finds a loop.
loops=$(find core print ui -name '*.h' -o -name '*.cpp' | while read -r file; do
  sed -n 's/^#include "\([a-z_]*\/.*\)\/[^/]*"/\1/p' "$file" | while read -r included; do
    [ "$included" = "${file%/*}" ] || echo "$included ${file%/*}"
  done
done | sort -u | tsort 2>&1 >/dev/null)
if [ -n "$loops" ]; then
  echo "folders that include each other:"
  echo "$loops"
  status=1
fi

# Nothing lies in src/ outside the three folders but the file that lists them.
for entry in *; do
  case $entry in
    core | print | ui | CMakeLists.txt) ;;
    *) echo "src/$entry lies outside the layers"; status=1 ;;
  esac
done
exit $status
