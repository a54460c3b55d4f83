# A tiny icon theme of our own drawing ("solvane-fixture"), generated at build time:
# tests point QIcon at it so they do not depend on the icon themes of the machine.
add_executable(vxl_make_fixture_icons ${CMAKE_CURRENT_LIST_DIR}/makefixtureicons.cpp)
target_link_libraries(vxl_make_fixture_icons PRIVATE Qt6::Gui)
set(VXL_FIXTURE_ICON_DIR ${CMAKE_BINARY_DIR}/share/icons CACHE INTERNAL "Fixture icon theme search path")
add_custom_command(OUTPUT ${VXL_FIXTURE_ICON_DIR}/solvane-fixture/index.theme
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:vxl_make_fixture_icons> ${VXL_FIXTURE_ICON_DIR}/solvane-fixture
    DEPENDS vxl_make_fixture_icons
    COMMENT "Drawing the fixture icon theme")
add_custom_target(vxl_fixture_icons DEPENDS ${VXL_FIXTURE_ICON_DIR}/solvane-fixture/index.theme)
