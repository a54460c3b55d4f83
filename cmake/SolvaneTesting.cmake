# Test registration shared by every test directory.

set(SOLVANE_TEST_ENVIRONMENT
    QT_QPA_PLATFORM=offscreen
    QML_IMPORT_PATH=${SOLVANE_QML_IMPORT_PATH}
    QML2_IMPORT_PATH=${SOLVANE_QML_IMPORT_PATH}
    QT_PLUGIN_PATH=${SOLVANE_PLUGIN_PATH}
    QT_QUICK_CONTROLS_STYLE=
    QT_LOGGING_RULES=qt.qpa.*=false
)

# solvane_add_qml_test(NAME <name> FILES <tst_x.qml...> [STYLE <style>] [ENVIRONMENT <VAR=value>...])
function(solvane_add_qml_test)
    cmake_parse_arguments(arg "" "NAME;STYLE" "FILES;ENVIRONMENT;LABELS" ${ARGN})
    if(NOT arg_STYLE)
        set(arg_STYLE org.quarn.solvane)
    endif()
    set(inputs)
    foreach(f IN LISTS arg_FILES)
        get_filename_component(abs ${f} ABSOLUTE)
        list(APPEND inputs -input ${abs})
    endforeach()
    add_test(NAME ${arg_NAME} COMMAND solvane_qmltestrunner ${inputs})
    set_tests_properties(${arg_NAME} PROPERTIES
        ENVIRONMENT "${SOLVANE_TEST_ENVIRONMENT};SOLVANE_TEST_STYLE=${arg_STYLE};${arg_ENVIRONMENT}"
        LABELS "qml;${arg_LABELS}"
        TIMEOUT 300)
endfunction()

# Every tst_*.qml of the calling directory as a ctest of its own, named <prefix>_<file>.
function(solvane_add_qml_tests_in_directory prefix)
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.qml)
    foreach(t IN LISTS tests)
        get_filename_component(base ${t} NAME_WE)
        string(REPLACE "tst_" "" base ${base})
        solvane_add_qml_test(NAME ${prefix}_${base} FILES ${t} ${ARGN})
    endforeach()
endfunction()

# solvane_add_cpp_test(NAME <name> SOURCES <...> [LIBRARIES <...>] [ENVIRONMENT <...>] [LABELS <...>])
function(solvane_add_cpp_test)
    cmake_parse_arguments(arg "" "NAME" "SOURCES;LIBRARIES;ENVIRONMENT;LABELS" ${ARGN})
    qt_add_executable(${arg_NAME} ${arg_SOURCES})
    target_link_libraries(${arg_NAME} PRIVATE Qt6::Test ${arg_LIBRARIES})
    add_test(NAME ${arg_NAME} COMMAND ${arg_NAME})
    set_tests_properties(${arg_NAME} PROPERTIES
        ENVIRONMENT "${SOLVANE_TEST_ENVIRONMENT};${arg_ENVIRONMENT}"
        LABELS "cpp;${arg_LABELS}"
        TIMEOUT 300)
endfunction()
