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
    solvane_add_test_pair(${arg_NAME}
        "${SOLVANE_TEST_ENVIRONMENT};SOLVANE_TEST_STYLE=${arg_STYLE};${arg_ENVIRONMENT}"
        "qml;${arg_LABELS}"
        solvane_qmltestrunner ${inputs})
endfunction()

# Compiled bindings keep only the dependencies whose values they use, and the engine falls
# back to the interpreter wherever qmlcachegen could not compile: the two forms can differ.
# So every test runs twice, the second time (<name>_interpreted, label "interpreted") with
# the compiled units switched off.
function(solvane_add_test_pair name environment labels)
    # A folder's own labels (SOLVANE_DIRECTORY_LABELS) go on each of its tests.
    list(APPEND labels ${SOLVANE_DIRECTORY_LABELS})
    add_test(NAME ${name} COMMAND ${ARGN})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "${environment}" LABELS "${labels}" TIMEOUT 300)
    add_test(NAME ${name}_interpreted COMMAND ${ARGN})
    set_tests_properties(${name}_interpreted PROPERTIES
        ENVIRONMENT "${environment};QML_DISABLE_DISK_CACHE=1" LABELS "${labels};interpreted"
        TIMEOUT 300)
endfunction()

# Test names follow their folder below tests/: <folder>_<file without "tst_">, the folder's
# "-" written "_", and "_cpp" after the name of a C++ test (tests/impl-native/tst_x.qml is
# impl_native_x, tests/impl-native/tst_x.cpp is impl_native_x_cpp).
function(solvane_test_prefix out)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "-" "_" folder ${folder})
    string(REPLACE "/" "_" folder ${folder})
    set(${out} ${folder} PARENT_SCOPE)
endfunction()

# Every tst_*.qml of the calling directory as a ctest of its own.
function(solvane_add_qml_tests_in_directory)
    solvane_test_prefix(prefix)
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
    solvane_add_test_pair(${arg_NAME} "${SOLVANE_TEST_ENVIRONMENT};${arg_ENVIRONMENT}"
        "cpp;${arg_LABELS}" ${arg_NAME})
endfunction()
