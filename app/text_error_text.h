#pragma once
// Why a PDN game or a FEN was refused, said in the interface language, and the input
// the message quotes, shown on one line and cut short.

#include <QString>

#include "engine/text_problem.h"

// The reason from g_txtTextProblems: the line, the FEN tag and the problem, with the
// input it quotes as OneLine shows it.
QString TextErrorText(const TextError& error);

// On one line, at most so long: a message quotes what was refused, which may be a whole
// file's line or the clipboard's text.
QString OneLine(const QString& text);
