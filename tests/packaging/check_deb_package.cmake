# Builds the Debian package from the build tree into a scratch folder and checks what apt
# will see: the libraries it depends on, found by dpkg-shlibdeps from the binary itself,
# and the files it unpacks.
cmake_minimum_required(VERSION 3.25)
foreach(tool dpkg-deb dpkg-shlibdeps)
  find_program(found_${tool} ${tool})
  if(NOT found_${tool})
    message("SKIPPED: ${tool} (dpkg-dev) is not installed")
    return()
  endif()
endforeach()

file(REMOVE_RECURSE ${OUT})
execute_process(
  COMMAND ${CPACK} -G DEB -B ${OUT} --config ${BUILD_DIR}/CPackConfig.cmake
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB debs ${OUT}/lexipeek_*.deb)
if(NOT result EQUAL 0 OR NOT debs)
  message(FATAL_ERROR "cpack made no lexipeek_*.deb:\n${output}")
endif()

execute_process(COMMAND dpkg-deb --field ${debs} Package Depends Section
  OUTPUT_VARIABLE fields)
execute_process(COMMAND dpkg-deb --contents ${debs} OUTPUT_VARIABLE contents)
set(faults "")
foreach(needle IN ITEMS "Package: lexipeek" "Section: games" "libqt6widgets6" "libqt6printsupport6"
                        "libstdc++6" "fonts-dejavu-core" "fonts-liberation2")
  string(FIND "${fields}" "${needle}" at)
  if(at EQUAL -1)
    string(APPEND faults "control lacks ${needle}\n")
  endif()
endforeach()
foreach(needle IN ITEMS "./usr/bin/lexipeek" "./usr/lib/lexipeek/liblexipeek-print.so"
                        "./usr/share/applications/${APP_ID}.desktop"
                        "./usr/share/doc/lexipeek/copyright"
                        "./usr/share/doc/lexipeek/LICENSE")
  string(FIND "${contents}" "${needle}" at)
  if(at EQUAL -1)
    string(APPEND faults "package lacks ${needle}\n")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "${debs}:\n${faults}\n${fields}")
endif()
