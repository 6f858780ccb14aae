include(GoogleTest)

# tavrilo_test(NAME dir LIBS libs... [LABELS labels...])
# Builds one GoogleTest executable from every .cpp in tests/<dir> and registers
# each of its test cases as its own CTest entry, named "<dir>/Suite.Case", so
# CTest lists and times every case and a failure names it. Widget tests get the
# offscreen Qt platform; the environment of the caller (the PostgreSQL server
# the database tests read, the sanitizers' options) passes through.
#
# The cases are listed when CTest starts (PRE_TEST), not at build time: a build
# never runs a test program, which keeps cross and sanitizer builds simple, and
# a sanitizer's options reach the listing run too.
#
# DISABLED_ cases (the screenshots) are left out here: only the entries
# labelled "screenshots" run them (tests/CMakeLists.txt).
function(tavrilo_test name dir)
    cmake_parse_arguments(T "" "" "LIBS;LABELS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${T_LIBS} tavrilo_test_support GTest::gtest GTest::gtest_main)
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_compile_definitions(${name} PRIVATE
        TAVRILO_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
        TAVRILO_DEMO_DATA="${PROJECT_SOURCE_DIR}/data"
        TAVRILO_BUILD_DIR="${CMAKE_BINARY_DIR}")
    gtest_discover_tests(${name}
        TEST_PREFIX "${dir}/"
        TEST_FILTER "-*DISABLED_*"
        NO_PRETTY_VALUES TRUE
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 120
        PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
            LABELS "${T_LABELS}")
endfunction()
