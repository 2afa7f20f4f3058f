/*
 * Drives the server from outside as its clients do, through sign-in, handshake, eviction, linked
 * accounts, junk input, network faults and failed starts. The Connection tests use a server inside
 * the test process that moves on when it is polled or the test waits, so delays can be checked to
 * the millisecond. The ServerProgram tests run the real executable through a shell, because a
 * forced kill and a lock on a data folder need a process of their own.
 */
#include <csignal>
#include <cstdio>
#include <random>

#include <sys/wait.h>

#include "LocalServer/ServerTest.h"
#include "support/LogCapture.h"

namespace server {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Connection = ServerTest;

// Signing in and opening the connection bring no message; the greeting follows the handshake in
// Connect. A later test takes its closing TYPE as the sign that the greeting is complete.
TEST_F(Connection, IsSilentUntilTheHandshakeAndAcceptsLast) {
    EXPECT_EQ(bob.SignIn()["isNew"], "1");
    bob.Open();
    EXPECT_EQ(Heard(bob), "");

    bob.Connect();
    EXPECT_EQ(bob.inbox[0]["player"]["money"], StartingChips);
    EXPECT_EQ(bob.inbox[1]["list"].Items().size(), 5U);
    EXPECT_EQ(Heard(bob), "player list lobby bonusinfo event c233 c238 TYPE");
}

TEST_F(Connection, RefusesAWrongSessionKeyOrPlayer) {
    const Dynamic valid = bob.SignIn();
    // Each case replaces one field of a working login, so a refusal can come from that field
    // alone.
    for (const Dynamic& forgery : {Dynamic{{"psid", "guess"}}, Dynamic{{"mbkey", ""}}, Dynamic{{"pid", ann.Id()}}}) {
        bob.login = valid.Clone().AddAll(forgery);
        bob.Connect();
        EXPECT_EQ(Heard(bob), "c200") << forgery;
        EXPECT_FALSE(bob.IsConnected());
    }
    EXPECT_TRUE(ann.IsConnected());
}

// The twin signs in under the same name and so becomes the same player. The older connection is
// told Kill and closed, while the player stays online through the newer one.
TEST_F(Connection, ASecondSignInEvictsTheFirst) {
    ScriptedClient twin(server, "ann");
    twin.Join();
    EXPECT_EQ(twin.Id(), ann.Id());
    EXPECT_EQ(ann.Take("c")["c"], Command::Kill);
    EXPECT_FALSE(ann.IsConnected());
    EXPECT_TRUE(controls.IsOnline(twin.Id()));
}

// The token ties Ann's guest account to a social one without giving her a new player. It then
// leads to that player from Bob's client too, while a second token gives a different player and an
// unknown one the code -5.
TEST_F(Connection, ASocialAccountIsLinkedOnceAndFollowsItsOwner) {
    const Dynamic guest = ann.login;
    EXPECT_EQ(guest["privacy"], 0);
    ann.Post("acceptAgreement");
    EXPECT_EQ(ann.SignIn({{"fbtoken", "test-token-100001"}})["pid"], guest["pid"]);
    EXPECT_EQ(ann.login["mbkey"], guest["mbkey"]);
    EXPECT_EQ(ann.login["privacy"], 1);
    EXPECT_EQ(controls.Name(ann.Id()), "Robin Hale");

    EXPECT_EQ(bob.SignIn({{"fbtoken", "test-token-100001"}})["pid"], guest["pid"]);
    EXPECT_NE(bob.SignIn({{"fbtoken", "test-token-100002"}})["pid"], guest["pid"]);
    EXPECT_EQ(bob.SignIn({{"fbtoken", "made-up"}})["code"], -5);
}

TEST_F(Connection, MalformedFramesAndPostsHarmNobody) {
    const LogCapture log;
    engine::Log::SetThreshold(engine::Log::Level::Error);
    bob.Join().Get("*");
    Wait(15 * Second);
    // The explicit length keeps the zero bytes; without it the string would end at the first of
    // them and be empty.
    bob.SendBytes(std::string("\0\0\0\3\4\1\177\0\1\14", 10));

    const char* keys[] = {"a",  "s", "tbl", "vc",   "target",   "params", "player",
                          "op", "y", "p1",  "gift", "receiver", "avatar"};
    const Value values[] = {-1,
                            0,
                            1,
                            2,
                            3,
                            5,
                            9,
                            10,
                            11,
                            INT32_MAX,
                            INT32_MIN,
                            INT64_MIN,
                            ann.Id(),
                            "",
                            "*",
                            "/",
                            "9",
                            "0/create",
                            "0/101/0",
                            "0//",
                            "ClaimEvent",
                            "f/",
                            std::vector{99, -5},
                            Dynamic{{"bet", -200}, {"tsc", 50}}};
    const int commands[] = {0, 1, 1, 1, 5, 232, 234, 237};
    std::mt19937 random(3);
    for (int i = 0; i < 1500; ++i) {
        Dynamic message{{"c", commands[random() % std::size(commands)]}, {"t", random() % 7}};
        for (const char* key : keys) {
            message.Set(key, random() % 2 ? values[random() % std::size(values)] : Value());
        }
        bob.Send(message);
        // Moves the clock by 200 ms a message, five minutes over the loop, so the server's timed
        // work goes on amid the junk.
        Wait(200);
    }
    for (const char* endpoint : {"auth/mobile", "profile", "msg", "addRefer", "payment/androidendpay"}) {
        EXPECT_EQ(bob.Request(endpoint, {{"data", "AAAA"}, {"player", "1 OR 1=1"}}).status, 400) << endpoint;
    }
    EXPECT_EQ(bob.Request("offer2/../../config/client.json").status, 404);
    EXPECT_EQ(bob.Finish(*bob.Begin("listgift", {}, "Host: attacker.example\r\n")).status, 403);

    EXPECT_THAT(log.Errors(), testing::IsEmpty());
    EXPECT_TRUE(ann.IsConnected() && bob.IsConnected());
    EXPECT_EQ(controls.Money(ann.Id()), StartingChips);
}

TEST_F(Connection, ADelayedRequestIsHeldUntilTheClockReachesIt) {
    controls.SetFault("listgift", {HttpFault::Kind::Delay, 3 * Second, 1});
    const auto request = ann.Begin("listgift");
    // Begin returns before there is an answer. The request must have reached the server before the
    // clock moves, or the delay would be measured from too late a start.
    while (server.Requests().held == 0) {
        server.Poll();
    }
    Wait(3 * Second - 1);
    EXPECT_EQ(server.Requests().held, 1U);
    Wait(1);
    EXPECT_EQ(KW::Json::parse(ann.Finish(*request).body).Items().size(), 8U);

    // Left hanging: the server must still be able to stop.
    controls.SetFault("listgift", {HttpFault::Kind::Stall});
    const auto stalled = ann.Begin("listgift");
    while (server.Requests().held == 0) {
        server.Poll();
    }
}

TEST_F(Connection, SplitFramesAndAnUnreachablePortRecover) {
    controls.SetReachable(false);
    bob.SignIn();
    bob.Open();
    EXPECT_FALSE(bob.IsConnected());

    controls.SetReachable(true);
    controls.SplitFrames(100);
    bob.Connect();
    EXPECT_EQ(Heard(bob), "");
    // A hundred ticks of 16 ms give the split greeting 1.6 seconds to arrive whole.
    for (int tick = 0; tick < 100; ++tick) {
        Wait(16);
    }
    EXPECT_THAT(Heard(bob), testing::EndsWith("TYPE"));
}

TEST_F(Connection, ABusyPortOrAnUnusableDatabaseIsOneClearError) {
    Options options = MakeOptions("other");
    options.httpPort = std::stoi(server.ApiUrl().substr(server.ApiUrl().rfind(':') + 1));
    EXPECT_THAT([&] { LocalServer{options}; }, ThrowsMessage<std::runtime_error>(HasSubstr("busy")));
    EXPECT_THAT([&] { LocalServer{MakeOptions("data")}; },
                ThrowsMessage<std::runtime_error>(
                    HasSubstr("Another server is running on the data folder " + (directory / "data").string())));

    const std::filesystem::path file = directory / "other/server.sqlite";
    const std::string rubbish(5000, 'x');
    engine::Files::WriteAtomically(file, rubbish);
    EXPECT_THAT([&] { LocalServer{MakeOptions("other")}; },
                ThrowsMessage<std::runtime_error>(HasSubstr(file.string())));
    // A file that is no database is refused but left byte for byte as it was.
    EXPECT_EQ(engine::Files::Read(file), rubbish);
}

/// The real program, killed without warning when this object ends.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& data)
        : ServerProcess({}, fmt::format("--data-dir '{}'", data.string())) {}

    /// With `environment`, such as "HOME=/tmp/x", for the program.
    ServerProcess(const std::string& environment, const std::string& arguments) {
        // The shell prints its process id, then exec replaces it with env, which becomes the
        // server under the same id. Without exec the id would be the shell's, and the kill could
        // leave the server running.
        const std::string command = fmt::format("echo $$; exec env {} '{}/gin-rummy-server' {}", environment,
                                                engine::Files::ProgramDirectory().string(), arguments);
        _output = ::popen(command.c_str(), "r");
        char url[100] = {};
        // Blocks until the server reports its address, so clients can connect as soon as the
        // object exists. The 99 leaves room in url for the closing zero.
        if (std::fscanf(_output, "%d listening %99s", &_id, url) != 2) {
            throw std::runtime_error("The server did not start");
        }
        apiUrl = url;
    }
    // The kill comes first, because pclose waits for the process to end. That wait also means the
    // process is gone, and its hold on the data folder with it, when the destructor returns.
    ~ServerProcess() {
        ::kill(_id, SIGKILL);
        ::pclose(_output);
    }

    std::string apiUrl;

private:
    std::FILE* _output;
    int _id = 0;
};

/// How a program that ends by itself ends: its status and what it printed.
std::pair<int, std::string> RunToEnd(const std::string& command) {
    std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    std::string output;
    char buffer[4096];
    // Reads to the end before pclose, so a program with much to print cannot block on a full pipe.
    while (std::fgets(buffer, sizeof(buffer), pipe)) {
        output += buffer;
    }
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(ServerProgram, KeepsItsOwnFolderAndRefusesOneThatARunningServerHoldsUntilThatOneIsKilled) {
    const TempDirectory home;
    const std::string environment = fmt::format("XDG_DATA_HOME='{}'", home.Path().string());
    const std::filesystem::path folder = home.Path() / "gin-rummy-server";
    auto first = std::make_unique<ServerProcess>(environment, "");
    EXPECT_TRUE(std::filesystem::exists(folder / "server.sqlite"));
    EXPECT_FALSE(std::filesystem::exists(home.Path() / "gin-rummy")) << "the game's own folder is left to the game";

    const auto [status, output] =
        RunToEnd(fmt::format("env {} '{}/gin-rummy-server'", environment, engine::Files::ProgramDirectory().string()));
    EXPECT_EQ(status, 1);
    EXPECT_THAT(output, HasSubstr("Another server is running on the data folder " + folder.string()));
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;

    first.reset(); // With SIGKILL, which leaves no chance to tidy up.
    // The hold on the folder must vanish with the killed process, or this start would fail.
    const ServerProcess next(environment, "");
    EXPECT_FALSE(next.apiUrl.empty());
}

TEST(ServerProgram, KeepsEveryReportedBalanceWhenKilled) {
    const TempDirectory directory;
    const auto hasPlayer = [](const Dynamic& message) { return message.ContainsKey("player"); };
    Value reported = 5'000;
    // Each round starts a new process on the same folder and kills it at the end. The balance goes
    // from 5000 to 6000 and then to 7000; the last round claims nothing and just checks what was
    // kept.
    for (const char* bonus : {"time", "lobbyad", ""}) {
        const ServerProcess process(directory.Path());
        ScriptedClient client(process.apiUrl);
        ASSERT_EQ(client.Join().Expect(hasPlayer)["player"]["money"], reported);
        if (*bonus) {
            client.Event("BonusClaim", bonus);
            // The kill follows soon after this message, so the balance has to be stored by the
            // time the server reports it.
            reported = client.Expect(hasPlayer)["player"]["money"];
        }
    }
    EXPECT_EQ(reported, 7'000);
}

} // namespace
} // namespace server
