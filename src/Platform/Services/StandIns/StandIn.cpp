#include "Platform/Services/StandIns/StandIn.h"

#include <random>

#include <fmt/format.h>

#include "Platform/Services/StandIns/StandIns.h"

namespace engine {

Task<Conduct> StandIn::Respond() const {
    co_await NextFrame();
    co_await WaitUntil([this] { return conduct != Conduct::Silent; });
    co_return conduct;
}

SheetPresenter& StandIn::Sheets() {
    return *StandIns::Get().sheets;
}

const JsonValue& StandIn::Recall(std::string_view key) {
    return StandIns::Get().Memory().Get(key);
}

std::string StandIn::RecallText(std::string_view key) {
    const auto* text = Recall(key).If<std::string>();
    return text ? *text : std::string();
}

void StandIn::Remember(std::string_view key, JsonValue value) {
    PreferenceFile& memory = StandIns::Get().Memory();
    if (value.IsNull()) {
        memory.Delete(key);
    } else {
        memory.Set(key, std::move(value));
    }
    memory.Save();
}

std::string StandIn::NewUniqueId() {
    std::random_device source;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

} // namespace engine
