# SPDX-License-Identifier: MIT
# Reads every HuevaneError and Message that model/ builds and fails on one
# whose text is not a marked pattern: the window could not translate it, and
# lupdate would not list it for the translators. What may stand first in the
# parentheses:
#   HUEVANE_MESSAGE(...)                 a marked pattern
#   a name (pattern, why, Kind::kRefusal) a pattern or message made elsewhere
#   std::string(std::strerror(...))      the system's reason, in its own words
#   std::string()                        no message at all (the capture ends at ")")
# Anything else (a literal, a concatenation, a std::string made on the spot)
# is a fault. Comments are skipped; huevane_error.h and message.h, which
# define the two, are not read.
# Run: cmake -DROOT=<source folder> -P marked_messages_check.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
    message(FATAL_ERROR "marked_messages_check: give the source folder as -DROOT=...")
endif()

set(allowed
    "^HUEVANE_MESSAGE\\("
    "^[A-Za-z_][A-Za-z0-9_:]*( *[,)]|$)"
    "^std::string\\(std::strerror\\("
    "^std::string\\($")

file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/model/*.h ${ROOT}/model/*.cpp)
list(REMOVE_ITEM sources model/huevane_error.h model/message.h)
set(faults "")
set(checked 0)
foreach(source IN LISTS sources)
    file(READ ${ROOT}/${source} text)
    # Whole-line comments, and comments after code (" // ").
    string(REGEX REPLACE "(^|\n)[ \t]*//[^\n]*" "\\1" text "${text}")
    string(REGEX REPLACE " // [^\n]*" "" text "${text}")
    string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
    # A construction: the type's name, not part of a longer one, then "(".
    string(REGEX MATCHALL "(^|[^A-Za-z0-9_:])(HuevaneError|Message) ?\\( ?[^)]?[^)]?[^)]?[^)]?[^)]?[^)]?[^)]?[^)]?[^)]?[^)]?[^)]?[^)]?[^)]?[^)]?[^)]?[^)]?[^)]?[^)]?[^)]?[^)]?[^)]?[^)]?[^)]?[^)]?[^)]?[^)]?[^)]?[^)]?[^)]?[^)]?[^)]?[^)]?[^)]?[^)]?[^)]?[^)]?[^)]?[^)]?[^)]?[^)]?"
           uses "${text}")
    foreach(use IN LISTS uses)
        string(REGEX REPLACE "^[^A-Za-z]*(HuevaneError|Message) ?\\( ?" "" argument "${use}")
        string(REGEX MATCH "^[A-Za-z]+" type "${use}")
        if(NOT type)
            string(REGEX MATCH "(HuevaneError|Message)" type "${use}")
        endif()
        math(EXPR checked "${checked} + 1")
        set(marked FALSE)
        foreach(form IN LISTS allowed)
            if(argument MATCHES "${form}")
                set(marked TRUE)
            endif()
        endforeach()
        if(NOT marked)
            list(APPEND faults "${source}: ${type}(${argument}...")
        endif()
    endforeach()
endforeach()

if(checked EQUAL 0)
    message(FATAL_ERROR "marked_messages_check: no HuevaneError or Message found under ${ROOT}/model")
endif()
if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "marked_messages_check: messages built from no marked pattern:\n  ${text}")
endif()
message(STATUS "marked_messages_check: ${checked} messages, each from a marked pattern")
