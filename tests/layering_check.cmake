# SPDX-License-Identifier: MIT
# Reads every #include "..." of model/, editor/, app/ and cli/ and fails on
# one that reaches up or sideways:
#   model   includes only model/
#   editor  includes model/ and editor/
#   app     includes model/, editor/ and app/
#   cli     includes model/ and cli/
# A name with no folder must be the file's own moc output ("x.moc").
# Run: cmake -DROOT=<source folder> -P layering_check.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
    message(FATAL_ERROR "layering_check: give the source folder as -DROOT=...")
endif()

set(allowed_model model)
set(allowed_editor model editor)
set(allowed_app model editor app)
set(allowed_cli model cli)

set(faults "")
set(checked 0)
foreach(layer model editor app cli)
    file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/${layer}/*.h ${ROOT}/${layer}/*.cpp
         ${ROOT}/${layer}/*.in)
    foreach(source IN LISTS sources)
        file(STRINGS ${ROOT}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" name "${line}")
            math(EXPR checked "${checked} + 1")
            string(FIND "${name}" "/" slash)
            if(slash EQUAL -1)
                if(NOT name MATCHES "\\.moc$")
                    list(APPEND faults "${source}: \"${name}\" names no layer folder")
                endif()
                continue()
            endif()
            if(name MATCHES "(^|/)\\.\\.?/")
                list(APPEND faults "${source}: \"${name}\" climbs with ./ or ../")
                continue()
            endif()
            if(name IN_LIST allowed_headers_${layer})
                continue()
            endif()
            string(SUBSTRING "${name}" 0 ${slash} top)
            if(NOT top IN_LIST allowed_${layer})
                list(APPEND faults "${source}: \"${name}\" reaches ${top}/, which ${layer}/ may not include")
            endif()
        endforeach()
    endforeach()
endforeach()

if(checked EQUAL 0)
    message(FATAL_ERROR "layering_check: no include found under ${ROOT}")
endif()
if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "layering_check: includes that cross the layers:\n  ${text}")
endif()
message(STATUS "layering_check: ${checked} includes, none crosses the layers")
