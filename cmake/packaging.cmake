# What a user gets: `cmake --install` lays the files out, and CPack wraps exactly those files,
# as a Debian package of the command line (Linux) or a zip of both programs (Windows). On
# Windows the yolt_setup target also builds an installer of the same files with NSIS.

set(packaging_dir ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${packaging_dir})

if(WIN32)
    # Both programs keep their settings beside themselves, so everything sits in one flat folder.
    install(TARGETS yolt yolt_cli RUNTIME DESTINATION .)

    # libexif is LGPL: its DLL goes beside the programs, which link it dynamically, with the
    # licence's text.
    install(FILES ${YOLT_LIBEXIF_DLL} DESTINATION .)

    # Plain text with CRLF line ends, so that any Windows editor shows it as written. Windows
    # users get a README of their own: the developers' one speaks of Debian and scripts.
    set(texts ${PROJECT_SOURCE_DIR}/packaging/README-windows.txt README.txt
              ${PROJECT_SOURCE_DIR}/LICENSE LICENSE.txt
              ${YOLT_LIBEXIF_SOURCE_DIR}/COPYING LICENSE-libexif.txt)
    while(texts)
        list(POP_FRONT texts source target)
        file(READ ${source} content)
        string(REPLACE "\n" "\r\n" content "${content}")
        file(WRITE ${packaging_dir}/${target} "${content}")
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
        install(FILES ${packaging_dir}/${target} DESTINATION .)
    endwhile()

    set(CPACK_GENERATOR ZIP)
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
else()
    include(GNUInstallDirs)
    install(TARGETS yolt_cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

    # gzip -n leaves out the name and time stamp, so the same page gives the same bytes.
    add_custom_command(
        OUTPUT ${packaging_dir}/yolt.1.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/yolt.1 ${packaging_dir}/yolt.1
        COMMAND gzip -n -9 -f ${packaging_dir}/yolt.1
        DEPENDS ${PROJECT_SOURCE_DIR}/packaging/yolt.1
        COMMENT "Compressing the man page"
        VERBATIM)
    add_custom_target(yolt_man_page ALL DEPENDS ${packaging_dir}/yolt.1.gz)
    install(FILES ${packaging_dir}/yolt.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

    install(FILES ${PROJECT_SOURCE_DIR}/packaging/yolt.bash-completion
            DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME yolt)
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
    install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

    set(CPACK_GENERATOR DEB)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION utils)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    # The command line reads photos' EXIF data with Debian's libexif, linked dynamically (LGPL).
    set(CPACK_DEBIAN_PACKAGE_DEPENDS libexif12)
    # The completion needs bash-completion's helpers.
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS bash-completion)
    set(CPACK_PACKAGE_DESCRIPTION
        "Yolt renames every file under the given files and folders by a search
text and a replacement text. A plain search text replaces its first
occurrence in each name; texts that begin with \\ or : insert, replace,
delete or move characters by position, counted from the start or the end
of the name. A preview shows exactly what a run would do. Each run is
logged, so the last one can be undone, and undoing again redoes it.

This package holds the command line, yolt.")
endif()

set(YOLT_PACKAGE_MAINTAINER "The Yolt developers <yolt@example.org>"
    CACHE STRING "Maintainer named in the packages")

set(CPACK_PACKAGE_NAME yolt)
# The version the programs show (1.40), so that package, file names and program agree.
set(CPACK_PACKAGE_VERSION ${YOLT_VERSION_TEXT})
set(CPACK_PACKAGE_VENDOR "The Yolt developers")
set(CPACK_PACKAGE_CONTACT ${YOLT_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rename many files in one go, with undo")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_VERBATIM_VARIABLES ON)

include(CPack)

# The installer is a 64-bit program for the 64-bit build. It carries the files
# `cmake --install --strip` lays out, so it holds exactly what the zip holds; its script names
# each of them, for the uninstaller removes only those.
if(WIN32 AND CMAKE_SIZEOF_VOID_P EQUAL 8)
    find_program(YOLT_MAKENSIS makensis DOC "NSIS compiler, for the installer (yolt_setup)")
    if(NOT YOLT_MAKENSIS)
        add_custom_target(yolt_setup
            COMMAND ${CMAKE_COMMAND} -E echo "yolt_setup: makensis not found; install nsis (scripts/setup)"
            COMMAND ${CMAKE_COMMAND} -E false
            VERBATIM)
        return()
    endif()
    set(setup_dir ${CMAKE_BINARY_DIR}/setup)
    # Named like the zip; after include(CPack), CPACK_PACKAGE_FILE_NAME names the source package.
    set(setup_name ${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION}-${CPACK_SYSTEM_NAME}-setup.exe)
    set(setup_script ${PROJECT_SOURCE_DIR}/packaging/yolt.nsi)
    add_custom_command(
        OUTPUT ${setup_dir}/${setup_name}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${setup_dir}/files
        COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${setup_dir}/files --strip
        COMMAND ${YOLT_MAKENSIS} -V2 -WX -INPUTCHARSET UTF8
                -DVERSION=${YOLT_VERSION_TEXT}
                -DFILE_VERSION=${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0
                -DPUBLISHER=${CPACK_PACKAGE_VENDOR} -DFILES=${setup_dir}/files -DICON=${YOLT_ICON}
                -DOUTFILE=${setup_dir}/${setup_name} ${setup_script}
        DEPENDS yolt yolt_cli ${setup_script} ${YOLT_ICON} ${packaging_dir}/README.txt
                ${packaging_dir}/LICENSE.txt ${packaging_dir}/LICENSE-libexif.txt
                ${YOLT_LIBEXIF_DLL}
        COMMENT "Building the installer ${setup_name}"
        VERBATIM)
    add_custom_target(yolt_setup DEPENDS ${setup_dir}/${setup_name})
endif()
