# tavrilo_test(NAME dir LIBS libs... [LABELS labels...])
# Builds one GoogleTest executable from every .cpp in tests/<dir> and registers it
# with CTest. Widget tests get the offscreen Qt platform.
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
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        LABELS "${T_LABELS}")
endfunction()
