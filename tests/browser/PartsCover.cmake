# cmake -DNODE=... -DFILE=... -DPATTERNS=<p1|p2...> -P PartsCover.cmake: fails unless every test of
# FILE has its name matched by exactly one of the parts' patterns, so that none is left unrun.
execute_process(COMMAND ${NODE} --test --test-name-pattern=^$ ${FILE}
                OUTPUT_VARIABLE listing ERROR_VARIABLE listing)
# A name's semicolons would split CMake's lists.
string(REPLACE ";" "," listing "${listing}")
string(REGEX MATCHALL "ok [0-9]+ - [^\n]* # SKIP test name does not match pattern" skipped "${listing}")
if(NOT skipped)
  message(FATAL_ERROR "no tests listed in ${FILE}:\n${listing}")
endif()
string(REPLACE "|" ";" patterns "${PATTERNS}")
foreach(line ${skipped})
  string(REGEX REPLACE "^ok [0-9]+ - (.*) # SKIP.*$" "\\1" name "${line}")
  set(matches 0)
  foreach(pattern ${patterns})
    if(name MATCHES "${pattern}")
      math(EXPR matches "${matches} + 1")
    endif()
  endforeach()
  if(NOT matches EQUAL 1)
    message(FATAL_ERROR "\"${name}\" is in ${matches} parts of ${FILE}")
  endif()
endforeach()
