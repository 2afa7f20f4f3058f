#include "App/Client/GameLog.h"

#include "Platform/Base/Files.h"
#include "Platform/Base/Log.h"

using namespace engine;

GameLog::GameLog(const ClientOptions& options) {
    Log::SetThreshold(options.verbose ? Log::Level::Info : Log::Level::Warning);
    if (Files::MakePrivateDirectory(options.dataDirectory)) {
        Log::OpenFile(options.dataDirectory / FileName);
    }
}

GameLog::~GameLog() {
    Log::CloseFile();
}
