// The record the window's game keeps, against what corvane-cli play writes for the same
// moves: the person plays the moves the tool chose for one side, the computer answers at
// level 3 as the tool's other side at level 3 does, and both give the same move lines
// and the same PDN file.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli_process.h"
#include "engine/square_numbers.h"
#include "flow_fakes.h"
#include "game/pdn.h"

namespace {

std::string ReadWhole(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The person plays the file's moves of his colour until the record holds them all.
void PlayAlong(FlowFixture& f, const PdnGame& game) {
  const char human = f.game.m_humanColour;
  const GameRecord& record = f.flow.record();
  while (record.size() < game.moves.size() && !f.game.m_gameOver) {
    ASSERT_EQ(record.present().sideToMove, human) << "ply " << record.size();
    const Path& standard = game.moves[record.size()];
    const Path move = IsStandardOrientation(human) ? standard : TurnedHalf(standard);
    f.Play(move.squares.front(), move.squares.back());
  }
}

TEST(CliFlowRecord, TheGamesRecordMatchesTheToolsSelfPlay) {
  const struct {
    char human;
    const char* levels;
    int plies;  // the computer's move is the last
  } sides[] = {{kWhite, "--white-level 1 --black-level 3", 70},
               {kBlack, "--white-level 3 --black-level 2", 71}};
  const std::string pdnPath = (std::filesystem::temp_directory_path() /
                               ("corvane-flow-record-" + std::to_string(::getpid()) + ".pdn"))
                                  .string();
  for (const auto& side : sides) {
    std::istringstream levels(side.levels);
    std::vector<std::string> args{"play"};
    for (std::string word; levels >> word;) args.push_back(word);
    for (const std::string& word :
         {std::string("--plies"), std::to_string(side.plies), std::string("--pdn"), pdnPath})
      args.push_back(word);
    CliProcess tool(args);
    std::string lines;
    ASSERT_EQ(tool.Finish(&lines), 0) << tool.Errors();
    PdnGame written;
    std::string error;
    ASSERT_TRUE(ReadPdnFile(pdnPath, written, error)) << error;

    FlowFixture f;
    f.NewQuietGame(side.human);
    PlayAlong(f, written);
    const GameRecord& record = f.flow.record();
    ASSERT_EQ(record.moves(), written.moves) << side.levels;
    EXPECT_EQ(WritePdn(record.AsPdn(written.tags, written.result)), ReadWhole(pdnPath)) << side.levels;
    std::string expected;
    for (std::size_t ply = 0; ply < record.size(); ++ply)
      expected += std::to_string(record.MoveNumber(ply)) + (record.IsWhiteMove(ply) ? ". " : "... ") +
                  record.MoveText(ply) + "\n";
    EXPECT_EQ(lines.substr(0, expected.size()), expected) << side.levels;
    EXPECT_NE(expected.find('x'), std::string::npos) << "a game with captures";
  }
  std::filesystem::remove(pdnPath);
}

}  // namespace
