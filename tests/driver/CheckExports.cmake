# Compares the dynamic symbols that LIBRARY defines with the driver's entry points.
set(expected
    cvr7320_close cvr7320_cmd cvr7320_cmdInt cvr7320_cmdInt16_Q cvr7320_cmdReal cvr7320_cmdReal64_Q
    cvr7320_cmdString_Q cvr7320_dcl cvr7320_errorQueryDetect cvr7320_error_query cvr7320_init cvr7320_opc_Q
    cvr7320_readStatusByte_Q cvr7320_reset cvr7320_self_test cvr7320_statEvenClr cvr7320_timeOut cvr7320_trg)
execute_process(COMMAND nm -D --defined-only --format=posix ${LIBRARY}
    OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(exported)
foreach(line IN LISTS lines)
    if(line MATCHES "^([^ ]+) ")
        list(APPEND exported ${CMAKE_MATCH_1})
    endif()
endforeach()
list(SORT exported)
list(SORT expected)
if(NOT exported STREQUAL expected)
    message(FATAL_ERROR "exported: ${exported}\nexpected: ${expected}")
endif()
