# Writes a C++ source whose function returns the contents of a text file, so that the
# program carries the file without needing the source tree at run time.
# Arguments: INPUT (the text file), OUTPUT (the source to write), HEADER (the header
# declaring the function), FUNCTION (its name in namespace albor::dbbuild).
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "(..)" "0x\\1," bytes "${hex}")
get_filename_component(input_name "${INPUT}" NAME)
file(WRITE "${OUTPUT}"
"// Generated from ${input_name} at build time.
#include \"${HEADER}\"

namespace albor::dbbuild {
namespace {
const unsigned char kText[] = {${bytes}};
}  // namespace

QString ${FUNCTION}() {
    return QString::fromUtf8(reinterpret_cast<const char*>(kText), sizeof kText);
}

}  // namespace albor::dbbuild
")
