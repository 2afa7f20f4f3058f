#pragma once

#include <string_view>
#include <vector>

#include "Corvane/Util/Value.h"
#include "Game/Prelude.h"

namespace engine {
class Label;
}

/// Changes the variables and the entry of the `Label` on its node.
class Locale : public Component {
public:
    static constexpr std::string_view DefaultKey = Text::DefaultVariable;

    /// Converts the value to the kind that the label's variable has. One that the label lacks gets the value's kind.
    void Set(const Value& value, std::string_view key = DefaultKey);
    /// Sets "variable1", "variable2" and so on. A null leaves its variable as it is.
    void SetValues(const std::vector<Value>& values);

    /// Shows another entry of the same table.
    void SetReference(std::string_view tableKey);
    void SetReferenceWithTable(std::string_view table, std::string_view tableKey);

    Label& GetLabel() const;
};
