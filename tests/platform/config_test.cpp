/*
 * Checks how a YAML file is laid over default settings and which message each mistake produces.
 * Nearly every test goes through load(), which writes the text to a temporary setup.yaml and reads
 * it back. The defaults therefore show wherever the text is silent.
 */
#include "platform/config.h"

#include <gmock/gmock.h>

#include "tests/support/engine_temp_folder.h"

namespace platform {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::ThrowsMessage;

Config load(std::string_view yaml, Config defaults = playtestDefaults()) {
  const tests::TempFolder folder;
  // The folder lasts until the configuration has been read, and is then no longer needed. The
  // fixed file name is what the expected messages begin with.
  return loadConfig(folder.write("setup.yaml", yaml), std::move(defaults));
}

TEST(Config, LaysTheFileOverTheDefaults) {
  const Config config = load(R"(
device: {memory_mb: 1024, online: false, board_platform: lito}
consent: error
ads: {max: show_fails}
purchase: unavailable
remote: {LED_Banner: false, Ads_Frequency_V2: 2}
game_analytics_remote: {cars: "3,1,2"}
probe_url: http://127.0.0.1:8000/
privacy_url: file:///privacy.html
)");
  EXPECT_EQ(config.device.memoryMb, 1024);
  // Not in the text, so the default stays although other keys of the same map are given. The same
  // goes for `admob` beside `max`.
  EXPECT_EQ(config.device.freeMemoryMb, playtestDefaults().device.freeMemoryMb);
  EXPECT_EQ(config.device.online, false);
  EXPECT_EQ(config.device.boardPlatform, "lito");
  EXPECT_EQ(config.consent, ConsentMode::Error);
  EXPECT_EQ(config.ads.admob, AdMode::Fill);
  EXPECT_EQ(config.ads.max, AdMode::ShowFails);
  EXPECT_EQ(config.purchase, PurchaseMode::Unavailable);
  // Remote values are kept as texts, whatever they look like in YAML: false becomes "false" and 2
  // becomes "2".
  EXPECT_EQ(config.remote, (RemoteValues{{"LED_Banner", "false"}, {"Ads_Frequency_V2", "2"}}));
  EXPECT_FALSE(config.remoteFails);
  EXPECT_EQ(config.gameAnalyticsRemote.at("cars"), "3,1,2");
  EXPECT_EQ(config.probeUrl, "http://127.0.0.1:8000/");
  EXPECT_EQ(config.privacyUrl, "file:///privacy.html");
}

TEST(Config, TakesTheShortForms) {
  EXPECT_EQ(load("", gameDefaults()).probeUrl, gameDefaults().probeUrl);
  EXPECT_EQ(load("probe_url: ''", gameDefaults()).probeUrl, "");
  // `remote` takes either a map of values or this one word. Another word is refused as not being a
  // map.
  EXPECT_TRUE(load("remote: fails").remoteFails);
}

TEST(Config, NamesTheFileAndLineOfAMistake) {
  // Pairs a text with the message that must follow the file name. Lines count from 1, and a
  // repeated key is reported where it appears the second time. The large number is refused for not
  // fitting, with the same words as a text or a negative one. For the unbalanced bracket at the
  // end just the line is compared, not the wording.
  const std::pair<const char*, const char*> mistakes[] = {
      {"consent: error\nconsnet: error", ":2: unknown key 'consnet'"},
      {"device:\n  online: true\n  online: false", ":3: 'online' must be given only once"},
      {"device:\n  memory_mb: lots", ":2: 'memory_mb' must be a whole number"},
      {"device: {memory_mb: -1}", ":1: 'memory_mb' must be a whole number"},
      {"device: {memory_mb: 99999999999}", ":1: 'memory_mb' must be a whole number"},
      {"device: {online: [true]}", ":1: 'online' must be true or false"},
      {"ads: fill", ":1: 'ads' must be a map"},
      {"ads: {max: full}", ":1: 'max' must be one of fill, no_fill, show_fails"},
      {"remote: works", ":1: 'remote' must be a map"},
      {"remote: {a: [1]}", ":1: 'a' must be a text"},
      {"probe_url: file:///etc/passwd", ":1: 'probe_url' must be empty or an http"},
      {"privacy_url: --help", ":1: 'privacy_url' must be empty or an http"},
      {"- consent", ":1: 'setup.yaml' must be a map"},
      {"consent: error\nads: {max: fill]", ":2: "},
  };
  for (const auto& [yaml, message] : mistakes) {
    // Matches a part of the message, so what stands before the file name doesn't matter.
    EXPECT_THAT([&] { load(yaml); }, ThrowsMessage<std::runtime_error>(HasSubstr(std::string("setup.yaml") + message)));
  }
}

TEST(Config, RefusesWhatIsNoFile) {
  const tests::TempFolder folder;
  // A folder exists but can't be read as a file, so it must fail just like a missing path. No line
  // number follows, as there is no text to point into.
  for (const auto& path : {folder.path(), folder.path() / "missing.yaml"}) {
    EXPECT_THAT([&] { loadConfig(path, {}); }, ThrowsMessage<std::runtime_error>(EndsWith("can't be read")));
  }
}

}  // namespace
}  // namespace platform
