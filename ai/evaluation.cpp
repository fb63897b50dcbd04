#include "ai/evaluation.h"

namespace {

constexpr int kUpByRow[kBoardSize] = {30, 25, 20, 15, 12, 10, 8, 6, 4, 2};

// When both sides are gone, the second test decides: black's empty list wins for white.
int BaseScore(const PieceList& white, const PieceList& black) {
  int score = 0;
  if (white.empty()) score = -kWinScore;
  if (black.empty()) score = +kWinScore;
  return score;
}

bool Holds(const Board& board, int row, int col, char man, char king) {
  const char code = board.at(row, col);
  return code == man || code == king;
}

// Two for a piece on a side edge or its own back row; otherwise one for each own
// piece diagonally behind it. The squares behind are inside the board, because
// edge and back-row pieces take the first branch.
int RearCover(const Cell& cell, const Board& board, int rearRow, int behind, char man, char king) {
  if (cell.col == 0 || cell.col == kBoardSize - 1 || cell.row == rearRow) return 2;
  const int b = cell.row + behind;
  return (Holds(board, b, cell.col - 1, man, king) ? 1 : 0) +
         (Holds(board, b, cell.col + 1, man, king) ? 1 : 0);
}

}  // namespace

AdvanceBonusTables::AdvanceBonusTables() {
  for (int row = 0; row < kBoardSize; ++row) {
    for (int col = 0; col < kBoardSize; ++col) {
      m_advanceBonusUp[row][col] = kUpByRow[row];
      m_advanceBonusDown[row][col] = kUpByRow[kBoardSize - 1 - row];
    }
  }
}

const AdvanceBonusTables g_advanceBonus;

int EvaluateMaterial(const PieceList& white, const PieceList& black) {
  int score = BaseScore(white, black);
  for (const Cell& cell : white) score += cell.tag == kManTag ? 1 : cell.tag == kKingTag ? 3 : 0;
  for (const Cell& cell : black) score -= cell.tag == kManTag ? 1 : cell.tag == kKingTag ? 3 : 0;
  return score;
}

int EvaluateStyled(const PieceList& white, const PieceList& black, const Board& board,
                   const EvaluationStyle& style) {
  const bool humanWhite = style.humanColour == kWhite;
  const auto& whiteAdvance = humanWhite ? g_advanceBonus.m_advanceBonusUp : g_advanceBonus.m_advanceBonusDown;
  const auto& blackAdvance = humanWhite ? g_advanceBonus.m_advanceBonusDown : g_advanceBonus.m_advanceBonusUp;
  // The human's side has its rear on row 9 and is covered from row + 1.
  const int whiteRear = humanWhite ? 9 : 0, whiteBehind = humanWhite ? +1 : -1;
  const int blackRear = humanWhite ? 0 : 9, blackBehind = -whiteBehind;

  int score = BaseScore(white, black);
  for (const Cell& cell : white) {
    if (cell.tag == kManTag) {
      score += 3000;
      if (style.aggressivity == 'a') score += whiteAdvance[cell.row][cell.col];
    } else if (cell.tag == kKingTag) {
      score += 9000;
    }
    if (style.defence == 'd') score += RearCover(cell, board, whiteRear, whiteBehind, kWhiteMan, kWhiteKing);
  }
  for (const Cell& cell : black) {
    if (cell.tag == kManTag) {
      score -= 3000;
      if (style.aggressivity == 'a') score -= blackAdvance[cell.row][cell.col];
    } else if (cell.tag == kKingTag) {
      score -= 9000;
    }
    if (style.defence == 'd') score -= RearCover(cell, board, blackRear, blackBehind, kBlackMan, kBlackKing);
  }
  return score;
}
