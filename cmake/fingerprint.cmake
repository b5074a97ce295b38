# Writes the hash of FILE's program to OUT, leaving OUT untouched when the hash is what it already holds, so that the
# build runs what depends on OUT only when the program changed:
#   cmake -DFILE=... -DOUT=... [-DOBJCOPY=...] -P fingerprint.cmake
# With OBJCOPY the hash leaves out the debug sections and the build id, which change with every moved source line
# (a comment) while the code stays the same; without it the whole file is hashed.
set(hashed "${FILE}")
if(OBJCOPY)
    set(hashed "${OUT}.program")
    execute_process(
        COMMAND "${OBJCOPY}" --strip-debug --remove-section=.note.gnu.build-id "${FILE}" "${hashed}"
        RESULT_VARIABLE stripped)
    if(NOT stripped EQUAL 0)
        set(hashed "${FILE}")
    endif()
endif()
file(SHA256 "${hashed}" hash)
if(NOT hashed STREQUAL FILE)
    file(REMOVE "${hashed}")
endif()
set(old "")
if(EXISTS "${OUT}")
    file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL hash)
    file(WRITE "${OUT}" "${hash}")
endif()
