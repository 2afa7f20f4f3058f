# Fails the build when a source includes a layer that it may not know.
# forbid(<folder or file> <pattern> [ALLOW <pattern>]): no include there may start with `pattern` unless it starts with
# the allowed one.
function(forbid folder pattern)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "ALLOW" "")
    set(commands COMMAND grep -rnHE "^#include \"(${pattern})" ${folder})
    if(arg_ALLOW)
        list(APPEND commands COMMAND grep -vE "^[^:]+:[0-9]+:#include \"(${arg_ALLOW})")
    endif()
    execute_process(${commands} WORKING_DIRECTORY ${SRC} OUTPUT_VARIABLE found ERROR_QUIET)
    if(found)
        message(SEND_ERROR "Includes point the wrong way:\n${found}")
    endif()
endfunction()

# The loose values, the wire codec and the cipher: all that the server shares with the client.
set(shared "Platform/Base/|Corvane/Util/(Codec|Crypto|Dynamic)\\.h")

forbid(Platform/Base "Platform/|Corvane/|Game/|debugpanel/|LocalServer/|App/" ALLOW "Platform/Base/")
forbid(Platform "Corvane/|Game/|debugpanel/|LocalServer/|App/")
forbid(Corvane/Util "Platform/|Corvane/|Game/|debugpanel/|LocalServer/|App/" ALLOW "Platform/Base/|Corvane/Util/")
forbid(Corvane "Game/|debugpanel/|LocalServer/|App/")
forbid(Game/Scripts/Table/CardController/Rules "Platform/|Corvane/|Game/|debugpanel/|LocalServer/|App/"
       ALLOW "Platform/Base/|Game/Scripts/Table/CardController/Rules/")
forbid(Game "debugpanel/|LocalServer/|App/")
forbid(debugpanel "LocalServer/|App/")
forbid(LocalServer "Platform/|Corvane/|Game/|debugpanel/|App/" ALLOW "${shared}")
forbid(App/ServerMain.cpp "Platform/|Corvane/|Game/|debugpanel/|App/" ALLOW "${shared}")
forbid(App/Client "App/Driver/")
