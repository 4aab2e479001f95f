// Record files: encryption, side files, missing files and refused names.
#include "levels/save/SaveFileStore.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "levels/save/SaveTestRecords.h"

namespace TamselPuzzle {
namespace {

namespace fs = std::filesystem;

// Writes records through SaveFileStore into a temporary folder and reads them back, looking at the
// raw bytes and the side file as well as the decoded value. When reading, the side file decides
// whether bytes are decrypted, whatever the reading store's own settings say. The helpers make
// stores that write plain bytes or use another password, and turn hex text into file contents. The
// folder is named from the random seed and the test, cleared before each test and removed after
// it.
engine::Bytes FromHex(std::string_view hex) {
    engine::Bytes out;
    // Takes two digits at a time, so "0f" becomes 15; an odd digit at the end is ignored.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return out;
}

SaveFileStoreSettings Plain() {
    SaveFileStoreSettings s;
    s.encrypt = false;
    return s;
}

// Encryption stays at its default; only the password differs from an ordinary store.
SaveFileStoreSettings WithPassword(std::string password) {
    SaveFileStoreSettings s;
    s.password = std::move(password);
    return s;
}

class SaveFileStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("save_store_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(SaveFileStoreTest, EncryptedWriteThenRead) {
    SaveFileStore store;
    const fs::path path = dir_ / "maps" / "a.bytes";
    const GameSaveData map = testing::FullMapRecord();
    // Neither dir_ nor "maps" exists yet, so the write has to create the folders on its way.
    ASSERT_TRUE(store.Write(path, map));

    const auto side = engine::Files::ReadText(dir_ / "maps" / "a.bytes.sgpmeta");
    ASSERT_TRUE(side);
    EXPECT_EQ(*side, "\xEF\xBB\xBF{\"Encrypted\":\"True\"}");
    const auto raw = engine::Files::ReadAll(path);
    EXPECT_NE(*raw, SaveFormat::Encode(map));
    // The file is a 16-byte iv followed by whole 16-byte cipher blocks.
    EXPECT_EQ((raw->size() - 16) % 16, 0u);

    EXPECT_EQ(*store.Read<GameSaveData>(path), map);
    EXPECT_TRUE(store.Exists(path));
}

TEST_F(SaveFileStoreTest, TwoSavesDifferInBytesAndDecodeTheSame) {
    SaveFileStore store;
    const fs::path a = dir_ / "a.SGP", b = dir_ / "b.SGP";
    const auto settings = testing::FullSettingsRecord();
    store.Write(a, settings);
    store.Write(b, settings);
    // Equal records and equal passwords still give different files: the iv at the head also salts
    // the key, so a new iv changes the cipher text after it.
    EXPECT_NE(*engine::Files::ReadAll(a), *engine::Files::ReadAll(b));
    EXPECT_EQ(*store.Read<GameSaveSettings>(a), *store.Read<GameSaveSettings>(b));
}

TEST_F(SaveFileStoreTest, SideFileDecidesEncryption) {
    const fs::path path = dir_ / "settings.SGP";
    const auto settings = testing::FullSettingsRecord();
    SaveFileStore plain(Plain());
    ASSERT_TRUE(plain.Write(path, settings));
    // A plain file is the encoding and nothing else, with no iv in front.
    EXPECT_EQ(*engine::Files::ReadAll(path), SaveFormat::Encode(settings));

    // "False" in the side file: plain bytes, even for a store that encrypts.
    SaveFileStore store;
    EXPECT_EQ(*store.Read<GameSaveSettings>(path), settings);

    // No side file: encrypted, so plain bytes do not decrypt.
    fs::remove(SaveFileStore::SideFilePath(path));
    EXPECT_THROW(store.Read<GameSaveSettings>(path), SaveDecodeError);
}

TEST_F(SaveFileStoreTest, WritingKeepsOtherSideFileMembers) {
    const fs::path path = dir_ / "p.SGP";
    // The side file is in place before the record, with the flag at False and a foreign member.
    // The write has to turn the flag over without losing the member.
    ASSERT_TRUE(engine::Files::WriteAtomicText(SaveFileStore::SideFilePath(path),
                                               "\xEF\xBB\xBF{\"Encrypted\":\"False\",\"Owner\":\"x\"}"));
    SaveFileStore store;
    ASSERT_TRUE(store.Write(path, testing::FullProgressRecord()));
    const auto side = engine::Files::ReadText(SaveFileStore::SideFilePath(path));
    // Searched piece by piece, so the test does not depend on the order of the members.
    EXPECT_NE(side->find("\"Encrypted\":\"True\""), std::string::npos);
    EXPECT_NE(side->find("\"Owner\":\"x\""), std::string::npos);
    EXPECT_EQ(*store.Read<PlayerProgressData>(path), testing::FullProgressRecord());
}

TEST_F(SaveFileStoreTest, WrongPasswordAndDamageFailCleanly) {
    const fs::path path = dir_ / "s.SGP";
    SaveFileStore store;
    ASSERT_TRUE(store.Write(path, testing::FullSettingsRecord()));
    SaveFileStore other(WithPassword("OTHER"));
    // A try block is used here because the message is checked as well: it must name the file that
    // failed.
    try {
        other.Read<GameSaveSettings>(path);
        // This records a failure without throwing, so the handler below cannot swallow it.
        ADD_FAILURE() << "a wrong password decoded";
    } catch (const SaveDecodeError& e) {
        // Bad padding, or by chance valid padding over bytes that do not decode: both are decode errors.
        EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
    }
    // Seven bytes are too few even for the 16-byte iv. The side file of the first write still says
    // encrypted, so the store does try to decrypt them.
    ASSERT_TRUE(engine::Files::WriteAtomic(path, engine::Bytes(7, 0x42)));
    EXPECT_THROW(store.Read<GameSaveSettings>(path), SaveDecodeError);
}

TEST_F(SaveFileStoreTest, ReadsAFileEncryptedByAnotherTool) {
    // Made with: key = PBKDF2-HMAC-SHA1("KWTNB", salt = iv, 100 iterations, 16 bytes) (openssl kdf and
    // python's hashlib agree: 164ad4f5ef7d0fe33d4f725f7c662dbe), then
    // printf 'toy trains on wooden blocks' | openssl enc -aes-128-cbc -K <key> -iv 000102...0f
    const fs::path path = dir_ / "openssl.SGP";
    // These 16 bytes are the iv, stored as the start of the file.
    engine::Bytes file = FromHex("000102030405060708090a0b0c0d0e0f");
    // The text has 27 characters, which padding brings to 32 bytes, or two blocks.
    const engine::Bytes cipher = FromHex("48b67b8679c36b19583c14e1761a1040ede82635444ef37424262bbb93a1578f");
    file.insert(file.end(), cipher.begin(), cipher.end());
    ASSERT_TRUE(engine::Files::WriteAtomic(path, file));
    // There is no side file, so the contents count as encrypted. ReadBytes stops after decryption,
    // which is needed here because the text is not an encoded record.
    const auto plain = SaveFileStore{}.ReadBytes(path);
    ASSERT_TRUE(plain);
    EXPECT_EQ(std::string(plain->begin(), plain->end()), "toy trains on wooden blocks");
}

TEST_F(SaveFileStoreTest, MissingFileGivesDefaultWithWarning) {
    engine::LogCapture log;
    SaveFileStore store;
    EXPECT_FALSE(store.Read<GameSaveSettings>(dir_ / "none.SGP"));
    GameSaveSettings fallback;
    fallback.quality = 3;
    // With a fallback the result is that record, so its quality of 3 comes back; without one, as
    // above, the result is empty.
    EXPECT_EQ(store.Read<GameSaveSettings>(dir_ / "none.SGP", fallback)->quality, 3);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 2);
    EXPECT_FALSE(store.Exists(dir_ / "none.SGP"));
}

TEST_F(SaveFileStoreTest, RefusedNamesAndAbsentRecords) {
    SaveFileStore store;
    const GameSaveSettings s;
    EXPECT_THROW(store.Write(fs::path{}, s), std::invalid_argument);
    EXPECT_THROW(store.Read<GameSaveSettings>(fs::path{}), std::invalid_argument);
    // Such a record would have the name of another record's side file: "x.sgpmeta" belongs to a
    // record "x".
    EXPECT_THROW(store.Write(dir_ / "x.sgpmeta", s), std::invalid_argument);
    EXPECT_THROW(store.Read<GameSaveSettings>(dir_ / "x.sgpmeta"), std::invalid_argument);
    // A name merely containing the word still gets its own side file.
    EXPECT_EQ(SaveFileStore::SideFilePath(dir_ / "my_sgpmeta.SGP"), dir_ / "my_sgpmeta.SGP.sgpmeta");

    engine::LogCapture log;
    // The type is spelled out because it cannot be deduced from nullptr. An absent record is
    // reported by false and a log line, with no exception and no file.
    EXPECT_FALSE(store.Write<GameSaveSettings>(dir_ / "n.SGP", nullptr));
    EXPECT_TRUE(log.Contains("nothing to write"));
    EXPECT_FALSE(engine::Files::Exists(dir_ / "n.SGP"));
}

}  // namespace
}  // namespace TamselPuzzle
