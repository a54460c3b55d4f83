# One library per QML module: plug-in, compiled units and resources together, at the
# versions 254.0 and 254.254, laid out like Qt's own styles.
#
# solvane_add_qml_module(<target> URI <uri> OUTPUT_NAME <name>
#     DOCUMENTS <Name.qml...>      # in qmldir order; each must exist
#     [SINGLETONS <Name.qml...>]
#     [INTERNAL <dir/Name.qml...>] # building blocks of the module's own documents, not exported
#     [SOURCES <file...>]          # C++ sources
#     [DEPENDENCIES <uri...>] [DESIGNER_SUPPORTED])
function(solvane_add_qml_module target)
    cmake_parse_arguments(arg "DESIGNER_SUPPORTED" "URI;OUTPUT_NAME;QML_DIR"
        "DOCUMENTS;SINGLETONS;INTERNAL;SOURCES;DEPENDENCIES" ${ARGN})

    set(qml_files)
    foreach(doc IN LISTS arg_DOCUMENTS arg_SINGLETONS arg_INTERNAL)
        if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/qml/${doc})
            message(FATAL_ERROR "${arg_URI}: the listed document qml/${doc} is missing")
        endif()
        list(APPEND qml_files qml/${doc})
    endforeach()

    set_source_files_properties(${qml_files} PROPERTIES QT_QML_SOURCE_VERSIONS 254.0)
    # The documents sit at the module's root in the resources and the qmldir.
    foreach(doc IN LISTS qml_files)
        get_filename_component(name ${doc} NAME)
        set_source_files_properties(${doc} PROPERTIES QT_RESOURCE_ALIAS ${name})
    endforeach()
    foreach(doc IN LISTS arg_SINGLETONS)
        set_source_files_properties(qml/${doc} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
    endforeach()
    # Left out of the qmldir, so that no import offers them; the module's documents find them
    # next to themselves in the resources. (Qt 6.4's QT_QML_INTERNAL_TYPE still writes a
    # versioned, exported line besides the internal one.)
    foreach(doc IN LISTS arg_INTERNAL)
        set_source_files_properties(qml/${doc} PROPERTIES QT_QML_SKIP_QMLDIR_ENTRY TRUE)
    endforeach()

    qt_add_library(${target} MODULE)
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${arg_OUTPUT_NAME})

    set(extra)
    if(arg_DESIGNER_SUPPORTED)
        list(APPEND extra DESIGNER_SUPPORTED)
    endif()
    string(REPLACE "." "/" module_path ${arg_URI})
    qt_add_qml_module(${target}
        URI ${arg_URI}
        VERSION 254.254
        RESOURCE_PREFIX /qt/qml
        PLUGIN_TARGET ${target}
        IMPORT_PATH ${SOLVANE_QML_IMPORT_PATH}
        DEPENDENCIES ${arg_DEPENDENCIES}
        ${extra}
        QML_FILES ${qml_files}
        SOURCES ${arg_SOURCES}
    )

    # qmlcachegen reads the qmldir and qmltypes of the modules these documents import.
    foreach(dep IN ITEMS TessaroQml GuiAddonsQml SolvaneImpl)
        if(TARGET ${dep} AND NOT dep STREQUAL target)
            add_dependencies(${target} ${dep})
        endif()
    endforeach()

    set(dest ${SOLVANE_INSTALL_QMLDIR}/${module_path})
    install(TARGETS ${target} LIBRARY DESTINATION ${dest})
    install(FILES ${QT_QML_OUTPUT_DIRECTORY}/${module_path}/qmldir
                  ${QT_QML_OUTPUT_DIRECTORY}/${module_path}/${target}.qmltypes
            DESTINATION ${dest})
endfunction()
