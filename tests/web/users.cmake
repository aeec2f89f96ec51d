# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The page as its users meet it: readable at any text setting and size, in
# every colour scheme (screenshots in the build tree); clean audits with
# axe-core and Lighthouse; offline and installable; spoken by Orca. All in
# Chromium (system). The audits read the npm packages that make test-web
# installs with npm ci into build/npm.
set(QUOMIRA_NODE_MODULES ${PROJECT_SOURCE_DIR}/build/npm/node_modules CACHE PATH
  "axe-core and Lighthouse, as tests/web/package-lock.json pins them")
foreach(test IN ITEMS text_settings audit offline orca)
  add_test(NAME web_${test}_test
    COMMAND ${QUOMIRA_SYSTEM_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/${test}_test.py ${QUOMIRA_WEB_DIR}
      ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(web_${test}_test PROPERTIES LABELS system TIMEOUT 300
    ENVIRONMENT "QUOMIRA_NODE_MODULES=${QUOMIRA_NODE_MODULES};PYTHONDONTWRITEBYTECODE=1")
endforeach()
# One Orca at a time for this user.
set_tests_properties(web_orca_test PROPERTIES RESOURCE_LOCK orca)
# It starts its X server with xvfb-run -a, one at a time (tests/CMakeLists.txt).
set_property(TEST web_orca_test APPEND PROPERTY RESOURCE_LOCK xvfb_run)
