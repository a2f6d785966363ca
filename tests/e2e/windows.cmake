# Writes the game files inside the Wine prefix, so it is a Windows program too.
add_executable(e2e_game_files game_files.cpp)
target_link_libraries(e2e_game_files PRIVATE cadrelle_test_support cadrelle_warnings)

add_test(NAME EndToEnd.InstallEditAndSaveUnderWine
  COMMAND ${PROJECT_SOURCE_DIR}/tests/support/with-xvfb ${CMAKE_CURRENT_SOURCE_DIR}/edit_and_save_wine.sh
    ${CADRELLE_PACKAGE_DIR}/Cadrelle-${PROJECT_VERSION}-win64.exe $<TARGET_FILE:e2e_game_files>
    ${CMAKE_CURRENT_BINARY_DIR}/screenshot.png)
set_tests_properties(EndToEnd.InstallEditAndSaveUnderWine PROPERTIES
  FIXTURES_REQUIRED windows_packages TIMEOUT 300)

add_test(NAME EndToEnd.InstallerPathUnderWine
  COMMAND ${PROJECT_SOURCE_DIR}/tests/support/with-xvfb ${CMAKE_CURRENT_SOURCE_DIR}/installer_path_wine.sh
    ${CADRELLE_PACKAGE_DIR}/Cadrelle-${PROJECT_VERSION}-win64.exe)
set_tests_properties(EndToEnd.InstallerPathUnderWine PROPERTIES FIXTURES_REQUIRED windows_packages TIMEOUT 300)
