#pragma once

#include <algorithm>
#include <vector>

#include "Game/Prelude.h"

/// The rows of a list, made from a template and reused. A reused row still shows what it showed before.
template <class Row>
class RowPool {
public:
    Template<Row> prefab;
    Ref<Node> parent;

    /// An active row at the end of the list.
    Row& Take() {
        if (_spare.empty()) {
            _spare.emplace_back(Instantiate(prefab, *parent));
        }
        Row& row = *_spare.back();
        _spare.pop_back();
        _shown.emplace_back(row);
        row.GetNode().SetAsLastSibling();
        row.GetNode().SetActive(true);
        return row;
    }

    /// Whether `Take` has a row to reuse.
    bool HasSpare() const { return !_spare.empty(); }
    /// Takes in a row made elsewhere from the same template, to be taken next.
    void AddSpare(Row& row) {
        row.GetNode().SetActive(false);
        _spare.emplace_back(row);
    }

    void Release(Row& row) {
        if (std::erase(_shown, &row) > 0) {
            _spare.emplace_back(row);
            row.GetNode().SetActive(false);
        }
    }
    void ReleaseAll() {
        while (!_shown.empty()) {
            Release(*_shown.back());
        }
    }

    /// In the order in which they were taken.
    const std::vector<Ref<Row>>& Shown() const { return _shown; }

private:
    std::vector<Ref<Row>> _shown;
    std::vector<Ref<Row>> _spare;
};
