/*
 * Draws an ImGui window over the game and decides which SDL events the game may still see. `State`
 * hooks two callbacks in: `Filter` gets the window's events and feeds ImGui, and `Draw` runs as
 * the renderer's overlay and builds the window anew each time. Both depend on `shown`, and the
 * pointer state gathered by the first is handed to ImGui by the second. Buttons do not act while
 * drawing; they post their work to the main loop. What is typed into the method fields lives in
 * `forms`, because ImGui itself keeps no values between frames.
 */
#include "debugpanel/DebugPanel.h"

#include <array>
#include <cfloat>
#include <filesystem>
#include <map>

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include "Game/Scripts/Lobby/LobbyManager.h"
#include "Game/Scripts/Lobby/Requests/RequestManager.h"
#include "Game/Scripts/Table/Debug/DebugServer.h"
#include "Platform/Core/MainLoop.h"
#include "Platform/Core/Scenes.h"
#include "Platform/Graphics/Renderer.h"
#include "Platform/Window/Window.h"
#include "debugpanel/BrinSr.h"
#include "debugpanel/DebugPanelOptions.h"

namespace {

// Needs a context of at least OpenGL 3.3, the version that this shader language belongs to.
constexpr const char* GlslVersion = "#version 330 core";
constexpr const char* FontFile = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
constexpr float FontSize = 17;
const ImVec2 PanelPlace{16, 16};
const ImVec2 PanelSize{460, 640};
const ImVec4 ErrorColour{1.0f, 0.45f, 0.4f, 1};

bool IsPointerEvent(Uint32 type) {
    return type == SDL_MOUSEMOTION || type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP ||
           type == SDL_MOUSEWHEEL || type == SDL_FINGERDOWN || type == SDL_FINGERUP || type == SDL_FINGERMOTION;
}

// Typing a letter gives both a key event and a text event, so both kinds have to be held back
// together.
bool IsKeyEvent(Uint32 type) {
    return type == SDL_KEYDOWN || type == SDL_KEYUP || type == SDL_TEXTINPUT || type == SDL_TEXTEDITING;
}

/// The fields of one method, with what has been typed into them.
struct MethodForm {
    // One for each parameter, in the same order. `EditField` reads them with `std::get`, which
    // throws if the type held does not fit the parameter's kind.
    std::vector<DebugArgument> arguments;
    // What the last call threw; empty when there is nothing to show.
    std::string error;
};

// The type returned for a kind must be the one that `EditField` asks for. Int and Long share a
// 64-bit value, and a map is kept as the text typed for it.
DebugArgument DefaultArgument(DebugMethod::Kind kind) {
    switch (kind) {
    case DebugMethod::Kind::Bool:
        return false;
    case DebugMethod::Kind::Int:
    case DebugMethod::Kind::Long:
        return std::int64_t{0};
    case DebugMethod::Kind::LoginType:
        // The list of names must not be empty, as `front` has no defined result then.
        return LoginTypeNames().front();
    case DebugMethod::Kind::Text:
    case DebugMethod::Kind::Map:
        return std::string();
    }
    // Reached only by a value outside the enumeration.
    return false;
}

// ImGui writes straight into the argument, so an edit made in this frame is what the next frame
// shows.
void EditField(const DebugMethod::Parameter& parameter, DebugArgument& argument) {
    const char* label = parameter.name.c_str();
    switch (parameter.kind) {
    case DebugMethod::Kind::Bool:
        ImGui::Checkbox(label, &std::get<bool>(argument));
        break;
    case DebugMethod::Kind::Int:
    case DebugMethod::Kind::Long:
        ImGui::InputScalar(label, ImGuiDataType_S64, &std::get<std::int64_t>(argument));
        break;
    case DebugMethod::Kind::Text:
        ImGui::InputText(label, &std::get<std::string>(argument));
        break;
    case DebugMethod::Kind::Map:
        ImGui::InputTextWithHint(label, "{\"key\": \"value\"}", &std::get<std::string>(argument));
        break;
    case DebugMethod::Kind::LoginType: {
        auto& chosen = std::get<std::string>(argument);
        // True only while the list is open, and only then may `EndCombo` be called.
        if (ImGui::BeginCombo(label, chosen.c_str())) {
            for (const std::string& name : LoginTypeNames()) {
                if (ImGui::Selectable(name.c_str(), name == chosen)) {
                    chosen = name;
                }
            }
            ImGui::EndCombo();
        }
        break;
    }
    }
}

} // namespace

// The callbacks capture `this`, so a `State` has to stay at one address; the panel holds it by
// pointer.
struct DebugPanel::State {
    explicit State(engine::Window& shown) : window(shown) {
        IMGUI_CHECKVERSION();
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        // Without a file name ImGui saves no layout, and each run starts with the place and size
        // given in `Draw`.
        io.IniFilename = nullptr;
        // ImGui asserts on a font file that it cannot open. On a system without this one its
        // built-in font is used.
        if (std::filesystem::exists(FontFile)) {
            io.Fonts->AddFontFromFileTTF(FontFile, FontSize);
        }
        ImGui::StyleColorsDark();
        // The game's OpenGL context must be current by now, since the back end is given whichever
        // one is.
        ImGui_ImplSDL2_InitForOpenGL(window.Handle(), SDL_GL_GetCurrentContext());
        ImGui_ImplOpenGL3_Init(GlslVersion);
        window.SetEventFilter([this](const SDL_Event& event) { return Filter(event); });
        engine::Renderer::SetOverlay([this] { Draw(); });
    }

    ~State() {
        // The callbacks go first, as they use what is torn down below. The back ends follow, and
        // the context that they work on goes last.
        engine::Renderer::SetOverlay({});
        window.SetEventFilter({});
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }

    // True keeps the event from the game.
    bool Filter(const SDL_Event& event) {
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F1) {
            // A held key repeats its event. The repeats are swallowed too, but only the first
            // press toggles the panel.
            if (event.key.repeat == 0) {
                shown = !shown;
            }
            return true;
        }
        if (!shown) {
            return false;
        }
        // ImGui works out its capture flags in `NewFrame`, so the answer below rests on the last
        // frame drawn, not on this event.
        ImGui_ImplSDL2_ProcessEvent(&event);
        TrackPointer(event);
        const ImGuiIO& io = ImGui::GetIO();
        // A release always reaches the game too, so that a press that began there ends there.
        const bool pointerTaken = IsPointerEvent(event.type) && event.type != SDL_MOUSEBUTTONUP && io.WantCaptureMouse;
        return pointerTaken || (IsKeyEvent(event.type) && io.WantCaptureKeyboard);
    }

    /// The back end asks SDL where the pointer is, which goes wrong without a window manager to give the window focus
    /// and place: the events say it for sure.
    void TrackPointer(const SDL_Event& event) {
        if (event.type == SDL_MOUSEMOTION) {
            pointer = ImVec2(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
            pointer = ImVec2(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            // SDL counts buttons from 1, so the left one becomes 0. A side button such as number 4
            // gives 3 and is ignored.
            const int button = event.button.button - SDL_BUTTON_LEFT;
            if (button >= 0 && button < ButtonCount) {
                const bool down = event.type == SDL_MOUSEBUTTONDOWN;
                buttons[button] = down;
                pressed[button] = pressed[button] || down;
            }
        } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_LEAVE) {
            // ImGui's own value for "no pointer", so that nothing stays highlighted after the
            // pointer has left.
            pointer = ImVec2(-FLT_MAX, -FLT_MAX);
        }
    }

    // If a press and its release both arrive between two frames, `buttons` is false again but
    // `pressed` is still true: this frame reports the button as down, the next as up, and ImGui
    // sees a click.
    void FeedPointer() {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = pointer;
        for (int button = 0; button < ButtonCount; ++button) {
            // A press and its release within one frame still count as a click.
            io.MouseDown[button] = buttons[button] || std::exchange(pressed[button], false);
        }
    }

    void Draw() {
        // Leaves before any ImGui frame is begun, so that `NewFrame` and `Render` stay paired.
        if (!shown) {
            return;
        }
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        // After the back end's `NewFrame`, which sets a pointer of its own, and before ImGui's,
        // which reads it.
        FeedPointer();
        ImGui::NewFrame();
        // Applies the first time only; after that the window stays where it was dragged.
        ImGui::SetNextWindowPos(PanelPlace, ImGuiCond_FirstUseEver);
        ImGui::SetNextWindowSize(PanelSize, ImGuiCond_FirstUseEver);
        if (ImGui::Begin("Debug panel  (F1)")) {
            DrawOptions();
            ImGui::Spacing();
            DrawLobby();
            DrawDebugServer();
        }
        // Needed even when `Begin` returns false for a collapsed window.
        ImGui::End();
        ImGui::Render();
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    }

    void DrawOptions() {
        if (!ImGui::CollapsingHeader("Options", ImGuiTreeNodeFlags_DefaultOpen)) {
            return;
        }
        std::string category;
        // Asked for anew in each frame, so that button names which depend on the state follow it.
        for (const DebugPanelOptions::Member& member : options.Members()) {
            if (member.category != category && !member.category.empty()) {
                ImGui::Separator();
                ImGui::TextDisabled("%s", member.category.c_str());
            }
            // An empty category is remembered as well. After "Analytics" and a button without one,
            // a further "Analytics" row would get its heading again.
            category = member.category;
            if (member.read) {
                ImGui::LabelText(member.name.c_str(), "%s", member.read().c_str());
            } else if (ImGui::Button(member.name.c_str())) {
                // Between frames, like any other input, and not in the middle of drawing.
                engine::MainLoop::Post(member.press);
            }
        }
    }

    /// The lobby's own developer hooks: signing in when the lobby was opened without a connection, and the sample
    /// request banners.
    void DrawLobby() {
        if (!engine::Scenes::Find<LobbyManager>() || !ImGui::CollapsingHeader("Lobby")) {
            return;
        }
        // Looked up again when the press is handled: the scene may have changed by then.
        if (ImGui::Button("Login")) {
            engine::MainLoop::Post([] {
                if (auto* lobby = engine::Scenes::Find<LobbyManager>()) {
                    lobby->Login().Forget();
                }
            });
        }
        if (ImGui::Button("AddFriendNotification")) {
            engine::MainLoop::Post([] { WithRequests(&RequestManager::AddFriendNotification); });
        }
        if (ImGui::Button("AddChallengeNotification")) {
            engine::MainLoop::Post([] { WithRequests(&RequestManager::AddChallengeNotification); });
        }
        ImGui::Spacing();
    }

    static void WithRequests(void (RequestManager::*add)()) {
        // The press does nothing unless there are at least two request models when it is handled.
        if (auto* requests = engine::Scenes::Find<RequestManager>(); requests && requests->RequestModels.size() > 1) {
            (requests->*add)();
        }
    }

    void DrawDebugServer() {
        if (!ImGui::CollapsingHeader("DebugServer", ImGuiTreeNodeFlags_DefaultOpen)) {
            return;
        }
        for (const DebugMethod& method : DebugServerMethods()) {
            // Keeps fields apart that have the same name in different methods, since ImGui
            // identifies a widget by its label.
            ImGui::PushID(method.name.c_str());
            MethodForm& form = Form(method);
            for (size_t i = 0; i < method.parameters.size(); ++i) {
                EditField(method.parameters[i], form.arguments[i]);
            }
            if (ImGui::Button(method.name.c_str())) {
                // The call runs later and refers to `method` and `form`, so both must outlive this
                // frame. The arguments are copied, so typing on does not change a call already
                // posted.
                engine::MainLoop::Post([&method, &form, arguments = form.arguments] {
                    try {
                        // Cleared before the call, so that a success removes the message of an
                        // earlier failure.
                        form.error.clear();
                        method.Invoke(DebugServer::Instance(), arguments);
                    } catch (const std::exception& error) {
                        form.error = error.what();
                    }
                });
            }
            if (!form.error.empty()) {
                ImGui::TextColored(ErrorColour, "%s", form.error.c_str());
            }
            ImGui::Separator();
            ImGui::PopID();
        }
    }

    // Fills in the defaults on first use and afterwards returns the same form. The name is the
    // key, so method names have to be unique.
    MethodForm& Form(const DebugMethod& method) {
        auto [entry, added] = forms.try_emplace(method.name);
        if (added) {
            for (const DebugMethod::Parameter& parameter : method.parameters) {
                entry->second.arguments.push_back(DefaultArgument(parameter.kind));
            }
        }
        return entry->second;
    }

    static constexpr int ButtonCount = 3;

    // Not owned; it must outlive this object, whose destructor still takes the filter off it.
    engine::Window& window;
    DebugPanelOptions options;
    ImVec2 pointer{-FLT_MAX, -FLT_MAX};
    std::array<bool, ButtonCount> buttons{};
    // Set by a press and cleared by the first frame drawn with the button up, which still reports
    // it as down.
    std::array<bool, ButtonCount> pressed{};
    // A map leaves its entries in place when others are added, which the references in posted
    // calls rely on.
    std::map<std::string, MethodForm> forms;
    bool shown = false;
};

DebugPanel::DebugPanel(engine::Window& window) : _state(std::make_unique<State>(window)) {}

// Defined here because the pointer can delete `State` only where that type is complete.
DebugPanel::~DebugPanel() = default;
