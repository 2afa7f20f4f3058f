#pragma once

#include "Platform/Core/Application.h"
#include "support/TempDirectory.h"

/// Gives the application a fresh data directory.
class DataDirectory : public TempDirectory {
public:
    DataDirectory() { engine::Application::SetDataDirectory(Path()); }
};
