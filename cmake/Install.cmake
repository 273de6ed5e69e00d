# Installing the program under a prefix (the usual FHS places) and its Debian package.
#
# An installed program folder holds no Data.dat: the program then keeps the user's files in the
# user's data folder and fills it on the first start from the templates installed here.
include(GNUInstallDirs)

set(TRIMORA_APP_ID com.trimora.Exporter)
set(TRIMORA_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/trimora-exporter)

# The program finds its templates relative to its own folder, so the installed tree can be moved.
file(RELATIVE_PATH TRIMORA_DATA_FROM_BIN /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${TRIMORA_DATA_INSTALL_DIR})
set_property(SOURCE ${CMAKE_SOURCE_DIR}/core/app/DataFolder.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             TRIMORA_INSTALLED_DATA_DIR="${TRIMORA_DATA_FROM_BIN}")

# The templates: an empty Data.dat made from the schema (never the build's bin/Data.dat, which
# holds a developer's jobs) and the sample Stock.dat.
set(TRIMORA_TEMPLATE_DIR ${CMAKE_BINARY_DIR}/templates)
add_custom_command(OUTPUT ${TRIMORA_TEMPLATE_DIR}/Data.dat
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TRIMORA_TEMPLATE_DIR}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${TRIMORA_TEMPLATE_DIR}/Data.dat
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:trimora-makedb> ${TRIMORA_TEMPLATE_DIR}/Data.dat ${CMAKE_SOURCE_DIR}/resources/schema.sql
  DEPENDS trimora-makedb ${CMAKE_SOURCE_DIR}/resources/schema.sql
  COMMENT "Installed templates: Data.dat")
add_custom_command(OUTPUT ${TRIMORA_TEMPLATE_DIR}/Stock.dat
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TRIMORA_TEMPLATE_DIR}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen $<TARGET_FILE:trimora-makestock> ${CMAKE_SOURCE_DIR}/resources/stock/stock.json ${TRIMORA_TEMPLATE_DIR}/Stock.dat
  DEPENDS trimora-makestock ${CMAKE_SOURCE_DIR}/resources/stock/stock.json
  COMMENT "Installed templates: Stock.dat")
add_custom_target(install-templates ALL DEPENDS ${TRIMORA_TEMPLATE_DIR}/Data.dat ${TRIMORA_TEMPLATE_DIR}/Stock.dat)

install(TARGETS trimora-exporter RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The tool that makes a workshop's database on a Firebird server, and the schema it reads.
install(TARGETS trimora-makedb RUNTIME DESTINATION lib/trimora-exporter)
install(FILES ${CMAKE_SOURCE_DIR}/resources/schema.sql DESTINATION ${TRIMORA_DATA_INSTALL_DIR})
install(FILES ${TRIMORA_TEMPLATE_DIR}/Data.dat ${TRIMORA_TEMPLATE_DIR}/Stock.dat
        DESTINATION ${TRIMORA_DATA_INSTALL_DIR} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/${TRIMORA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/${TRIMORA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/resources/images/app/${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${TRIMORA_APP_ID}.png)
endforeach()

# What Debian asks of a package beside the program: the manual page and the changelog compressed
# with gzip -9n (no name or time stamp, so that a rebuild gives the same bytes), the licence as a
# machine-readable copyright file.
set(TRIMORA_PACKAGE_MAINTAINER "Trimora Exporter maintainers <maintainers@trimora.invalid>"
    CACHE STRING "Maintainer field of the Debian package")
set(TRIMORA_DOC_DIR ${CMAKE_BINARY_DIR}/package-docs)
configure_file(${CMAKE_SOURCE_DIR}/resources/debian/trimora-exporter.1.in ${TRIMORA_DOC_DIR}/trimora-exporter.1 @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/resources/debian/changelog ${TRIMORA_DOC_DIR}/changelog COPYONLY)
file(READ ${CMAKE_SOURCE_DIR}/LICENSE TRIMORA_LICENSE_TEXT)
string(REGEX REPLACE "\n+$" "" TRIMORA_LICENSE_TEXT "${TRIMORA_LICENSE_TEXT}")
# A licence text in the copyright file: every line indented, an empty line written as " .".
string(REGEX REPLACE "\n\n" "\n.\n" TRIMORA_LICENSE_TEXT "${TRIMORA_LICENSE_TEXT}")
string(REGEX REPLACE "\n" "\n " TRIMORA_LICENSE_TEXT " ${TRIMORA_LICENSE_TEXT}")
configure_file(${CMAKE_SOURCE_DIR}/resources/debian/copyright.in ${TRIMORA_DOC_DIR}/copyright @ONLY)
foreach(doc trimora-exporter.1 changelog)
  add_custom_command(OUTPUT ${TRIMORA_DOC_DIR}/${doc}.gz
    COMMAND gzip -9nfk ${TRIMORA_DOC_DIR}/${doc}
    DEPENDS ${TRIMORA_DOC_DIR}/${doc}
    COMMENT "Package documents: ${doc}.gz")
endforeach()
add_custom_target(package-docs ALL DEPENDS ${TRIMORA_DOC_DIR}/trimora-exporter.1.gz ${TRIMORA_DOC_DIR}/changelog.gz)
install(FILES ${TRIMORA_DOC_DIR}/trimora-exporter.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${TRIMORA_DOC_DIR}/copyright ${TRIMORA_DOC_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/trimora-exporter)
install(FILES ${CMAKE_SOURCE_DIR}/resources/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME trimora-exporter)

# The install test installs this build into a temporary prefix and starts the installed program.
if(TARGET tst_install)
  target_compile_definitions(tst_install PRIVATE
    TRIMORA_BUILD_DIR="${CMAKE_BINARY_DIR}" TRIMORA_CMAKE_COMMAND="${CMAKE_COMMAND}"
    TRIMORA_PROGRAM_FILE="$<TARGET_FILE:trimora-exporter>" TRIMORA_APP_ID="${TRIMORA_APP_ID}"
    TRIMORA_INSTALLED_DATA_DIR="${TRIMORA_DATA_FROM_BIN}")
  add_dependencies(tst_install trimora-exporter install-templates package-docs)
endif()

# The Debian package (cpack -G DEB): shared-library dependencies are found by dpkg-shlibdeps; the
# ones loaded at run time as plug-ins or called as programs are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trimora-exporter)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Trimora Exporter")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cutting orders of board parts for a supplier's cutting optimizer")
# Debian reads at most 80 columns a line of the extended description.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Trimora Exporter prepares a cutting order for a board supplier: jobs hold"
  "products, products hold parts with a panel material and an edging strip per"
  "side. It totals the materials, draws each part to scale, prints a cutting"
  "list, exports the job file for the supplier's cutting optimizer, mails it to"
  "the supplier and keeps the supplier's stock list. The jobs are kept in"
  "~/.local/share/trimora-exporter.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TRIMORA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The embedded engine (a plug-in of the client library), the Qt SQL driver for it, the mail
# launcher and the font the printout measures with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "firebird3.0-server-core, libqt6sql6-ibase, xdg-utils, fonts-liberation2")
# Qt's own texts (file dialog, network errors) in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
