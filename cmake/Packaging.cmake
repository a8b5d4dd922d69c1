# The Debian package, and the documents a Debian system wants with every program. `scripts/package.sh`
# runs CPack on a clean Release build configured for /usr: the package holds exactly what
# `cmake --install` puts there. Dependencies come from the binaries (dpkg-shlibdeps). The MIME,
# desktop-entry and icon caches need no maintainer scripts: their owners (shared-mime-info,
# desktop-file-utils, hicolor-icon-theme) declare interest-noawait triggers on the folders where
# the package puts its files, so dpkg refreshes them after every install and removal.

set(zelkor_package_docs ${CMAKE_BINARY_DIR}/package-docs)
file(MAKE_DIRECTORY ${zelkor_package_docs})
set(zelkor_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/zelkor)

# gzip -9n: Debian wants manual pages and changelogs at the best compression, without a timestamp.
function(zelkor_gzip source target)
  execute_process(COMMAND gzip -9nc ${source} OUTPUT_FILE ${target} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# zelkor_debian_changelog(<metainfo template> <target>): the metainfo's releases, newest first, as a
# Debian changelog: each paragraph and list item of a release's description is one entry.
function(zelkor_debian_changelog metainfo target)
  file(READ ${metainfo} text)
  string(CONFIGURE "${text}" text @ONLY)
  # A ';' (entities have one too) would split CMake's lists: it stands aside as a control character.
  string(ASCII 1 semicolon)
  string(REPLACE ";" "${semicolon}" text "${text}")
  set(changelog "")
  string(FIND "${text}" "<release " start)
  while(NOT start EQUAL -1)
    string(SUBSTRING "${text}" ${start} -1 text)
    string(FIND "${text}" "</release>" end)
    string(SUBSTRING "${text}" 0 ${end} release)
    string(SUBSTRING "${text}" ${end} -1 text)
    string(REGEX MATCH "version=\"([^\"]+)\"" _ "${release}")
    set(version ${CMAKE_MATCH_1})
    string(REGEX MATCH "date=\"([^\"]+)\"" _ "${release}")
    execute_process(COMMAND date -u -R -d ${CMAKE_MATCH_1} OUTPUT_VARIABLE stamp
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(APPEND changelog "zelkor (${version}) stable; urgency=medium\n\n")
    string(REGEX MATCHALL "<(p|li)>[^<]*</" items "${release}")
    foreach(item IN LISTS items)
      string(REGEX REPLACE "^<[a-z]+>|</$" "" item "${item}")
      string(REGEX REPLACE "[ \t\r\n]+" " " item "${item}")
      string(STRIP "${item}" item)
      string(APPEND changelog "  * ${item}\n")
    endforeach()
    string(APPEND changelog "\n -- ${CPACK_DEBIAN_PACKAGE_MAINTAINER}  ${stamp}\n\n")
    string(FIND "${text}" "<release " start)
  endwhile()
  string(REPLACE "${semicolon}" ";" changelog "${changelog}")
  string(REPLACE "&lt;" "<" changelog "${changelog}")
  string(REPLACE "&gt;" ">" changelog "${changelog}")
  string(REPLACE "&quot;" "\"" changelog "${changelog}")
  string(REPLACE "&apos;" "'" changelog "${changelog}")
  string(REPLACE "&amp;" "&" changelog "${changelog}")
  string(STRIP "${changelog}" changelog)
  file(WRITE ${target} "${changelog}\n")
endfunction()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelkor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR ${ZELKOR_MAKER_NAME})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Whatever the umask of the one who builds it.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZELKOR_MAKER_NAME} <${ZELKOR_MAKER_EMAIL}>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ZELKOR_HOME_URL})
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's SVG image plugin draws a picture at a size the build did not draw ahead; no binary links it.
# The looks that come with the program name DejaVu Sans.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, fonts-dejavu-core")
# `zelkor preview` opens the browser through the desktop's opener.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
# The long description: no line starts with the package's name or is longer than 79 characters.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "builder of image rollover menus for web pages")
set(CPACK_PACKAGE_DESCRIPTION "\
Describe up to 51 menu buttons, each with a normal picture, a mouse-over
picture, an on-click picture, a highlight picture shown elsewhere on the page,
a link and a status-bar text, and the program writes the HTML pages with their
JavaScript beside your pictures: without frames or in a frameset of two, three
or four frames, the buttons one under the other or side by side.

It tests the menu live in your web browser, saves and loads the whole
description as a scheme file (.zlk), and picks the page's colour by its hex
code, from a colour dialog or from any pixel of the screen. The command
\"zelkor generate\" writes the pages from a scheme without a window, and
\"zelkor preview\" shows them in the browser as the scheme file changes.")

# --- The documents ---
set(zelkor_metainfo_template ${CMAKE_SOURCE_DIR}/data/desktop/org.example.Zelkor.metainfo.xml.in)
zelkor_debian_changelog(${zelkor_metainfo_template} ${zelkor_package_docs}/changelog)
zelkor_gzip(${zelkor_package_docs}/changelog ${zelkor_package_docs}/changelog.gz)
configure_file(${CMAKE_SOURCE_DIR}/packaging/copyright.in ${zelkor_package_docs}/copyright @ONLY)
install(FILES ${zelkor_package_docs}/copyright ${zelkor_package_docs}/changelog.gz DESTINATION ${zelkor_doc_dir})

set(zelkor_manual ${CMAKE_SOURCE_DIR}/data/man/zelkor.1)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${zelkor_manual} ${zelkor_metainfo_template})
zelkor_gzip(${zelkor_manual} ${zelkor_package_docs}/zelkor.1.gz)
# The editor's, the preview's and the pictures' programs share the command's page.
file(CREATE_LINK zelkor.1.gz ${zelkor_package_docs}/zelkor-editor.1.gz SYMBOLIC)
file(CREATE_LINK zelkor.1.gz ${zelkor_package_docs}/zelkor-preview.1.gz SYMBOLIC)
file(CREATE_LINK zelkor.1.gz ${zelkor_package_docs}/zelkor-pictures.1.gz SYMBOLIC)
install(FILES ${zelkor_package_docs}/zelkor.1.gz ${zelkor_package_docs}/zelkor-editor.1.gz
              ${zelkor_package_docs}/zelkor-preview.1.gz ${zelkor_package_docs}/zelkor-pictures.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

include(CPack)
