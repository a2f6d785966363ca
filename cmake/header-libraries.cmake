# nlohmann::json and CLI11, both header-only. A native build finds Debian's
# packages. A cross build must not see the build machine's /usr/include, whose
# system headers are not Windows', so there the two libraries' own folders are
# copied into a folder that holds nothing else.
if(NOT CMAKE_CROSSCOMPILING)
  find_package(nlohmann_json 3.10 REQUIRED)
  find_package(CLI11 2.1 REQUIRED)
  return()
endif()

set(CADRELLE_HEADER_LIBRARIES_FROM /usr/include CACHE PATH "Where the headers of nlohmann::json and CLI11 lie")
set(header_libraries ${PROJECT_BINARY_DIR}/header-libraries)
foreach(folder nlohmann CLI)
  if(NOT EXISTS ${CADRELLE_HEADER_LIBRARIES_FROM}/${folder})
    message(FATAL_ERROR "${CADRELLE_HEADER_LIBRARIES_FROM}/${folder} is missing: install nlohmann-json3-dev and libcli11-dev")
  endif()
  file(COPY ${CADRELLE_HEADER_LIBRARIES_FROM}/${folder} DESTINATION ${header_libraries})
endforeach()

add_library(cadrelle_nlohmann_json INTERFACE)
target_include_directories(cadrelle_nlohmann_json SYSTEM INTERFACE ${header_libraries})
add_library(nlohmann_json::nlohmann_json ALIAS cadrelle_nlohmann_json)
add_library(cadrelle_cli11 INTERFACE)
target_include_directories(cadrelle_cli11 SYSTEM INTERFACE ${header_libraries})
add_library(CLI11::CLI11 ALIAS cadrelle_cli11)
