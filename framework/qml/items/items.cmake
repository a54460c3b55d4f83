# The items of org.quarn.tessaro, added to the module target of framework/qml.
set(_tessaro_items_dir ${CMAKE_CURRENT_LIST_DIR})
target_sources(TessaroQml PRIVATE
    ${_tessaro_items_dir}/attachedtheme.h
    ${_tessaro_items_dir}/iconitem.h ${_tessaro_items_dir}/iconitem.cpp
    ${_tessaro_items_dir}/shadowedrectangle.h ${_tessaro_items_dir}/shadowedrectangle.cpp
    ${_tessaro_items_dir}/separatoritem.h ${_tessaro_items_dir}/separatoritem.cpp
    ${_tessaro_items_dir}/wheelhandler.h ${_tessaro_items_dir}/wheelhandler.cpp
    ${_tessaro_items_dir}/overlayzstacking.h ${_tessaro_items_dir}/overlayzstacking.cpp)
target_include_directories(TessaroQml PRIVATE ${_tessaro_items_dir})
# The wheel handler tells a flickable that it moves, as the flickable's own drags do.
target_link_libraries(TessaroQml PRIVATE Qt6::QuickPrivate)
# It moves the flickable through the flickable's timeline values; UBSan's vptr check on those
# calls needs the typeinfo of their base QQuickTimeLineObject, which Qt does not export, so a
# sanitized plug-in would not load. Every other check still covers the file.
if(SOLVANE_SANITIZE)
    set_source_files_properties(${_tessaro_items_dir}/wheelhandler.cpp PROPERTIES COMPILE_OPTIONS -fno-sanitize=vptr)
endif()
set_source_files_properties(items/Heading.qml PROPERTIES QT_RESOURCE_ALIAS Heading.qml)
qt_target_qml_sources(TessaroQml QML_FILES items/Heading.qml)
