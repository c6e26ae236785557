# The help files go into the program's folder beside the executable, with
# the CR LF line ends the help index reads (kept with plain line ends here,
# so they edit and diff like any text).

file(GLOB QM_HELP_FILES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.hyp)
set(qm_help_out)
foreach(qm_help_in IN LISTS QM_HELP_FILES)
  get_filename_component(qm_help_name ${qm_help_in} NAME)
  add_custom_command(OUTPUT ${QM_PROGRAM_DIR}/${qm_help_name}
                     COMMAND ${CMAKE_COMMAND} -DIN=${qm_help_in} -DOUT=${QM_PROGRAM_DIR}/${qm_help_name}
                             -P ${CMAKE_CURRENT_LIST_DIR}/crlf.cmake
                     DEPENDS ${qm_help_in} ${CMAKE_CURRENT_LIST_DIR}/crlf.cmake
                     COMMENT "Help file ${qm_help_name}"
                     VERBATIM)
  list(APPEND qm_help_out ${QM_PROGRAM_DIR}/${qm_help_name})
endforeach()
add_custom_target(helpfiles ALL DEPENDS ${qm_help_out})
