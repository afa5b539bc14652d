# Checks which folder includes which, by the table of ARCHITECTURE.md, that no code includes a window
# of another folder but the picture store, and that no file of the window-free library includes a
# window header. Run as a test:
#   cmake -DSOURCE_DIR=<tree> -DLOGIC_SOURCES=<files> -DQT_CORE_HEADERS=<folder> -P CheckIncludes.cmake
# LOGIC_SOURCES lists the files of velmora_logic (absolute, or relative to SOURCE_DIR); QT_CORE_HEADERS
# is the folder of Qt Core's headers, the only Qt headers a logic file may include. Every broken
# rule is printed, and the script then fails.

cmake_minimum_required(VERSION 3.25)

set(code_folders platform app controls exercises options help relax)
# What each folder's code may include besides its own folder.
set(allowed_platform "")
set(allowed_app platform)
set(allowed_controls platform)
set(allowed_exercises app controls platform)
set(allowed_options app controls platform)
set(allowed_help app controls platform)
set(allowed_relax app controls platform)
# No code includes a window (a frm... header) of another folder: the windows reach each other
# through windows::. Other folders may include one window, the picture store: it is loaded but never
# shown, the loading screen loads it, and the main window draws its faces from it.
set(shared_windows app/frmRes.h)
# The executable's main() registers every window with the others, so it alone includes them all.
set(wiring_file app/main.cpp)

foreach(required SOURCE_DIR QT_CORE_HEADERS)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "CheckIncludes: ${required} is not set")
    endif()
endforeach()

set(logic_files)
foreach(file IN LISTS LOGIC_SOURCES)
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${SOURCE_DIR} NORMALIZE)
    cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${SOURCE_DIR})
    list(APPEND logic_files ${file})
endforeach()

set(broken 0)
macro(report text)
    message("${file}: ${text}")
    math(EXPR broken "${broken} + 1")
endmacro()

foreach(folder IN LISTS code_folders)
    file(GLOB files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
    foreach(file IN LISTS files)
        list(FIND logic_files ${file} logic_index)
        file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include")
        foreach(line IN LISTS lines)
            if(line MATCHES "#[ \t]*include[ \t]*\"([^\"/]+)/([^\"]+)\"")
                set(target_folder ${CMAKE_MATCH_1})
                set(header ${CMAKE_MATCH_1}/${CMAKE_MATCH_2})
                cmake_path(GET header FILENAME header_name)
                if(NOT target_folder STREQUAL folder AND NOT file STREQUAL wiring_file)
                    if(NOT target_folder IN_LIST allowed_${folder})
                        report("includes ${header}, but ${folder}/ may include only ${folder}/ ${allowed_${folder}}")
                    endif()
                    if(header_name MATCHES "^frm.*\\.h$" AND NOT header IN_LIST shared_windows)
                        report("includes the window ${header} of another folder; windows reach each other through windows::")
                    endif()
                endif()
                if(logic_index GREATER -1 AND NOT header IN_LIST logic_files)
                    report("is window-free code but includes ${header}, which is not")
                endif()
            elseif(logic_index GREATER -1 AND line MATCHES "#[ \t]*include[ \t]*<(Q[^>]*)>")
                set(header ${CMAKE_MATCH_1})
                if(header MATCHES "^(Qt[A-Za-z]+)/(.+)$")
                    if(NOT CMAKE_MATCH_1 STREQUAL "QtCore")
                        report("is window-free code but includes <${header}>, which is not Qt Core")
                    endif()
                elseif(NOT EXISTS ${QT_CORE_HEADERS}/${header})
                    report("is window-free code but includes <${header}>, which is not Qt Core")
                endif()
            endif()
        endforeach()
    endforeach()
endforeach()

if(broken GREATER 0)
    message(FATAL_ERROR "${broken} include rule(s) broken")
endif()
