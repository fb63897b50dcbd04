#pragma once
// The texts of the PDN and FEN commands and of the square numbers, in the four
// languages (texts_pdn_fen.cpp): item n of g_txtPdnFen is PdnFenText n.

#include <cstddef>

#include "uibase/localised_texts.h"

enum PdnFenText : std::size_t {
  kTxtSavePdnEntry,  // Start/Save entries, in their order
  kTxtOpenPdnEntry,
  kTxtCopyFenEntry,
  kTxtPasteFenEntry,
  kTxtCopyPdnEntry,
  kTxtSquareNumbersEntry,  // the Options entry
  kTxtSavePdnTitle,        // the file dialogs' titles and their one file type
  kTxtOpenPdnTitle,
  kTxtPdnFileType,
  kTxtChooseMoveTitle,  // the dialog that chooses where an opened game is set up
  kTxtChooseMoveLabel,
  kTxtStartPosition,
  kTxtInvalidPdn,   // a PDN file refused; its name and the reason follow
  kTxtPdnTooLarge,  // %2 the most bytes a PDN file may have
  kTxtEmptyClipboard,
  kTxtInvalidFen,  // a clipboard text refused; the reason and the text follow
  kTxtPdnFenCount
};

extern const LocalisedTable<kTxtPdnFenCount> g_txtPdnFen;
