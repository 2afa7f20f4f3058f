#pragma once

#include <string>
#include <vector>

/// Makes every scene loadable by its name.
void RegisterGameScenes();

/// The scenes that only `--debug --scene NAME` opens.
std::vector<std::string> DeveloperSceneNames();
