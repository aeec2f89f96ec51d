# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes PAGE_DIR/service-worker.js from TEMPLATE, naming every file of the
# page's folder with the SHA-256 of its contents, and a version drawn from
# them. Run by the build after every other file of the page is written
# (cmake -P).
file(GLOB names RELATIVE ${PAGE_DIR} ${PAGE_DIR}/*)
list(REMOVE_ITEM names service-worker.js)
list(SORT names)
set(PAGE_FILES "")
set(digests "")
foreach(name IN LISTS names)
  if(NOT IS_DIRECTORY ${PAGE_DIR}/${name})
    file(SHA256 ${PAGE_DIR}/${name} digest)
    string(APPEND digests "${name} ${digest}\n")
    string(APPEND PAGE_FILES "\n  '${name}': '${digest}',")
  endif()
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 PAGE_VERSION)
configure_file(${TEMPLATE} ${PAGE_DIR}/service-worker.js @ONLY)
