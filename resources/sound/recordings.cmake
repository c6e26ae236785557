# The recordings are made at build time from the recipe beside this file and
# written into the program's folder. Each file is remade when the recipe changes
# or the file is missing.

set(QM_RECIPE ${CMAKE_CURRENT_LIST_DIR}/make_recordings.sh)
find_program(QM_BASH bash)
find_program(QM_SOX sox)
find_program(QM_FESTIVAL festival)
if(NOT QM_BASH OR NOT QM_SOX OR NOT QM_FESTIVAL)
  message(WARNING "sox or festival is missing, so the program will be silent; "
                  "scripts/setup.sh installs them.")
  return()
endif()

# The names come from the recipe itself, read again whenever it changes.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QM_RECIPE})
execute_process(COMMAND ${QM_BASH} ${QM_RECIPE} --list
                OUTPUT_VARIABLE qm_recording_names OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" qm_recording_names "${qm_recording_names}")

set(qm_recordings)
foreach(qm_rec_name IN LISTS qm_recording_names)
  set(qm_rec_out ${QM_PROGRAM_DIR}/${qm_rec_name}.wav)
  add_custom_command(OUTPUT ${qm_rec_out}
                     COMMAND ${QM_BASH} ${QM_RECIPE} ${QM_PROGRAM_DIR} ${qm_rec_name}
                     DEPENDS ${QM_RECIPE}
                     COMMENT "Recording ${qm_rec_name}"
                     VERBATIM)
  list(APPEND qm_recordings ${qm_rec_out})
endforeach()
add_custom_target(recordings ALL DEPENDS ${qm_recordings})

# The clock's words in the other languages, each into a folder of its own
# beside the English ones, made from the language's rules by one run of its
# voice. A language whose voice is missing is left out: the clock then speaks
# English.
set(QM_SPEECH_RECIPE ${CMAKE_CURRENT_LIST_DIR}/make_speech.sh)
file(GLOB qm_speech_rules CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/speech/*.rules)
foreach(qm_rules IN LISTS qm_speech_rules)
  get_filename_component(qm_lang ${qm_rules} NAME_WE)
  if(qm_lang STREQUAL "en")
    continue()
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${qm_rules} ${QM_SPEECH_RECIPE})
  execute_process(COMMAND ${QM_BASH} ${QM_SPEECH_RECIPE} ${qm_rules} --voice RESULT_VARIABLE qm_no_voice
                  OUTPUT_QUIET ERROR_QUIET)
  if(qm_no_voice)
    message(WARNING "No voice for the clock in '${qm_lang}', so it will speak English there; "
                    "scripts/setup.sh installs the voices.")
    continue()
  endif()
  execute_process(COMMAND ${QM_BASH} ${QM_SPEECH_RECIPE} ${qm_rules} --list
                  OUTPUT_VARIABLE qm_names OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" qm_names "${qm_names}")
  list(TRANSFORM qm_names REPLACE "(.+)" "${QM_PROGRAM_DIR}/${qm_lang}/\\1.wav")
  add_custom_command(OUTPUT ${qm_names}
                     COMMAND ${QM_BASH} ${QM_SPEECH_RECIPE} ${qm_rules} ${QM_PROGRAM_DIR}/${qm_lang}
                     DEPENDS ${QM_SPEECH_RECIPE} ${qm_rules}
                     COMMENT "Recording the clock's words in ${qm_lang}"
                     VERBATIM)
  add_custom_target(recordings_${qm_lang} DEPENDS ${qm_names})
  add_dependencies(recordings recordings_${qm_lang})
endforeach()
