#pragma once

#include <string>
#include <string_view>

#include "Platform/Core/Task.h"
#include "Platform/Data/JsonValue.h"
#include "Platform/Services/StandIns/SheetPresenter.h"

namespace engine {

/// How a stand-in answers.
enum class Conduct {
    Normal,
    Fail,
    /// As if the player had backed out; a failure where nobody is asked.
    Cancel,
    /// Requests wait until the conduct is changed.
    Silent,
};

/// What the desktop stand-ins of the phone's services share.
class StandIn : public Object {
public:
    Conduct conduct = Conduct::Normal;

protected:
    /// The conduct to answer with: never in the frame of the request, and never `Silent`.
    Task<Conduct> Respond() const;

    static SheetPresenter& Sheets();

    /// What a phone would keep outside the game lies in a file of its own, so clearing the game's data spares it.
    static const JsonValue& Recall(std::string_view key);
    static std::string RecallText(std::string_view key);
    /// Saves at once. Null forgets the key.
    static void Remember(std::string_view key, JsonValue value);

    /// 32 hexadecimal digits that no seed repeats.
    static std::string NewUniqueId();
};

} // namespace engine
