// The program started from its command line, as a child process: the usage and the
// version without a window, options that do not go together and a saved game it refuses,
// each with its status and its one line on standard error.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli_process.h"

namespace {

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// A folder of its own for what the program writes at every start (its desktop entry).
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = std::filesystem::temp_directory_path() / ("corvane-program-" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_dir);
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }

  // The toolkit's platform: "offscreen", or one that does not exist, which ends any
  // program that starts the toolkit at once. The toolkit's own warnings about the test
  // machine (no runtime folder, a platform without a window manager) are silenced.
  Outcome Start(const std::string& program, const std::vector<std::string>& args, const std::string& platform,
                const std::string& language = "en_GB.UTF-8") {
    CliProcess child(program, args,
                     {"QT_QPA_PLATFORM=" + platform, "QT_LOGGING_RULES=*.warning=false",
                      "XDG_DATA_HOME=" + m_dir.string(), "LC_ALL", "LC_MESSAGES", "LANG=" + language});
    Outcome run{};
    run.status = child.Finish(&run.out);
    run.err = child.Errors();
    return run;
  }

  std::string File(const std::string& name, const std::string& bytes) {
    const std::string path = (m_dir / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  std::filesystem::path m_dir;
};

constexpr const char* kNoToolkit = "no-such-platform";

}  // namespace

TEST_F(ProgramTest, TheCommandLineAnswersAsCommandLinesDo) {
  const std::string game = File("game.cvn", "not a game");
  const struct {
    std::vector<std::string> args;
    const char* platform;
    int status;
    std::string out;  // the whole of it, or its beginning when it ends with "..."
    std::string err;
  } cases[] = {
      {{"--help"}, kNoToolkit, 0, "usage: corvane [SAVED-GAME.cvn]\n...", ""},
      {{"-h"}, kNoToolkit, 0, "usage: corvane [SAVED-GAME.cvn]\n...", ""},
      {{"--version"}, kNoToolkit, 0, "corvane 1.0.0.5\n", ""},
      {{"--serve", "--connect", "10.0.0.7"},
       kNoToolkit,
       2,
       "",
       "corvane: Give one of --serve, --connect, --dxp-connect and --dxp-listen, once.\n"},
      {{"--serve", "0"},
       kNoToolkit,
       2,
       "",
       "corvane: --serve: the port must be a whole number from 1 to 9999, not \"0\".\n"},
      {{"--connect", "10.0.0.7:0"},
       kNoToolkit,
       2,
       "",
       "corvane: --connect: the port must be a whole number from 1 to 9999, not \"0\".\n"},
      {{"--dxp-listen", "65536"},
       kNoToolkit,
       2,
       "",
       "corvane: --dxp-listen: the port must be a whole number from 1 to 65535, not \"65536\".\n"},
      {{"--dxp-connect", "localhost"},
       kNoToolkit,
       2,
       "",
       "corvane: --dxp-connect: \"localhost\" is not an address (a dotted IPv4 address such as "
       "192.168.1.10).\n"},
      {{"--name", "Ann"},
       kNoToolkit,
       2,
       "",
       "corvane: --name goes with --serve, --connect, --dxp-connect or --dxp-listen.\n"},
      // A saved game is known to be one once the toolkit has taken its own options.
      {{"--serve", "9000", game},
       "offscreen",
       2,
       "",
       "corvane: \"" + game +
           "\": a saved game cannot be opened together with --serve, --connect, "
           "--dxp-connect or --dxp-listen.\n"},
      {{"-platform", "offscreen", "--connect", "10.0.0.7", "--", game},
       kNoToolkit,
       2,
       "",
       "corvane: \"" + game +
           "\": a saved game cannot be opened together with --serve, --connect, --dxp-connect or "
           "--dxp-listen.\n"},
      {{"--dxp-listen", game},
       "offscreen",
       2,
       "",
       "corvane: \"" + game +
           "\": a saved game cannot be opened together with --serve, --connect, --dxp-connect or "
           "--dxp-listen.\n"},
  };
  for (const auto& c : cases) {
    const Outcome run = Start(CORVANE_PROGRAM, c.args, c.platform);
    const std::string what = c.args.front() + " " + c.args.back();
    EXPECT_EQ(run.status, c.status) << what << ": " << run.err;
    if (c.out.size() > 3 && c.out.substr(c.out.size() - 3) == "...")
      EXPECT_EQ(run.out.rfind(c.out.substr(0, c.out.size() - 3), 0), 0u) << what << ": " << run.out;
    else
      EXPECT_EQ(run.out, c.out) << what;
    EXPECT_EQ(run.err, c.err) << what;
  }
}

// The box names the file and the reason in the interface language under its French line;
// standard error has the reason in English, and the status says the start failed.
TEST_F(ProgramTest, ASavedGameItRefusesEndsWithStatusOneAndTheReason) {
  const std::string bad = File("bad colour.cvn",
                               "_N_N_N_N_N\r\nN_N_N_N_N_\r\n_N_N_N_N_N\r\nN_N_N_N_N_\r\n_X_X_X_X_X\r\n"
                               "X_X_X_X_X_\r\n_B_B_B_B_B\r\nB_B_B_B_B_\r\n_B_B_B_B_B\r\nB_B_B_B_B_\r\n"
                               "W\r\n3\r\nn\r\nn\r\n3\r\n\r\n");
  const std::string missing = (m_dir / "missing.cvn").string();
  const struct {
    std::string path;
    const char* language;
    std::string box;
    std::string err;
  } cases[] = {
      {bad, "de_DE.UTF-8", "Zeile 11: die Farbe des Spielers muss \"B\" oder \"N\" sein.",
       "line 11: the player's colour must be \"B\" or \"N\""},
      {missing, "fr_FR.UTF-8", "Ce fichier n'existe pas.", "there is no such file"},
  };
  for (const auto& c : cases) {
    const Outcome run = Start(CORVANE_ANSWERING, {c.path}, "offscreen", c.language);
    EXPECT_EQ(run.status, 1) << c.path;
    EXPECT_EQ(run.out, "Fichier Corvane invalide: démarrer Corvane.exe\n" + c.path + "\n" + c.box + "\n");
    EXPECT_EQ(run.err, "corvane: " + c.path + ": " + c.err + "\n");
  }
}
