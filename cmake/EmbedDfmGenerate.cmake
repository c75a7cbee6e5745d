# Script mode: cmake -DINPUT=... -DSTEM=... -DSHOWN=... -DOUTDIR=... -P EmbedDfmGenerate.cmake
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REPEAT "0x..," 16 row) # CMake's expressions have no {n}
string(REGEX REPLACE "(${row})" "\\1\n    " bytes "${bytes}")
string(REPLACE "\\" "\\\\" shown "${SHOWN}")
string(REPLACE "\"" "\\\"" shown "${shown}")

file(MAKE_DIRECTORY ${OUTDIR})
file(WRITE ${OUTDIR}/${STEM}_dfm.h.new
"// Generated from ${SHOWN} by cmake/EmbedDfmGenerate.cmake; do not edit.
#pragma once

#include \"forms/FormDescription.h\"

forms::FormDescription ${STEM}Dfm();
")
file(WRITE ${OUTDIR}/${STEM}_dfm.cpp.new
"// Generated from ${SHOWN} by cmake/EmbedDfmGenerate.cmake; do not edit.
#include \"${STEM}_dfm.h\"

namespace {
const unsigned char kText[] = {
    ${bytes}0x00};
}

forms::FormDescription ${STEM}Dfm() {
    return {\"${shown}\", {reinterpret_cast<const char*>(kText), ${size}}};
}
")
foreach(ext h cpp)
  file(COPY_FILE ${OUTDIR}/${STEM}_dfm.${ext}.new ${OUTDIR}/${STEM}_dfm.${ext} ONLY_IF_DIFFERENT)
  file(REMOVE ${OUTDIR}/${STEM}_dfm.${ext}.new)
endforeach()
