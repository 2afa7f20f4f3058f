# Fails the build when a source includes a layer that it may not know.
function(forbid folder pattern)
    execute_process(COMMAND grep -rnE "^#include \"(${pattern})" ${folder} WORKING_DIRECTORY ${SRC}
                    OUTPUT_VARIABLE found ERROR_QUIET)
    if(found)
        message(SEND_ERROR "Includes point the wrong way:\n${found}")
    endif()
endfunction()

forbid(Platform "Corvane/|Game/|debugpanel/|LocalServer/|App/")
forbid(Corvane "Game/|debugpanel/|LocalServer/|App/")
forbid(Game "debugpanel/|LocalServer/|App/")
forbid(debugpanel "LocalServer/|App/")
forbid(LocalServer "Platform/[^B]|Corvane/[^U]|Game/|debugpanel/|App/")
