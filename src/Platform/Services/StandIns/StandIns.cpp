#include "Platform/Services/StandIns/StandIns.h"

#include "Platform/Core/Application.h"
#include "Platform/Core/MainLoop.h"

namespace engine {

StandIns& StandIns::Get() {
    [[clang::no_destroy]] static std::optional<StandIns> current;
    [[maybe_unused]] static const bool hooked = [] {
        MainLoop::On(MainLoop::Phase::Shutdown).Add(nullptr, [] { current.reset(); });
        return true;
    }();
    return current ? *current : current.emplace();
}

PreferenceFile& StandIns::Memory() {
    return _memory ? *_memory : _memory.emplace(Application::DataDirectory() / "services.json");
}

} // namespace engine
