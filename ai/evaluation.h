#pragma once
// The computer's static evaluations of a leaf position, both from white's point of
// view (positive favours white). The material count is used when both style options
// are off; the styled one, on a scale where a man is worth 3000, as soon as one is on.

#include "engine/types.h"

constexpr int kWinScore = 1000000;

struct EvaluationStyle {
  char aggressivity = 'n';  // "a": men are rewarded for advancing toward their crowning row
  char defence = 'n';       // "d": pieces on the edges, on their back row or covered from behind
  char humanColour = kWhite;

  bool IsStyled() const { return aggressivity == 'a' || defence == 'd'; }
};

// The advancement bonus of a man by row, for men moving toward row 0 and toward row 9.
// Indexed [row][col], although only the row matters.
struct AdvanceBonusTables {
  int m_advanceBonusUp[kBoardSize][kBoardSize];
  int m_advanceBonusDown[kBoardSize][kBoardSize];
  AdvanceBonusTables();
};
extern const AdvanceBonusTables g_advanceBonus;

int EvaluateMaterial(const PieceList& white, const PieceList& black);
int EvaluateStyled(const PieceList& white, const PieceList& black, const Board& board,
                   const EvaluationStyle& style);

// The evaluation the search uses at a leaf with this style.
inline int Evaluate(const PieceList& white, const PieceList& black, const Board& board,
                    const EvaluationStyle& style) {
  return style.IsStyled() ? EvaluateStyled(white, black, board, style) : EvaluateMaterial(white, black);
}
