# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The page as its users meet it: readable at any text setting and size, in
# every colour scheme (screenshots in the build tree); clean audits with
# axe-core and Lighthouse; offline and installable; spoken by Orca. All in
# Chromium, Orca in Firefox too (system). The audits read the npm packages that make test-web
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
# Orca with Firefox too. Each Orca test runs an Orca of its own (its own
# process namespace, home, runtime folder and bus) on an X server of its own,
# whose display number it takes as it binds it, so they run side by side.
add_test(NAME web_orca_test_firefox
  COMMAND ${QUOMIRA_SYSTEM_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/orca_test.py ${QUOMIRA_WEB_DIR}
    ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(web_orca_test_firefox PROPERTIES LABELS system TIMEOUT 300
  ENVIRONMENT "QUOMIRA_NODE_MODULES=${QUOMIRA_NODE_MODULES};PYTHONDONTWRITEBYTECODE=1;QUOMIRA_BROWSER=firefox")
