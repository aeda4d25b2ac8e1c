option(TARV_WARNINGS_AS_ERRORS "Fail the build on a warning in one of our own files" $ENV{TARV_WARNINGS_AS_ERRORS})
set(TARV_SANITIZERS "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>")

# Every product is rounded before it is added, so the sound doesn't depend on where a compiler would fuse the
# two. This covers JUCE too, whose mixer and parameter ranges are part of the signal path. It doesn't cover the
# C library's sine and exponential, and a Windows and a Linux render have differed by up to 3e-7.
if(CMAKE_CXX_COMPILER_ID STREQUAL "MSVC")
    if(MSVC_VERSION LESS 1930)
        message(FATAL_ERROR "Tarv needs Visual Studio 2022 or later: before it, /fp:precise may fuse multiply-adds")
    endif()

    add_compile_options(/fp:precise /utf-8)
elseif(MSVC)
    add_compile_options(/clang:-ffp-contract=off)
else()
    add_compile_options(-ffp-contract=off)
endif()

if(TARV_SANITIZERS)
    add_compile_options(-fsanitize=${TARV_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${TARV_SANITIZERS})
endif()

# Adds files of our own to a target. JUCE's modules are compiled into the same targets, so strictness
# has to go by file.
function(tarv_add_sources target)
    target_sources(${target} PRIVATE ${ARGN})
    target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} PRIVATE juce::juce_recommended_config_flags juce::juce_recommended_warning_flags)

    if(TARV_WARNINGS_AS_ERRORS)
        set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS "$<IF:$<BOOL:${MSVC}>,/WX,-Werror>")
    endif()
endfunction()
