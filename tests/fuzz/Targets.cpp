/*
 * Feeds arbitrary bytes to the code that reads network frames, JSON text, HTTP answers and artwork
 * bundles. Results are mostly thrown away: a target fails by aborting through Require(), by an
 * exception it does not expect or by a fault on the way. Frames() runs the most, taking a byte
 * stream through the reader, the codec and the live network component into the shared models, then
 * reading what those models derive. It clears the scene and those models afterwards, since they
 * are static and would carry over into the next input.
 */
#include "fuzz/Targets.h"

#include <cstdio>
#include <cstdlib>

#include "Corvane/Api.h"
#include "Corvane/GameNetworkController.h"
#include "Corvane/GameNetworkError.h"
#include "Corvane/Http.h"
#include "Corvane/ListWrapperConverter.h"
#include "Corvane/Model/Lobbies.h"
#include "Corvane/Model/Me.h"
#include "Corvane/Model/Missions.h"
#include "Corvane/Model/Notification.h"
#include "Corvane/Model/Request.h"
#include "Corvane/OfferArtwork.h"
#include "Corvane/Util/Json.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/MainLoop.h"
#include "Platform/Core/Scenes.h"
#include "support/Zip.h"

namespace fuzz {
namespace {

using namespace KW;

void Require(bool holds, std::string_view problem) {
    if (!holds) {
        fmt::print(stderr, "{}\n", problem);
        std::abort();
    }
}

/// Reads what the scenes read besides the shared models.
class SceneController : public GameNetworkController {
    void OnError(const Dynamic& message) override { ToModel<GameNetworkError>(message); }
    void OnSitDown(const Dynamic* seat, const Dynamic&) override { ToModel<Player>(*seat); }
    void OnTableInvite(const Dynamic* details) override {
        if (details) {
            ToModel<Notification::TableInviteParams>(*details).TableId();
            ToModel<Request>(*details).NotificationType();
        }
    }
};

/// Frames that the reader must skip without losing its place: an empty body, a key that was never spelt out, and a
/// whole value with a byte more.
constexpr std::string_view UnreadableFrames{"\0\0"
                                            "\0\3\4\1\5"
                                            "\0\2\x0C\x0C",
                                            11};

/// The messages framed, each after frames that cannot be read. `messages` counts those the reader must give.
std::string Framed(std::string_view jsonLines, std::size_t& messages) {
    std::string stream;
    // A line the codec gives no frame for is left out. One that is framed but is no Dynamic is
    // sent without being counted, as the reader has no message to give for it.
    for (const std::string_view line : Split(jsonLines, '\n')) {
        const Value message = Json::parse(line);
        if (const ByteArray::Pooled frame = Codec().Encode(message)) {
            stream += UnreadableFrames;
            stream += frame->Bytes();
            messages += message.AsDynamic() ? 1 : 0;
        }
    }
    return stream;
}

void RequireRoundTrip(const Dynamic& message) {
    Codec codec;
    if (const ByteArray::Pooled frame = codec.Encode(message)) {
        // The body is decoded without its header, which the reader would have taken off.
        Require(codec.DecodeBody(frame->Bytes().substr(Codec::HeaderSize)).value().Entries() == message,
                "A message changed on its way through the codec");
    }
}

void ReadDerivedValues() {
    // The values are dropped, as computing them from whatever the messages left behind is the
    // test. It has to happen before the models are cleared.
    Me::Player.LevelProgress();
    Lobbies::TotalOnlinePlayers();
    if (const auto lobby = Lobbies::CurrentLobby()) {
        lobby->Params.ScoreList();
    }
    for (const auto& player : Friends::List()) {
        player->CanJoin();
        player->TableBet();
        player->LastPlayed();
    }
    Friends::FriendsOnLobby();
    Friends::UnreadMessagesCount();
    for (const auto& [id, bonus] : Bonus::BonusMap) {
        bonus->Remaining();
        bonus->RemainingRefresh();
        bonus->Current();
    }
    Missions::SortedList();
}

void ForgetModels() {
    Me::Player = {};
    Lobbies::List.clear();
    Friends::SetList({});
    Friends::BlockedFriends.clear();
    Bonus::BonusMap.clear();
}

template <class T>
void ReadAs(const JsonValue& json, void (*inspect)(const T&) = [](const T&) {}) {
    try {
        // Types with a List member, such as PrivateMessages, are read through the list converter
        // and the others as a single record. Only JsonError is caught, so another exception still
        // fails the run.
        if constexpr (requires { &T::List; }) {
            inspect(ListWrapperConverter<T>::ReadJson(json));
        } else {
            inspect(Http::ReadRecord<T>(json));
        }
    } catch (const JsonError&) {
        // How an unreadable answer is meant to end.
    }
}

} // namespace

void Frames(std::string_view input) {
    // The connection survives a handler's exception, but none should be thrown.
    Log::SetListener([](Log::Level, const std::string& line) { Require(!line.starts_with("Handling a"), line); });
    auto& network = Scenes::Root().AddChild("Network").Add<GameNetwork>();
    Scenes::Root().AddChild("Controller").Add<SceneController>();
    MainLoop::Step(1);

    // Input that opens with a brace is taken as one JSON message per line and framed here, so the
    // number to expect is known. Other input is the raw stream itself.
    const bool wellFramed = input.starts_with('{');
    std::size_t expected = 0;
    const std::string stream = wellFramed ? Framed(input, expected) : std::string(input);
    // Pieces of this size cut frames at odd places: a stream of 250 bytes arrives as 97, 97 and
    // 56.
    constexpr std::size_t PieceSize = 97;
    FrameReader reader;
    std::size_t received = 0;
    for (std::size_t sent = 0; sent < stream.size(); sent += PieceSize) {
        reader.Received(static_cast<int>(stream.copy(reader.Room().data(), PieceSize, sent)));
        // Emptied after each piece, as one piece may complete several messages or none.
        while (const std::optional<Dynamic> message = reader.Next()) {
            RequireRoundTrip(*message);
            network.Receive(*message);
            ++received;
        }
    }
    Require(!wellFramed || received == expected, "A message was lost among frames that could not be read");
    MainLoop::Step(1);
    ReadDerivedValues();

    MainLoop::Shutdown();
    ForgetModels();
    // Removed last, so that lines logged during the shutdown are checked as well.
    Log::SetListener({});
}

void JsonText(std::string_view input) {
    Json::stringify(Json::parse(input));
    const std::string text = Json::parse(Json::quote(input)).ToString();
    // Compares with the text after one trip and not with the input, whose bytes need not be valid
    // text. From then on nothing may change.
    Require(Json::parse(Json::quote(text)) == Value(text), "A text changed on its way through JSON");
}

void HttpAnswers(std::string_view input) {
    JsonValue json;
    try {
        json = JsonValue::Parse(input);
    } catch (const JsonError&) {
        return;
    }
    // The same answer is read as every model in turn, whatever it was meant for, so each one meets
    // fields of the wrong shape.
    ReadAs<LoginResult>(json, [](const LoginResult& result) {
        result.LoginError();
        result.GamePorts();
    });
    ReadAs<Profile>(json, [](const Profile& profile) {
        profile.SkillRatio();
        profile.Relation();
        profile.Level();
    });
    ReadAs<PrivateMessages>(json, [](const PrivateMessages& thread) {
        for (const auto& message : PrivateMessages::Convert(thread.List, 0)) {
            message.LocalDate();
        }
    });
    ReadAs<Offers>(json, [](const Offers&) { Offers::Update({}); });
    ReadAs<Products>(json, [](const Products&) { Products::Update({}); });
    ReadAs<Avatars>(json);
    ReadAs<Gifts>(json);
    ReadAs<LeaderBoards>(json);
    ReadAs<MissionInfos>(json);
    ReadAs<RedeemResult>(json);
    ReadAs<Dynamic>(json);
}

void Bundles(std::string_view input) {
    const std::string_view manifest = input.substr(0, input.find('\n'));
    // Without a line break the manifest is the whole input, and the limit keeps the start within
    // it: for 5 bytes, min(6, 5) gives an empty picture where 6 would throw.
    const std::string_view picture = input.substr(std::min(manifest.size() + 1, input.size()));
    try {
        // Input that begins like an archive is used as it is. Anything else is packed into a
        // well-formed one, so that the manifest and picture readers are reached too.
        const OfferArtwork artwork = OfferArtwork::FromBundle(
            input.starts_with("PK") ? std::string(input)
                                    : Zip({{"manifest.json", std::string(manifest)}, {"p", std::string(picture)}}));
        Require(artwork.carouselSprite && artwork.slotCount <= OfferArtwork::MaxSlots, "A bad bundle was accepted");
    } catch (const BundleError&) {
        // How a bad bundle is meant to end.
    }
}

} // namespace fuzz
