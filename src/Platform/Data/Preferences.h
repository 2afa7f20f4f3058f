#pragma once

#include <string>
#include <string_view>

/// Small values that outlive the process, kept in one file of the data directory. Changes reach the file with `Save`.
/// A key holds a text or a number; read as the other kind, it gives the fallback.
namespace engine::Preferences {

bool HasKey(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// A kill during the save leaves the old or the new file, whole. False, and logged, when it cannot be written.
bool Save();

/// Forgets what is in memory, as a restart would.
void Reload();

} // namespace engine::Preferences
