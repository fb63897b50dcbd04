// The saved-game file: its exact bytes, the round trip, and every rule of validity.

#include <gtest/gtest.h>

#include <string>

#include "board_fixture.h"
#include "game/saved_game.h"

namespace {

const char* const kOpeningFile =
    "_N_N_N_N_N\r\nN_N_N_N_N_\r\n_N_N_N_N_N\r\nN_N_N_N_N_\r\n_X_X_X_X_X\r\n"
    "X_X_X_X_X_\r\n_B_B_B_B_B\r\nB_B_B_B_B_\r\n_B_B_B_B_B\r\nB_B_B_B_B_\r\n"
    "B\r\n3\r\nn\r\nn\r\n3\r\n\r\n";

std::string FileWithLine(int number, const std::string& text) {
  std::string file;
  std::string rest = kOpeningFile;
  for (int line = 1; !rest.empty(); ++line) {
    const std::size_t end = rest.find("\r\n");
    const std::string current = end == std::string::npos ? rest : rest.substr(0, end);
    file += (line == number ? text : current) + (end == std::string::npos ? "" : "\r\n");
    rest = end == std::string::npos ? "" : rest.substr(end + 2);
  }
  return file;
}

TEST(SavedGame, NewGameIsTheExpected137Bytes) {
  GameState game;
  game.ResetGame(1);
  const std::string bytes = WriteSavedGame(SavedGameOf(game, 3));
  EXPECT_EQ(bytes.size(), 137u);
  EXPECT_EQ(bytes, kOpeningFile);
}

TEST(SavedGame, RoundTripRestoresEverythingWithTheHumanToMove) {
  GameState game;
  game.m_humanColour = kBlack;
  game.m_level = 12;
  game.m_aggressivity = 'a';
  game.m_defence = 'd';
  game.ResetGame(1);
  game.m_board.at(6, 1) = kEmpty;
  game.m_board.at(4, 3) = kBlackKing;
  game.m_takenByOpponent = "NM";
  game.m_takenByHuman = "BDB";
  const SavedGame saved = SavedGameOf(game, 8);

  SavedGame read;
  std::string error;
  ASSERT_TRUE(ReadSavedGame(WriteSavedGame(saved), read, error)) << error;
  GameState loaded;
  loaded.m_gameMode = 2;
  loaded.m_moveCount = 9;
  loaded.m_gameOver = true;
  LoadSavedGame(loaded, read);
  EXPECT_EQ(read.skin, 8);
  EXPECT_EQ(loaded.m_board, game.m_board);
  EXPECT_EQ(loaded.m_humanColour, kBlack);
  EXPECT_EQ(loaded.m_computerColour, kWhite);
  EXPECT_EQ(loaded.m_level, 12);
  EXPECT_EQ(loaded.m_aggressivity, 'a');
  EXPECT_EQ(loaded.m_defence, 'd');
  EXPECT_EQ(loaded.m_takenByOpponent, "NM");
  EXPECT_EQ(loaded.m_takenByHuman, "BDB");
  EXPECT_EQ(loaded.m_sideToMove, kBlack);
  EXPECT_EQ(loaded.m_moveCount, 0);
  EXPECT_FALSE(loaded.m_gameOver);
  EXPECT_FALSE(loaded.m_opponentTurnPending);
  EXPECT_EQ(loaded.m_searchSign, +1);  // human black, even level
  EXPECT_EQ(loaded.m_gameMode, 2);     // a load keeps the mode
  EXPECT_EQ(loaded.m_whitePieces.size(), 20u);
  EXPECT_EQ(loaded.m_blackPieces.size(), 20u);
  EXPECT_FALSE(loaded.m_legalMoves.empty());
}

TEST(SavedGame, CapturedRows) {
  SavedGame read;
  std::string error;
  // Only the human has taken: line 16 empty, line 17 holds the codes, no line end.
  ASSERT_TRUE(ReadSavedGame(std::string(kOpeningFile) + "NNM", read, error)) << error;
  EXPECT_EQ(read.takenByOpponent, "");
  EXPECT_EQ(read.takenByHuman, "NNM");
  // Codes other than B, D, N, M are dropped; missing rows are empty.
  ASSERT_TRUE(ReadSavedGame(FileWithLine(16, "B?xD N\t"), read, error)) << error;
  EXPECT_EQ(read.takenByOpponent, "BDN");
  ASSERT_TRUE(ReadSavedGame(std::string(kOpeningFile).substr(0, 135), read, error)) << error;
  EXPECT_EQ(read.takenByOpponent, "");
  EXPECT_EQ(read.takenByHuman, "");
}

TEST(SavedGame, LineEndsAndSkinRange) {
  std::string lf = kOpeningFile;
  for (std::size_t at; (at = lf.find('\r')) != std::string::npos;) lf.erase(at, 1);
  SavedGame read;
  std::string error;
  ASSERT_TRUE(ReadSavedGame(lf, read, error)) << error;
  EXPECT_EQ(read.board, OpeningBoard(kWhite));
  for (const char* skin : {"12", "-1", "99999999999999999999"}) {
    ASSERT_TRUE(ReadSavedGame(FileWithLine(15, skin), read, error)) << skin << ": " << error;
    EXPECT_EQ(read.skin, 5) << skin;
  }
  ASSERT_TRUE(ReadSavedGame(FileWithLine(15, "0"), read, error));
  EXPECT_EQ(read.skin, 0);
}

TEST(SavedGame, InvalidFilesSayWhatIsWrongAndChangeNothing) {
  const struct {
    int line;
    std::string text;
    const char* says;
  } cases[] = {
      {1, "XN_N_N_N_N", "line 1"},                         // begins with a dark-square code
      {1, "_N_N_N_N_", "line 1"},                          // nine squares
      {3, "_N_N_N_N_NN", "line 3"},                        // eleven squares
      {5, "_X_X_X_X_Q", "line 5"},                         // not a square code
      {6, "__X_X_X_X_", "line 6"},                         // "_" on a dark square
      {7, "BB_B_B_B_B", "line 7"},                         // a piece on a light square
      {11, "W", "line 11"},                                // colour
      {11, "", "line 11"},          {12, "0", "line 12"},  // level
      {12, "100", "line 12"},       {12, "3a", "line 12"},
      {12, "", "line 12"},          {13, "x", "line 13"},  // aggressivity
      {14, "a", "line 14"},                                // defence
      {15, "abc", "line 15"},                              // skin
      {15, "", "line 15"},
  };
  for (const auto& c : cases) {
    SavedGame read;
    read.level = 42;
    std::string error;
    EXPECT_FALSE(ReadSavedGame(FileWithLine(c.line, c.text), read, error)) << c.line << " " << c.text;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_EQ(read.level, 42);
  }
  SavedGame read;
  std::string error;
  EXPECT_FALSE(ReadSavedGame("", read, error));
  EXPECT_FALSE(ReadSavedGame(std::string(kOpeningFile).substr(0, 100), read, error));
  EXPECT_FALSE(ReadSavedGameFile("/nonexistent/corvane/game.cvn", read, error));
  EXPECT_NE(error.find("cannot open"), std::string::npos);
}

}  // namespace
