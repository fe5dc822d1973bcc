# The manual page, the Debian documentation files and the Debian package (`make package`).

find_program(VANTELO_SCDOC scdoc REQUIRED)
find_program(VANTELO_GZIP gzip REQUIRED)

set(VANTELO_DOC_BUILD_DIR ${CMAKE_BINARY_DIR}/doc)
set(VANTELO_MAN_PAGE ${CMAKE_BINARY_DIR}/vantelo.1)
# Debian wants its documentation compressed with -9 and without a time stamp (-n); the dates
# come from the changelog so that the same sources give the same files.
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/changelog VANTELO_CHANGELOG_TRAILER
    REGEX "^ -- " LIMIT_COUNT 1)
string(REGEX REPLACE "^ -- .*>  " "" VANTELO_RELEASE_DATE "${VANTELO_CHANGELOG_TRAILER}")
execute_process(COMMAND date -d "${VANTELO_RELEASE_DATE}" +%s
    OUTPUT_VARIABLE VANTELO_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)

add_custom_command(OUTPUT ${VANTELO_MAN_PAGE} ${VANTELO_DOC_BUILD_DIR}/vantelo.1.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VANTELO_DOC_BUILD_DIR}
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${VANTELO_SOURCE_DATE_EPOCH}
            sh -c "'${VANTELO_SCDOC}' < '${CMAKE_SOURCE_DIR}/vantelo.1.scd' > '${VANTELO_MAN_PAGE}'"
    COMMAND sh -c "'${VANTELO_GZIP}' -9nc '${VANTELO_MAN_PAGE}' > '${VANTELO_DOC_BUILD_DIR}/vantelo.1.gz'"
    DEPENDS ${CMAKE_SOURCE_DIR}/vantelo.1.scd
    COMMENT "Writing the manual page vantelo.1"
    VERBATIM)
add_custom_command(OUTPUT ${VANTELO_DOC_BUILD_DIR}/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VANTELO_DOC_BUILD_DIR}
    COMMAND sh -c "'${VANTELO_GZIP}' -9nc '${CMAKE_SOURCE_DIR}/packaging/changelog' > '${VANTELO_DOC_BUILD_DIR}/changelog.gz'"
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog
    VERBATIM)
add_custom_target(vantelo_docs ALL
    DEPENDS ${VANTELO_MAN_PAGE} ${VANTELO_DOC_BUILD_DIR}/vantelo.1.gz
            ${VANTELO_DOC_BUILD_DIR}/changelog.gz)

install(FILES ${VANTELO_DOC_BUILD_DIR}/vantelo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES packaging/copyright ${VANTELO_DOC_BUILD_DIR}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR})

# cpack installs what make package has built (the app and the manual page), not the tests too.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantelo)
set(CPACK_PACKAGE_VENDOR "The Vantelo developers")
set(CPACK_PACKAGE_CONTACT "The Vantelo developers <vantelo@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "screen recorder that saves animated GIFs, WebPs, APNGs and videos")
# Debian's extended description: lines of at most 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "Vantelo records the whole screen or a rectangle you drag out, at 1 to 60
frames per second, leaving its own windows out of the picture. On X11 it
captures the screen directly; on Wayland it records through the desktop
portal's screen sharing (PipeWire), not through XWayland, and hides its own
window while it records.

The recording is trimmed with a two-handle range while a looping preview plays
the selection, and edited on a filmstrip of its frames: delete, duplicate,
reverse, bounce, change the speed or the frames' duration, remove duplicate
frames, trim still ends and crop, with unlimited undo and redo.

It is exported as an animated GIF, made by ffmpeg or by the built-in encoder
(libimagequant and its own LZW writer, with a quality and a colour limit), as
an animated WebP, made by img2webp or by the built-in encoder (libwebp,
lossless or lossy, on every core), as an APNG, or as an MP4 (H.264) or WebM
(VP9 or AV1) video through libavcodec, with VA-API where it works. The file's
size is estimated before the export, a GIF can be fitted under a size you
give, and the saved file can be copied to the clipboard.

Every frame and every edit is written to a journal on disk as it is made, so
a recording cut short by a crash is offered back at the next start.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://vantelo.github.io/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries the binary links (named too, as the built-in WebP needs them): the tools
# it runs and the Qt plugin that draws its SVG icons, which it loads at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "ffmpeg, webp, libqt6svg6, libwebp7, libwebpmux3")
# Qt's own texts (the file dialog, key names, --help) in the interface's languages.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
