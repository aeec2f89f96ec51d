# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The page's folder, written around a program's WebAssembly build: index.html
# with the forms' markup written in from their descriptions (the page shows
# them before any script runs), their places as a style sheet, the program's
# script and its module (quomira100.wasm, streamed over http;
# quomira100.wasm.js carries it for file://, where a page may not fetch it),
# the forms' style, the About picture and the icon; and what makes it
# installable and usable offline over http(s): its web app manifest with the
# icons, the script that registers the service worker, and the worker, which
# keeps every file of the folder as one release.

set(QUOMIRA_WEB_PAGE_SOURCE ${CMAKE_CURRENT_LIST_DIR} CACHE INTERNAL "")

# quomira_web_program(TARGET DIR): links the executable TARGET as the page's
# program, written to DIR as quomira100.js and quomira100.wasm.
function(quomira_web_program target dir)
  target_link_libraries(${target} PRIVATE app runtime_web)
  target_link_options(${target} PRIVATE -sENVIRONMENT=web -sFILESYSTEM=0
    -sINITIAL_MEMORY=4MB -sALLOW_MEMORY_GROWTH -sTOTAL_STACK=256KB)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME quomira100 RUNTIME_OUTPUT_DIRECTORY ${dir})
  # Only the functions that may be on the stack while a handler waits in a
  # message box are made able to suspend: the page's entry and start-up, the
  # forms' runtime, every handler of the program and what they call, and the
  # std::function calls between them. Each box of the program opens in the
  # page's suites, which fail where a function on the way is left out.
  # Without the list every function that C++ exceptions route through the
  # loader would be made so: 236 KB of WebAssembly instead of 176 KB.
  set(suspending
    webFormCommand main "runtime::*" "*runtime::runEventHandler*" "calc::*" "about::*" "app::*"
    "std::__2::function<void ()>::operator()() const" "std::__2::__function::*"
    "emscripten::val::await() const")
  list(JOIN suspending "\",\"" suspending)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${target}_asyncify_only.json "[\"${suspending}\"]\n")
  target_link_options(${target} PRIVATE
    "SHELL:-sASYNCIFY_ONLY=@${CMAKE_CURRENT_BINARY_DIR}/${target}_asyncify_only.json")
endfunction()

# quomira_web_page(PROGRAM DIR SUFFIX [WRITER]): the rest of the folder DIR
# around the program target PROGRAM, by the targets web_page<SUFFIX>,
# web_offline<SUFFIX> and web_service_worker<SUFFIX>, the last written last;
# index.html is written by the node program WRITER (make_page by default).
function(quomira_web_page program dir suffix)
  set(writer make_page)
  if(ARGC GREATER 3)
    set(writer ${ARGV3})
  endif()
  set(source ${QUOMIRA_WEB_PAGE_SOURCE})
  set(template ${source}/index.html.in)
  # The page's writer runs in node.
  add_custom_command(OUTPUT ${dir}/index.html ${dir}/places.css
    COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${writer}> ${template}
      ${dir}/index.html ${dir}/places.css
    DEPENDS ${writer} ${template}
    COMMENT "Writing the page's forms from their descriptions")
  add_custom_command(OUTPUT ${dir}/quomira100.wasm.js
    COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} ${source}/embed_wasm.cjs
      ${dir}/quomira100.wasm ${dir}/quomira100.wasm.js
    DEPENDS ${program} ${source}/embed_wasm.cjs
    COMMENT "Embedding the module for pages opened from file://")

  set(page_copies)
  foreach(file IN ITEMS ${QUOMIRA_WEB_FORMS_CSS} ${QUOMIRA_WEB_START_JS}
      ${PROJECT_SOURCE_DIR}/about/image/image1.jpg ${PROJECT_SOURCE_DIR}/app/icon/quomira100.png)
    get_filename_component(name ${file} NAME)
    add_custom_command(OUTPUT ${dir}/${name}
      COMMAND ${CMAKE_COMMAND} -E copy ${file} ${dir}/${name} DEPENDS ${file})
    list(APPEND page_copies ${dir}/${name})
  endforeach()
  add_custom_target(web_page${suffix} ALL DEPENDS ${page_copies} ${dir}/index.html
    ${dir}/places.css ${dir}/quomira100.wasm.js)

  set(offline_copies)
  foreach(pair IN ITEMS
      "${source}/quomira100.webmanifest=quomira100.webmanifest"
      "${source}/offline.js=offline.js"
      "${PROJECT_SOURCE_DIR}/app/icon/hicolor/scalable/apps/io.github.quomira100.Quomira100.svg=quomira100.svg"
      "${PROJECT_SOURCE_DIR}/app/icon/hicolor/256x256/apps/io.github.quomira100.Quomira100.png=quomira100-256.png")
    string(REPLACE "=" ";" pair ${pair})
    list(GET pair 0 from)
    list(GET pair 1 to)
    list(APPEND offline_copies ${dir}/${to})
    add_custom_command(OUTPUT ${dir}/${to}
      COMMAND ${CMAKE_COMMAND} -E copy ${from} ${dir}/${to} DEPENDS ${from})
  endforeach()
  add_custom_target(web_offline${suffix} ALL DEPENDS ${offline_copies})

  # The worker's list is written last, from what the folder then holds; it
  # is rewritten only when a file's contents changed.
  add_custom_target(web_service_worker${suffix} ALL
    COMMAND ${CMAKE_COMMAND} -DPAGE_DIR=${dir} -DTEMPLATE=${source}/service-worker.js.in
      -P ${source}/service_worker.cmake
    VERBATIM)
  add_dependencies(web_service_worker${suffix} ${program} web_page${suffix} web_offline${suffix})
endfunction()
