# One library per QML module: plug-in, compiled units and resources together, at the
# versions 254.0 and 254.254, laid out like Qt's own styles.
#
# solvane_add_qml_module(<target> URI <uri> OUTPUT_NAME <name>
#     DOCUMENTS <Name.qml...>      # in qmldir order; each must exist in qml/ of the source
#                                  # folder or, written by the build, of the build folder
#     [SINGLETONS <Name.qml...>]
#     [INTERNAL <dir/Name.qml...>] # building blocks of the module's own documents: not in the
#                                  # qmldir, found next to the documents in the resources
#     [SOURCES <file...>]          # C++ sources
#     [DEPENDENCIES <uri...>]      # "depends" lines after the module's identity
#     [CLOSING_DEPENDENCIES <uri...>]  # "depends" lines after the types
#     [DESIGNER_SUPPORTED])
#
# The qmldir is written here rather than by Qt (NO_GENERATE_QMLDIR), because Qt 6.4's
# writer puts every "depends" line before the types.

# The module target of each QML module built here, by URI: a module whose documents import
# another one built here is built after it (qmlcachegen reads the other's qmldir and
# qmltypes). Modules found installed have no entry.
function(solvane_register_qml_module target uri)
    set_property(GLOBAL PROPERTY SOLVANE_QML_MODULE_TARGET_${uri} ${target})
endfunction()

function(solvane_add_qml_module target)
    cmake_parse_arguments(arg "DESIGNER_SUPPORTED" "URI;OUTPUT_NAME"
        "DOCUMENTS;SINGLETONS;INTERNAL;SOURCES;DEPENDENCIES;CLOSING_DEPENDENCIES" ${ARGN})
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "solvane_add_qml_module(${target}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
    endif()

    set(qml_files)
    foreach(doc IN LISTS arg_DOCUMENTS arg_SINGLETONS arg_INTERNAL)
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/qml/${doc})
            list(APPEND qml_files qml/${doc})
        elseif(EXISTS ${CMAKE_CURRENT_BINARY_DIR}/qml/${doc})
            list(APPEND qml_files ${CMAKE_CURRENT_BINARY_DIR}/qml/${doc})
        else()
            message(FATAL_ERROR "${arg_URI}: the listed document qml/${doc} is missing")
        endif()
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
    qt_add_library(${target} MODULE)
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${arg_OUTPUT_NAME})

    string(REPLACE "." "/" module_path ${arg_URI})
    qt_add_qml_module(${target}
        URI ${arg_URI}
        VERSION 254.254
        RESOURCE_PREFIX /qt/qml
        PLUGIN_TARGET ${target}
        IMPORT_PATH ${SOLVANE_QML_IMPORT_PATH}
        NO_GENERATE_QMLDIR
        QML_FILES ${qml_files}
        SOURCES ${arg_SOURCES}
    )
    solvane_register_qml_module(${target} ${arg_URI})

    # The qmldir, as Qt would write it, with the closing dependencies after the types.
    get_target_property(class_name ${target} QT_PLUGIN_CLASS_NAME)
    if(NOT class_name)
        message(FATAL_ERROR "${arg_URI}: Qt gave the plug-in target ${target} no class name")
    endif()
    set(qmldir "module ${arg_URI}\nlinktarget ${target}\noptional plugin ${arg_OUTPUT_NAME}\nclassname ${class_name}\n")
    if(arg_DESIGNER_SUPPORTED)
        string(APPEND qmldir "designersupported\n")
    endif()
    string(APPEND qmldir "typeinfo ${target}.qmltypes\n")
    foreach(dep IN LISTS arg_DEPENDENCIES)
        string(APPEND qmldir "depends ${dep}\n")
    endforeach()
    string(APPEND qmldir "prefer :/qt/qml/${module_path}/\n")
    foreach(doc IN LISTS arg_DOCUMENTS)
        get_filename_component(type ${doc} NAME_WE)
        string(APPEND qmldir "${type} 254.0 ${doc}\n")
    endforeach()
    foreach(doc IN LISTS arg_SINGLETONS)
        get_filename_component(type ${doc} NAME_WE)
        string(APPEND qmldir "singleton ${type} 254.0 ${doc}\n")
    endforeach()
    foreach(dep IN LISTS arg_CLOSING_DEPENDENCIES)
        string(APPEND qmldir "depends ${dep}\n")
    endforeach()
    set(qmldir_file ${QT_QML_OUTPUT_DIRECTORY}/${module_path}/qmldir)
    file(CONFIGURE OUTPUT ${qmldir_file} CONTENT "${qmldir}" @ONLY)
    qt_add_resources(${target} ${target}_qmldir
        PREFIX /qt/qml/${module_path}
        BASE ${QT_QML_OUTPUT_DIRECTORY}/${module_path}
        FILES ${qmldir_file})

    foreach(uri IN LISTS arg_DEPENDENCIES arg_CLOSING_DEPENDENCIES)
        get_property(dep GLOBAL PROPERTY SOLVANE_QML_MODULE_TARGET_${uri})
        if(dep)
            add_dependencies(${target} ${dep})
        endif()
    endforeach()

    set(dest ${SOLVANE_INSTALL_QMLDIR}/${module_path})
    install(TARGETS ${target} LIBRARY DESTINATION ${dest})
    install(FILES ${qmldir_file}
                  ${QT_QML_OUTPUT_DIRECTORY}/${module_path}/${target}.qmltypes
            DESTINATION ${dest})
endfunction()
