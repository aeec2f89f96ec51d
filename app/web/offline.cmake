# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What makes the page installable and usable offline over http(s): its web
# app manifest with the icons, the small script that registers the service
# worker, and the worker, which keeps every file of the page's folder.
set(offline_copies)
foreach(pair IN ITEMS
    "${CMAKE_CURRENT_LIST_DIR}/quomira100.webmanifest=quomira100.webmanifest"
    "${CMAKE_CURRENT_LIST_DIR}/offline.js=offline.js"
    "${PROJECT_SOURCE_DIR}/app/icon/hicolor/scalable/apps/io.github.quomira100.Quomira100.svg=quomira100.svg"
    "${PROJECT_SOURCE_DIR}/app/icon/hicolor/256x256/apps/io.github.quomira100.Quomira100.png=quomira100-256.png")
  string(REPLACE "=" ";" pair ${pair})
  list(GET pair 0 from)
  list(GET pair 1 to)
  list(APPEND offline_copies ${QUOMIRA_WEB_DIR}/${to})
  add_custom_command(OUTPUT ${QUOMIRA_WEB_DIR}/${to}
    COMMAND ${CMAKE_COMMAND} -E copy ${from} ${QUOMIRA_WEB_DIR}/${to} DEPENDS ${from})
endforeach()
add_custom_target(web_offline ALL DEPENDS ${offline_copies})

# The worker's list is written last, from what the folder then holds; it is
# rewritten only when a file's contents changed.
add_custom_target(web_service_worker ALL
  COMMAND ${CMAKE_COMMAND} -DPAGE_DIR=${QUOMIRA_WEB_DIR}
    -DTEMPLATE=${CMAKE_CURRENT_LIST_DIR}/service-worker.js.in
    -P ${CMAKE_CURRENT_LIST_DIR}/service_worker.cmake
  VERBATIM)
add_dependencies(web_service_worker quomira100 web_page web_offline)
