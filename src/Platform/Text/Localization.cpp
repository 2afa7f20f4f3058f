/*
 * Serves format strings, formatters and the culture from one shared state, built on first use.
 * Find reads a table's JSON file at the first request and answers from memory afterwards, until
 * SetTableDirectory empties that memory.
 */
#include "Platform/Text/Localization.h"

#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "Platform/Base/Files.h"
#include "Platform/Base/Log.h"
#include "Platform/Text/Culture.h"

namespace engine::Localization {
namespace {

// The transparent comparison lets a lookup take a string_view without building a string.
template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;
using Table = ByName<std::string>;

struct State {
    std::filesystem::path directory = Files::Asset("strings");
    ByName<Table> tables;
    ByName<std::shared_ptr<const Formatter>> formatters;
    std::set<std::string> reported;
    const Culture* culture = &Culture::English();
};

State& TheState() {
    static State state;
    return state;
}

Table ReadTable(std::string_view name) {
    const auto file = TheState().directory / fmt::format("{}.json", name);
    // With exceptions turned off, malformed JSON comes back as a discarded value, which fails the
    // object test below.
    const auto json = nlohmann::json::parse(Files::Read(file).value_or(""), nullptr, false);
    Table table;
    if (!json.is_object()) {
        Log::Error("Cannot read the string table {}", file.string());
        return table;
    }
    // Entries that are not strings are left out, so Find gives null for them.
    for (const auto& [entry, format] : json.items()) {
        if (format.is_string()) {
            table.emplace(entry, format.get<std::string>());
        }
    }
    return table;
}

} // namespace

const std::string* Find(std::string_view table, std::string_view entry) {
    auto& tables = TheState().tables;
    auto loaded = tables.find(table);
    if (loaded == tables.end()) {
        // An unreadable table is stored too, as an empty one, so its file is not tried again at
        // each request.
        loaded = tables.emplace(table, ReadTable(table)).first;
    }
    const auto found = loaded->second.find(entry);
    return found == loaded->second.end() ? nullptr : &found->second;
}

void SetTableDirectory(std::filesystem::path directory) {
    TheState().directory = std::move(directory);
    // This destroys the strings that earlier results of Find point to, so no such pointer may be
    // kept across it.
    TheState().tables.clear();
}

void AddFormatter(std::shared_ptr<const Formatter> formatter) {
    for (const std::string& name : formatter->DefaultNames()) {
        // A name that is already taken passes to the new formatter.
        TheState().formatters[name] = formatter;
    }
}

const Formatter* FindFormatter(std::string_view name) {
    const auto& formatters = TheState().formatters;
    const auto found = formatters.find(name);
    return found == formatters.end() ? nullptr : found->second.get();
}

bool SelectLocale(std::string_view code) {
    if (code != Culture::English().code) {
        return false;
    }
    TheState().culture = &Culture::English();
    return true;
}

const Culture& SelectedCulture() {
    return *TheState().culture;
}

void ReportOnce(const std::string& fault) {
    if (TheState().reported.insert(fault).second) {
        Log::Error("{}", fault);
    }
}

} // namespace engine::Localization
