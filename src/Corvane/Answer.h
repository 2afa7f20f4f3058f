#pragma once

namespace KW {

/// The record that a request gave, and whether it is only the default because no answer arrived.
/// A caller that does not care takes it as a plain T.
template <class T>
struct Answer : T {
    bool RequestFailed = false;
};

} // namespace KW
