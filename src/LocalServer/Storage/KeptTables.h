#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace server {

class Database;

/// The running tables, each as one record of text, so that a restart of the server returns to the same hands.
class KeptTables {
public:
    struct Kept {
        int tableId = 0;
        std::string record;
    };

    /// Adds the tables' own part to the database when it lacks it.
    explicit KeptTables(Database& database);

    /// Runs the change and then keeps the table's record, or forgets the table when there is none, in one
    /// transaction: a kill leaves the chips that a move paid out and the table after that move, or neither.
    void Change(int tableId, const std::function<void()>& change,
                const std::function<std::optional<std::string>()>& record);
    std::vector<Kept> All() const;

private:
    Database& _database;
};

} // namespace server
