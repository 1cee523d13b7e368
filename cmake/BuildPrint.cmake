# cmake -DOUTPUT=file.cpp -DFUNCTION=name -DLIST=files.txt -P BuildPrint.cmake writes a source file whose function
# returns a print of the files that the list names, one a line. The source is written only when the print changes, so
# that objects compiled again the same rebuild nothing.
file(STRINGS ${LIST} files)
set(prints "")
foreach(file ${files})
    file(SHA256 ${file} print)
    string(APPEND prints "${print}\n")
endforeach()
string(SHA256 print "${prints}")
string(SUBSTRING ${print} 0 32 print)
set(text "#include <string_view>\n\nnamespace brumvex::bake {\n\nstd::string_view ${FUNCTION}()\n{\n    return \"${print}\";\n}\n\n} // namespace brumvex::bake\n")
if(EXISTS ${OUTPUT})
    file(READ ${OUTPUT} before)
endif()
if(NOT before STREQUAL text)
    file(WRITE ${OUTPUT} "${text}")
endif()
