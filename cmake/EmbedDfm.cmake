# seistools_embed_dfm(TARGET file.dfm ...): embeds each form description into TARGET. For
# DataCut.dfm the build generates DataCut_dfm.h, declaring `forms::FormDescription DataCutDfm()`
# (the file's name relative to the project and its bytes), and regenerates it when the .dfm
# changes.

set(SEISTOOLS_EMBED_DFM_GENERATOR ${CMAKE_CURRENT_LIST_DIR}/EmbedDfmGenerate.cmake)

function(seistools_embed_dfm target)
  set(outdir ${CMAKE_CURRENT_BINARY_DIR}/dfm)
  foreach(dfm IN LISTS ARGN)
    get_filename_component(input ${dfm} ABSOLUTE)
    get_filename_component(stem ${dfm} NAME_WE)
    if(NOT stem MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
      message(FATAL_ERROR "seistools_embed_dfm: ${dfm}: the name must make a C++ identifier")
    endif()
    file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${input})
    if(shown MATCHES "^\\.\\./")
      set(shown ${input})
    endif()
    add_custom_command(
      OUTPUT ${outdir}/${stem}_dfm.h ${outdir}/${stem}_dfm.cpp
      COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DSTEM=${stem} -DSHOWN=${shown}
              -DOUTDIR=${outdir} -P ${SEISTOOLS_EMBED_DFM_GENERATOR}
      DEPENDS ${input} ${SEISTOOLS_EMBED_DFM_GENERATOR}
      COMMENT "Embedding ${shown}"
      VERBATIM)
    target_sources(${target} PRIVATE ${outdir}/${stem}_dfm.h ${outdir}/${stem}_dfm.cpp)
  endforeach()
  target_include_directories(${target} PUBLIC ${outdir})
  target_link_libraries(${target} PUBLIC seistools_forms)
endfunction()
