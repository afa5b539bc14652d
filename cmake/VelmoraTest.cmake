# The environment every test program runs in: headless unless told otherwise, sanitizers as built.
function(velmora_test_environment out platform)
    set(env "QT_QPA_PLATFORM=${platform}" "LC_ALL=C.UTF-8")
    if(VELMORA_SANITIZE)
        list(APPEND env "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0"
                        "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0"
                        "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
    endif()
    set(${out} "${env}" PARENT_SCOPE)
endfunction()

# velmora_add_test(NAME SOURCE [LIBRARIES...]): one QtTest program, run headless by ctest.
function(velmora_add_test name source)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARGN})
    target_compile_definitions(${name} PRIVATE VELMORA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    add_test(NAME ${name} COMMAND ${name})
    velmora_test_environment(env offscreen)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
endfunction()

# velmora_add_x11_run(NAME PROGRAM [TEST FUNCTIONS...]): runs test functions of a test program again
# on an X server of its own, for what only X11 has (the primary selection).
function(velmora_add_x11_run name program)
    add_test(NAME ${name} COMMAND xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" $<TARGET_FILE:${program}> ${ARGN})
    velmora_test_environment(env xcb)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
endfunction()
