# The help pages of the input tabs and the two PDF manuals: the pages are
# copied into <program>/help, the manuals are laid out from their texts by
# the tool manual-pdf (tools/manual_pdf) without a display.
set(_vks_manual_dir ${CMAKE_SOURCE_DIR}/vorenta/manuals)
set(_vks_manual_outputs)
# Each run gets a runtime folder of its own, which the toolkit makes itself
# (private) on first use: without one it warns on every start of the tool.
set(_vks_manual_runtime ${CMAKE_BINARY_DIR}/manual-runtime)
file(MAKE_DIRECTORY ${_vks_manual_runtime})
foreach(_manual 操作説明 商品概説)
  set(_out ${PROGRAM_DIR}/${_manual}.pdf)
  add_custom_command(OUTPUT ${_out}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${_vks_manual_runtime}/${_manual}
            $<TARGET_FILE:manual-pdf> ${_vks_manual_dir}/${_manual}.html ${_out}
    DEPENDS manual-pdf ${_vks_manual_dir}/${_manual}.html
    COMMENT "Laying out the manual ${_manual}.pdf")
  list(APPEND _vks_manual_outputs ${_out})
endforeach()

file(GLOB _vks_help_pages CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/vorenta/help/*.htm ${CMAKE_SOURCE_DIR}/vorenta/help/*.css)
set(_vks_help_stamp ${CMAKE_BINARY_DIR}/help_pages.stamp)
add_custom_command(OUTPUT ${_vks_help_stamp}
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/vorenta/help -DDST=${PROGRAM_DIR}/help
          -P ${CMAKE_SOURCE_DIR}/cmake/copy_shipped.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${_vks_help_stamp}
  DEPENDS ${_vks_help_pages} ${CMAKE_SOURCE_DIR}/cmake/copy_shipped.cmake
  COMMENT "Copying the help pages into the program folder")

add_custom_target(program_help_manuals DEPENDS ${_vks_manual_outputs} ${_vks_help_stamp})
add_dependencies(program_folder program_help_manuals)
