# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The page in the other engines its users have: the keyboard table and the
# press table as they run in Chromium, in Firefox ESR (puppeteer-core's
# WebDriver BiDi, from build/npm) and in WebKitGTK (WebKitWebDriver, on a
# virtual X server of its own); the output box's menu from the keyboard in
# all three. The same suites, one browser each, so that they run side by
# side (system).
foreach(engine IN ITEMS firefox webkit)
  foreach(test IN ITEMS keyboard press_table context_menu)
    add_test(NAME web_${test}_test_${engine}
      COMMAND ${QUOMIRA_SYSTEM_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/${test}_test.py ${QUOMIRA_WEB_DIR})
    set_tests_properties(web_${test}_test_${engine} PROPERTIES LABELS system TIMEOUT 300
      ENVIRONMENT "${web_test_environment};QUOMIRA_BROWSER=${engine};QUOMIRA_NODE_MODULES=${QUOMIRA_NODE_MODULES}")
  endforeach()
endforeach()
# The first paint with the module held back, in the two engines whose serif
# is wider than Chromium's.
foreach(engine IN ITEMS firefox webkit)
  add_test(NAME web_first_paint_test_${engine}
    COMMAND ${QUOMIRA_SYSTEM_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/first_paint_test.py ${QUOMIRA_WEB_DIR})
  set_tests_properties(web_first_paint_test_${engine} PROPERTIES LABELS system TIMEOUT 300
    ENVIRONMENT "${web_test_environment};QUOMIRA_BROWSER=${engine};QUOMIRA_NODE_MODULES=${QUOMIRA_NODE_MODULES}")
endforeach()
add_test(NAME web_context_menu_test
  COMMAND ${QUOMIRA_SYSTEM_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/context_menu_test.py ${QUOMIRA_WEB_DIR})
set_tests_properties(web_context_menu_test PROPERTIES LABELS system TIMEOUT 300
  ENVIRONMENT "${web_test_environment}")
