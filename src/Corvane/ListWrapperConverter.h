#pragma once

#include <vector>

#include "Corvane/Prelude.h"
#include "Platform/Data/JsonMapper.h"

namespace KW {

/// Reads a bare JSON array into the `List` of a record. When that member is static, reading replaces the live list.
template <class TWrapper, class TItem = typename decltype(TWrapper::List)::value_type>
struct ListWrapperConverter {
    static_assert(std::is_same_v<decltype(TWrapper::List), std::vector<TItem>>,
                  "The wrapper class must have a public property of type List<TItem>.");

    static TWrapper Create() { return TWrapper(); }

    /// Null reads as an empty list. Throws JsonError, and then changes nothing.
    static TWrapper ReadJson(const JsonValue& json) {
        TWrapper wrapper = Create();
        wrapper.List = FromJson<std::vector<TItem>>(json);
        return wrapper;
    }
};

} // namespace KW
