# The DLLs that the Windows programs load, copied beside them into the build
# folder: the compiler's C and C++ run-time libraries and, with the window,
# Qt and its plugins. The programs use the same shared C++ run time as Qt's
# DLLs, so that one copy of it serves both.
# CADRELLE_MINGW_DLLS, CADRELLE_QT_DLLS, CADRELLE_QT_PLATFORM_PLUGINS and
# CADRELLE_QT_STYLE_PLUGINS name what the installed program needs.

function(cadrelle_mingw_dll out name)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  # The compiler echoes a name that it cannot find.
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} has no ${name}")
  endif()
  file(REAL_PATH "${path}" path)
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

set(CADRELLE_MINGW_DLLS)
foreach(name libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  cadrelle_mingw_dll(path ${name})
  list(APPEND CADRELLE_MINGW_DLLS ${path})
endforeach()

set(runtime_folder ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
set(copy ${CMAKE_COMMAND} -E copy_if_different)
set(copy_commands COMMAND ${copy} ${CADRELLE_MINGW_DLLS} ${runtime_folder})

if(CADRELLE_BUILD_WINDOW)
  find_package(Qt6 REQUIRED COMPONENTS Widgets)
  set(test_dlls)
  set(test_image_plugins)
  if(CADRELLE_BUILD_TESTS)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    set(test_dlls $<TARGET_FILE:Qt6::Test>)
    # The window tests read the exported GIFs back with Qt's own reader.
    set(test_image_plugins $<TARGET_FILE:Qt6::QGifPlugin>)
  endif()
  set(CADRELLE_QT_DLLS $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>)
  set(CADRELLE_QT_PLATFORM_PLUGINS $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>)
  set(CADRELLE_QT_STYLE_PLUGINS $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>)
  # The window tests also need QtTest and run on the offscreen platform.
  list(APPEND copy_commands
    COMMAND ${copy} ${CADRELLE_QT_DLLS} ${test_dlls} ${runtime_folder}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${runtime_folder}/platforms ${runtime_folder}/styles
    COMMAND ${copy} ${CADRELLE_QT_PLATFORM_PLUGINS} $<TARGET_FILE:Qt6::QOffscreenIntegrationPlugin>
      ${runtime_folder}/platforms
    COMMAND ${copy} ${CADRELLE_QT_STYLE_PLUGINS} ${runtime_folder}/styles)
  if(test_image_plugins)
    list(APPEND copy_commands
      COMMAND ${CMAKE_COMMAND} -E make_directory ${runtime_folder}/imageformats
      COMMAND ${copy} ${test_image_plugins} ${runtime_folder}/imageformats)
  endif()
endif()

add_custom_target(windows_runtime ALL ${copy_commands} VERBATIM)
