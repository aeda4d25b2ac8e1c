# Brings in JUCE 8 from the first of: the folder named by TARV_JUCE_DIR (a cache or an environment
# variable), the copy that scripts/setup unpacks and patches on Debian, or a later release from upstream,
# which is patched here.

function(tarv_patch_juce juce_dir patch)
    find_package(Git REQUIRED)

    # JUCE's lines end in CR LF, and the patch's in LF.
    set(apply "${GIT_EXECUTABLE}" -C "${juce_dir}" apply --ignore-whitespace "${patch}")
    execute_process(COMMAND ${apply} --reverse --check RESULT_VARIABLE is_unpatched ERROR_QUIET)

    if(is_unpatched)
        execute_process(COMMAND ${apply} RESULT_VARIABLE failed)

        if(failed)
            message(FATAL_ERROR "Could not apply ${patch} to JUCE. Delete ${juce_dir} and try again.")
        endif()
    endif()
endfunction()

# Kept in the cache, as CMake may run again from a shell that doesn't have the variable.
if(NOT TARV_JUCE_DIR)
    file(TO_CMAKE_PATH "$ENV{TARV_JUCE_DIR}" juce_dir)
    set(TARV_JUCE_DIR "${juce_dir}" CACHE PATH "A copy of JUCE 8 to build against" FORCE)
endif()

if(TARV_JUCE_DIR)
    set(juce_dir "${TARV_JUCE_DIR}")
elseif(NOT WIN32 AND EXISTS "${PROJECT_SOURCE_DIR}/.deps/juce/CMakeLists.txt") # Debian's copy has no AAX kit.
    set(juce_dir "${PROJECT_SOURCE_DIR}/.deps/juce")
else()
    include(FetchContent)
    FetchContent_Declare(upstream_juce
        GIT_REPOSITORY https://github.com/juce-framework/JUCE.git
        GIT_TAG 8.0.12
        GIT_SHALLOW TRUE
        SOURCE_SUBDIR none) # Only fetch it: it is added below, like any other copy.
    FetchContent_MakeAvailable(upstream_juce)
    set(juce_dir "${upstream_juce_SOURCE_DIR}")

    # Windows compiles none of what the patch changes, and a folder given to FetchContent is the user's own.
    if(NOT WIN32 AND NOT FETCHCONTENT_SOURCE_DIR_UPSTREAM_JUCE)
        tarv_patch_juce("${juce_dir}" "${CMAKE_CURRENT_LIST_DIR}/juce-file-names.patch")
    endif()
endif()

set(juce_version_header "${juce_dir}/modules/juce_core/system/juce_StandardHeader.h")

if(NOT EXISTS "${juce_version_header}")
    message(FATAL_ERROR "Tarv needs JUCE 8, but there is no copy of JUCE in ${juce_dir}")
endif()

file(STRINGS "${juce_version_header}" juce_major_version REGEX "^#define JUCE_MAJOR_VERSION")
string(REGEX MATCH "[0-9]+" juce_major_version "${juce_major_version}")

if(NOT juce_major_version GREATER_EQUAL 8)
    message(FATAL_ERROR "Tarv needs JUCE 8, but ${juce_dir} holds JUCE ${juce_major_version}")
endif()

add_subdirectory("${juce_dir}" juce EXCLUDE_FROM_ALL)

# What every target that compiles JUCE's modules leaves out of them.
set(TARV_JUCE_DEFINITIONS
    JUCE_USE_CURL=0
    JUCE_USE_FLAC=0
    JUCE_USE_OGGVORBIS=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_WEB_BROWSER=0)
