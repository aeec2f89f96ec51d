# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Stages the page's files (every file of PAGE) and DOCUMENTS ("|" between
# them) in STAGE and packs them, sorted by name, into ZIP with every time
# EPOCH. Run by the target web_package.
string(REPLACE "|" ";" documents "${DOCUMENTS}")
file(REMOVE_RECURSE "${STAGE}")
file(MAKE_DIRECTORY "${STAGE}")
file(GLOB page LIST_DIRECTORIES false "${PAGE}/*")
if(NOT page)
  message(FATAL_ERROR "The page's folder ${PAGE} is empty: build the page first")
endif()
file(COPY ${page} ${documents} DESTINATION "${STAGE}")
file(GLOB names LIST_DIRECTORIES false RELATIVE "${STAGE}" "${STAGE}/*")
list(SORT names)
execute_process(COMMAND "${PYTHON}" "${MAKE_ZIP}" "${ZIP}" "${EPOCH}" "${STAGE}" ${names}
  COMMAND_ERROR_IS_FATAL ANY)
