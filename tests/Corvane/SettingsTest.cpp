/*
 * Checks that settings survive restarts, damaged records and old storage locations, and that
 * device keys and configuration files follow fixed rules. The settings live in one encrypted
 * record in the preferences. Tests change them through SettingsManager or plant a raw record, then
 * restart the facade to see what was really saved. The last tests need no facade and work on a
 * data or temporary directory of their own.
 */
#include <gmock/gmock.h>

#include "Corvane/DeviceKey/DeviceKey.h"
#include "Corvane/DeviceKey/OldStorage.h"
#include "Corvane/SettingsManager.h"
#include "Corvane/Util/Crypto.h"
#include "Platform/Base/Files.h"
#include "Platform/Data/Preferences.h"
#include "support/FacadeTest.h"

using namespace KW;

namespace {

class SettingsTest : public FacadeTest {
protected:
    /// As after a kill: no quit hook runs.
    static void Restart() {
        // The order matters: the old facade must be gone before Reload drops whatever was not
        // saved, and the new one must start after it to read the stored record.
        MainLoop::Shutdown();
        Preferences::Reload();
        Spawn<Corvane>();
        Frames();
    }

    static void Store(std::string_view text) {
        Preferences::SetString(SettingsManager::StorageKey, text);
        // Without Save the text would be lost in the Reload that Restart performs.
        Preferences::Save();
    }

    static std::string Encrypt(std::string_view json) { return Crypto::AES::DoEncrypt(json, Config().sharedKey); }
};

TEST_F(SettingsTest, TheStoredFormIsExactAndSurvivesARestart) {
    SettingsManager::Set(Options::Music, false);
    SettingsManager::SetLastLoginType(LoginType::Guest);
    // The login type alone does not trigger a save, but setting the device key writes the whole
    // record, login type included.
    SettingsManager::SetLastDeviceKey("key");
    Restart();

    EXPECT_EQ(
        Preferences::GetString("__corvane_storage__"),
        Encrypt(
            R"({"SettingsFlags":239,"DeviceKey":"key","LoginType":1,"AppleUserId":null,"AppleIdentityToken":null})"));
    EXPECT_EQ(SettingsManager::LastLoginType(), LoginType::Guest);
    EXPECT_EQ(SettingsManager::LastDeviceKey(), "key");
    // A mask of several flags counts as on when one of them is on. Sound effects are, so this call
    // changes nothing and music stays off.
    SettingsManager::Set(Options::Music | Options::SoundEffect, true);
    EXPECT_FALSE(SettingsManager::Get(Options::Music)) << "one of the two was on already";
}

TEST_F(SettingsTest, ASwitchIsSavedAsSoonAsItChanges) {
    SettingsManager::Set(Options::Vibration, false);
    Restart();
    EXPECT_FALSE(SettingsManager::Get(Options::Vibration));
    EXPECT_TRUE(SettingsManager::Get(Options::Music));

    // Setting what is already set writes nothing: the stored record stays as it was, even a damaged one.
    Store("!!");
    SettingsManager::Set(Options::Vibration, false);
    EXPECT_EQ(Preferences::GetString(SettingsManager::StorageKey), "!!");
}

TEST_F(SettingsTest, TheLoginTypeIsSavedWhenThePlayerMayBeLeaving) {
    // Pausing, losing focus and quitting save; the opposite events do not.
    const std::pair<void (*)(), bool> cases[] = {
        {[] { Application::NotifyPause(true); }, true},  {[] { Application::NotifyPause(false); }, false},
        {[] { Application::NotifyFocus(false); }, true}, {[] { Application::NotifyFocus(true); }, false},
        {[] { Application::NotifyQuit(); }, true},
    };
    for (const auto& [event, saves] : cases) {
        // Replacing the record keeps the login type saved by one round from passing for the result
        // of the next.
        Store("");
        Restart();
        SettingsManager::SetLastLoginType(LoginType::Guest);
        event();
        // Only what the event saved outlives this restart, so a missing save shows up as
        // LoginType::None.
        Restart();
        EXPECT_EQ(SettingsManager::LastLoginType(), saves ? LoginType::Guest : LoginType::None);
    }
}

TEST_F(SettingsTest, ADamagedRecordGivesTheDefaults) {
    // With flags of 0 music would be off, so finding it on proves that the record was refused. One
    // field of the wrong kind is enough to refuse all of it, as in the fourth case.
    const std::string musicOff = R"({"SettingsFlags":0})";
    for (const std::string& stored :
         {std::string("!!"), Encrypt(musicOff).substr(0, 20), Encrypt("[]"),
          Encrypt(R"({"SettingsFlags":0,"LoginType":{}})"), Crypto::AES::DoEncrypt(musicOff, "another key")}) {
        Store(stored);
        Restart();
        EXPECT_TRUE(SettingsManager::Get(Options::Music)) << stored;
        // Falling back to the defaults must not overwrite the stored text.
        EXPECT_EQ(Preferences::GetString(SettingsManager::StorageKey), stored);
    }
}

TEST_F(SettingsTest, AnOldDeviceKeyIsSavedBeforeItsSourceIsErased) {
    EXPECT_EQ(SettingsManager::LastDeviceKey(), std::nullopt);
    OldStorage::Save("__devkey__", "from the file");
    Preferences::SetString("__devkey__", "from the preferences");

    // The preferences come before the file. The first read moves the key into the record, the
    // restart shows that it was saved there, and clearing it lets the next source be found. After
    // both rounds nothing is left, so each source was erased once its key had moved.
    for (const char* expected : {"from the preferences", "from the file"}) {
        EXPECT_EQ(SettingsManager::LastDeviceKey(), expected);
        Restart();
        EXPECT_EQ(SettingsManager::LastDeviceKey(), expected);
        SettingsManager::SetLastDeviceKey(std::nullopt);
    }
    EXPECT_EQ(SettingsManager::LastDeviceKey(), std::nullopt);
}

TEST_F(SettingsTest, AnOldDeviceKeyStaysWhenTheRecordCannotBeSaved) {
    OldStorage::Save("__devkey__", "old");
    // A directory now stands where the preferences file would be written, so saving fails. The key
    // is still returned, and its old source must survive.
    std::filesystem::create_directories(data / "preferences.json" / "in the way");
    EXPECT_EQ(SettingsManager::LastDeviceKey(), "old");
    EXPECT_EQ(OldStorage::Load("__devkey__"), "old");
}

TEST_F(SettingsTest, ASecondFacadeRemovesItselfAndKeepsUnsavedChanges) {
    const Ref first = Corvane::Instance;
    SettingsManager::Set(Options::Music, false);
    Scenes::Register("Again", [](Node& root) { root.AddChild("Second").Add<Corvane>(); });
    Scenes::Load("Again");
    // The frames give the second facade time to start and remove itself.
    Frames(2);

    EXPECT_TRUE(first);
    EXPECT_EQ(Corvane::Instance, first);
    // The first facade outlives the scene change outside the new scene's root, so finding none
    // below the root means that the second is gone.
    EXPECT_EQ(Root().GetInChildren<Corvane>(), nullptr);
    EXPECT_FALSE(SettingsManager::Get(Options::Music));
}

TEST(DeviceKeyTest, KnownAnswers) {
    const DataDirectory data;
    // The version 0 key is computed from this file, so it has to exist first.
    Files::WriteAtomically(data / "device-id", "0123456789abcdeffedcba9876543210");
    EXPECT_EQ(DeviceKey::CalculateVersion0(), "00A1469AA5DB431851B737B2F997802B");
    EXPECT_EQ(DeviceKey::CRC("abc"), "abc-29");
    // The emoji takes four bytes in UTF-8 and two units in UTF-16, so this answer also fixes how
    // text is turned into bytes before the checksum.
    EXPECT_EQ(DeviceKey::CRC("😀"), "😀-3F");
}

TEST(GameConfigurationTest, AnOverlayChangesOnlyWhatItNames) {
    const TempDirectory folder;
    Files::WriteAtomically(folder / "c.json", R"({"apiProdUrl":"https://api.example/v1","remote":{"rate_config":{}}})");
    const auto config = GameConfiguration::Load(folder / "c.json");
    // A missing slash at the end of the address is added on reading.
    EXPECT_EQ(config.ApiUrl(), "https://api.example/v1/");
    EXPECT_EQ(config.remote.at("rate_config").Dump(), "{}");
    EXPECT_EQ(config.sharedKey, GameConfiguration::Load().sharedKey);
}

TEST(GameConfigurationTest, ABadSettingIsNamedWithItsFile) {
    const TempDirectory folder;
    EXPECT_THROW(GameConfiguration::Load(folder / "absent.json"), ConfigurationError);
    // Unknown names are refused, so a misspelt setting cannot pass unnoticed. Each message must
    // hold the file name as well as the reason.
    const std::pair<const char*, const char*> cases[] = {
        {"{", "not valid JSON"},
        {"[]", "must be an object"},
        {R"({"requestTimout":1})", "\"requestTimout\" is not a known name"},
        {R"({"requestTimeout":"soon"})", "\"requestTimeout\" must be a whole number"},
        {R"({"requestTimeout":-1})", "\"requestTimeout\" must not be negative"},
        {R"({"sharedKey":"short"})", "\"sharedKey\" must be 15"},
        {R"({"apiProdUrl":"file:///x"})", "apiProdUrl"},
    };
    for (const auto& [text, message] : cases) {
        Files::WriteAtomically(folder / "c.json", text);
        EXPECT_THAT([&] { GameConfiguration::Load(folder / "c.json"); },
                    testing::ThrowsMessage<ConfigurationError>(
                        testing::AllOf(testing::HasSubstr("c.json"), testing::HasSubstr(message))));
    }
}

} // namespace
