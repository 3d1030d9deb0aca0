# Installs the build into a scratch root the way a package build does (DESTDIR, prefix
# /usr) and checks that exactly the expected files arrive, that each icon is the size
# its folder names, and that the menu entry and the metainfo name the installed files.
cmake_minimum_required(VERSION 3.25)
foreach(var BUILD_DIR STAGE APP_ID VERSION)
  if(NOT ${var})
    message(FATAL_ERROR "${var} not given")
  endif()
endforeach()

file(REMOVE_RECURSE ${STAGE})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE}
          ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

set(icon_sizes 16 32 48 64 128 256)
set(expected
  usr/bin/lexipeek
  usr/lib/lexipeek/liblexipeek-print.so
  usr/share/applications/${APP_ID}.desktop
  usr/share/metainfo/${APP_ID}.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
  usr/share/man/man6/lexipeek.6
  usr/share/doc/lexipeek/README.md
  usr/share/doc/lexipeek/copyright)
foreach(size IN LISTS icon_sizes)
  list(APPEND expected usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${STAGE} ${STAGE}/*)
set(missing ${expected})
list(REMOVE_ITEM missing ${installed})
set(unexpected ${installed})
list(REMOVE_ITEM unexpected ${expected})
set(faults "")
if(missing)
  string(APPEND faults "missing: ${missing}\n")
endif()
if(unexpected)
  string(APPEND faults "not expected (stray install rule?): ${unexpected}\n")
endif()

# A PNG's width and height are the two 32-bit big-endian numbers at byte 16.
foreach(size IN LISTS icon_sizes)
  set(png ${STAGE}/usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  if(EXISTS ${png})
    file(READ ${png} header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING ${header} 0 8 w)
    string(SUBSTRING ${header} 8 8 h)
    math(EXPR width "0x${w}")
    math(EXPR height "0x${h}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
      string(APPEND faults "${size}x${size} icon is ${width}x${height}\n")
    endif()
  endif()
endforeach()

set(desktop ${STAGE}/usr/share/applications/${APP_ID}.desktop)
if(EXISTS ${desktop})
  file(STRINGS ${desktop} lines)
  foreach(line IN ITEMS "Icon=${APP_ID}" "Exec=lexipeek")
    if(NOT line IN_LIST lines)
      string(APPEND faults "desktop entry lacks '${line}'\n")
    endif()
  endforeach()
endif()

set(metainfo ${STAGE}/usr/share/metainfo/${APP_ID}.metainfo.xml)
if(EXISTS ${metainfo})
  file(READ ${metainfo} xml)
  foreach(needle IN ITEMS
      "<id>${APP_ID}</id>"
      "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>"
      "<binary>lexipeek</binary>"
      "<project_license>MIT</project_license>"
      "<release version=\"${VERSION}\"")
    string(FIND "${xml}" "${needle}" at)
    if(at EQUAL -1)
      string(APPEND faults "metainfo lacks ${needle}\n")
    endif()
  endforeach()
endif()

# The About panel names the licence text, and Print loads the print module, both found from
# the program's own folder: the ways there that are built into the program lead to the
# installed files.  Qt's print support is the module's alone: the program starts without it.
set(program ${STAGE}/usr/bin/lexipeek)
function(check_found_from_program what name_pattern)
  # The text may run on from a byte before it that happens to be a printable character.
  file(STRINGS ${program} texts REGEX "\\.\\./.*${name_pattern}$")
  set(paths "")
  foreach(text IN LISTS texts)
    string(REGEX MATCH "\\.\\./.*$" path "${text}")
    list(APPEND paths ${path})
  endforeach()
  if(NOT paths)
    string(APPEND faults "the program names no ${what} beside it\n")
  endif()
  foreach(path IN LISTS paths)
    if(NOT EXISTS ${STAGE}/usr/bin/${path})
      string(APPEND faults "the program looks for its ${what} at usr/bin/${path}, not installed\n")
    endif()
  endforeach()
  set(faults "${faults}" PARENT_SCOPE)
endfunction()
if(EXISTS ${program})
  check_found_from_program("licence file" "doc/lexipeek/copyright")
  check_found_from_program("print module" "liblexipeek-print\\.so")
  file(STRINGS ${program} print_support REGEX "libQt6PrintSupport")
  if(print_support)
    string(APPEND faults "the program itself links Qt's print support\n")
  endif()
endif()

if(faults)
  message(FATAL_ERROR "installed tree under ${STAGE}:\n${faults}")
endif()
