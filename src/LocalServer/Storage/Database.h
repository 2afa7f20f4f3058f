#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Platform/Base/Files.h"

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// The server's SQLite file. Values reach a statement only as bound parameters.
/// Every failure is a `std::runtime_error`.
class Database {
public:
    using Parameter = std::variant<std::int64_t, std::string_view>;
    using Parameters = std::vector<Parameter>;

    /// A result row, valid while it is being visited.
    class Row {
    public:
        explicit Row(sqlite3_stmt* statement) : _statement(statement) {}
        std::int64_t Number(int column) const;
        int Int(int column) const { return static_cast<int>(Number(column)); }
        std::string Text(int column) const;

    private:
        sqlite3_stmt* _statement;
    };

    /// Makes a missing file. One that is not this server's database is refused and left as it is, and so is one that
    /// another running server holds.
    explicit Database(const std::filesystem::path& file);

    void Run(std::string_view sql, const Parameters& parameters = {});
    /// `visit` must not run the same statement.
    void ForEach(std::string_view sql, const Parameters& parameters, const std::function<void(const Row&)>& visit);
    /// The first column of the result, which has one row at most.
    std::optional<std::int64_t> Number(std::string_view sql, const Parameters& parameters = {});
    /// The first column of every row.
    std::vector<int> Ids(std::string_view sql, const Parameters& parameters = {});

    /// Keeps all of the change or, when it throws, none. May be nested.
    void Transaction(const std::function<void()>& change);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    void CheckAndPrepare();
    void RunScript(const char* sql);
    sqlite3_stmt* Prepare(std::string_view sql);
    void Check(int status) const;

    std::filesystem::path _file;
    engine::Files::Lock _lock;
    std::unique_ptr<sqlite3, Closer> _connection;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>, std::less<>> _statements;
};

} // namespace server
