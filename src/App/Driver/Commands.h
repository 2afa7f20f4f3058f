#pragma once

#include <string>
#include <string_view>

class Driver;

/// Carries out one line of the driver's protocol (docs/driver.md) and returns the line that answers it.
std::string RunCommand(Driver& driver, std::string_view line);
