#include "Platform/Services/Vibration.h"

#include "Platform/Services/EventLog.h"

namespace engine::Vibration {
namespace {
constexpr std::string_view Service = "vibration";
}

void Init() {
    EventLog::Record(Service, "init");
}

void Vibrate() {
    EventLog::Record(Service, "vibrate");
}

} // namespace engine::Vibration
