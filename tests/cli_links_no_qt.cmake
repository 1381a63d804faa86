# SPDX-License-Identifier: MIT
# huevane-cli is the model and standard C++ alone: it fails when the program,
# or a library it loads, needs any Qt library. Run with -DPROGRAM=path.
execute_process(COMMAND ldd ${PROGRAM} OUTPUT_VARIABLE libraries ERROR_VARIABLE errors
                RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT libraries MATCHES "libc\\.so")
    message(FATAL_ERROR "ldd could not list what ${PROGRAM} loads:\n${errors}${libraries}")
endif()
if(libraries MATCHES "libQt")
    message(FATAL_ERROR "huevane-cli loads Qt:\n${libraries}")
endif()
