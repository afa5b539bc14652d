# The include check catches each kind of broken rule and passes what the folder table allows: each
# case lays out a one-file tree, runs the check on it, and compares its verdict.
#   cmake -DCHECK=<CheckIncludes.cmake> -DWORK_DIR=<scratch folder> -DQT_CORE_HEADERS=<folder> -P ...

cmake_minimum_required(VERSION 3.25)

# name | file | window-free | its include lines, separated by "," | verdict
set(cases
    "window-free code includes a widget|platform/Lone.cpp|yes|<QWidget>|broken"
    "window-free code names the widget module|exercises/Lone.cpp|yes|<QtWidgets/QLabel>|broken"
    "window-free code includes a window's header|app/Lone.cpp|yes|\"app/Window.h\"|broken"
    "window-free code includes Qt Core|platform/Lone.cpp|yes|<QString>,<QtCore/QList>,<vector>|kept"
    "a window includes widgets|platform/Lone.cpp|no|<QWidget>|kept"
    "platform includes app|platform/Lone.cpp|no|\"app/modMain.h\"|broken"
    "a control includes a window|controls/Lone.cpp|no|\"exercises/frmMain.h\"|broken"
    "a window includes another window|relax/Lone.cpp|no|\"exercises/frmMain.h\"|broken"
    "app includes a window|app/Lone.cpp|no|\"options/frmOptions.h\"|broken"
    "a window includes app, controls and platform|help/Lone.cpp|no|\"app/Windows.h\",\"controls/ZelkButton.h\",\"platform/Form.h\"|kept"
    "a window includes the loading screen of app|options/Lone.cpp|no|\"app/frmSplash.h\"|broken"
    "the main window includes the picture store|exercises/Lone.cpp|no|\"app/frmRes.h\"|kept"
    "app includes its own windows|app/Lone.cpp|no|\"app/frmSplash.h\",\"app/frmRes.h\"|kept"
    "the program's main includes every window|app/main.cpp|no|\"exercises/frmMain.h\",\"relax/frmRelax.h\"|kept"
)

set(failures 0)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 name)
    list(GET fields 1 file)
    list(GET fields 2 window_free)
    list(GET fields 3 includes)
    list(GET fields 4 expected)

    set(tree ${WORK_DIR}/tree)
    file(REMOVE_RECURSE ${tree})
    string(REPLACE "," ";" includes "${includes}")
    set(text "")
    foreach(include IN LISTS includes)
        string(APPEND text "#include ${include}\n")
    endforeach()
    file(WRITE ${tree}/${file} "${text}")
    set(logic "")
    if(window_free STREQUAL "yes")
        set(logic ${file})
    endif()

    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -DLOGIC_SOURCES=${logic}
                            -DQT_CORE_HEADERS=${QT_CORE_HEADERS} -P ${CHECK}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(result EQUAL 0)
        set(verdict kept)
    elseif(output MATCHES "include rule\\(s\\) broken")
        set(verdict broken)
    else()
        set(verdict "failed to run: ${output}")
    endif()
    if(NOT verdict STREQUAL expected)
        message("${name}: expected ${expected}, got ${verdict}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()

if(failures GREATER 0)
    message(FATAL_ERROR "${failures} case(s) of the include check went wrong")
endif()
