# How a folder becomes a target. Every target takes all the sources below its folder.

# The Qt modules, and their most used headers compiled once for the whole tree.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(qcc_qt OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
set_target_properties(qcc_qt PROPERTIES AUTOMOC OFF)
target_link_libraries(qcc_qt PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network Qt6::Charts Qt6::Svg)
target_precompile_headers(qcc_qt PRIVATE
    <QApplication> <QDebug> <QDialog> <QDir> <QGridLayout> <QLabel> <QLineEdit> <QMouseEvent> <QPainter> <QPointer>
    <QPushButton> <QSettings> <QTimer> <QWidget> <algorithm> <array> <cmath> <functional> <memory> <optional>
    ${PROJECT_SOURCE_DIR}/cmake/OneWriter.h)

function(qcc_sources_below result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(qcc_use_qt target)
    target_link_libraries(${target} PUBLIC qcc_qt)
    target_precompile_headers(${target} REUSE_FROM qcc_qt)
endfunction()

# qcc_add_library(<name> <folder> [USES <name>...] [EXCLUDE <regex>])
#
# Only the folder itself and those of the libraries it uses are on its include path, so including a header
# from a layer further down the list does not compile.
function(qcc_add_library name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "EXCLUDE" "USES")
    cmake_path(ABSOLUTE_PATH folder)
    qcc_sources_below(sources ${folder})
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    list(TRANSFORM arg_USES PREPEND qcc_)

    add_library(qcc_${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_include_directories(qcc_${name} PUBLIC ${folder})
    target_link_libraries(qcc_${name} PUBLIC ${arg_USES})
    qcc_use_qt(qcc_${name})

    # AUTOMOC watches only the files it has already seen, and would miss a header that has just been added.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/qcc_${name}_autogen/timestamp)
endfunction()
