# Helpers shared by the areas' CMakeLists.

set(ALBOR8_PCH <QString> <QByteArray> <QList> <QHash> <QDate> <QDateTime> <QDir> <QFile>
               <memory> <optional> <string> <vector> <functional> <variant>)

# albor8_library(NAME SOURCES ... [LINK targets ...])
# A static library; headers are included from src/ ("platform/ini/ini_file.h").
function(albor8_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LINK})
  target_precompile_headers(${name} PRIVATE ${ALBOR8_PCH})
endfunction()

# albor8_test(NAME SOURCES ... [LINK targets ...]): one GoogleTest program per area.
function(albor8_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${ARG_LINK} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE ALBOR8_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                             ALBOR8_BINARY_DIR="${CMAKE_BINARY_DIR}")
  target_precompile_headers(${name} PRIVATE ${ALBOR8_PCH} <gtest/gtest.h>)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
