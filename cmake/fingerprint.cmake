# Writes the hash of FILE to OUT, leaving OUT untouched when the hash is what it already holds, so that the build
# runs what depends on OUT only when FILE's bytes changed: cmake -DFILE=... -DOUT=... -P fingerprint.cmake
file(SHA256 "${FILE}" hash)
set(old "")
if(EXISTS "${OUT}")
    file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL hash)
    file(WRITE "${OUT}" "${hash}")
endif()
