# Removes the level documents of maps that no longer exist, so that a renamed or deleted map does
# not linger in the generated world. Called with FOLDER and KEEP (the documents' names, joined
# by commas).
cmake_policy(SET CMP0057 NEW)
string(REPLACE "," ";" KEEP "${KEEP}")
file(GLOB documents "${FOLDER}/*.json" "${FOLDER}/*.hint")
foreach(document ${documents})
  get_filename_component(name ${document} NAME)
  if(NOT name IN_LIST KEEP)
    file(REMOVE ${document})
  endif()
endforeach()
