// The texts of the move list and of looking back through the game, in the four
// languages (UTF-8).
#include "uibase/localised_texts.h"

// 0 the Options entry, 1 the window's title, 2 the line on the board while it shows an
// earlier position: %1 the moves up to it, %2 the moves of the game.
const LocalisedTable<3> g_txtMoveList = {{
    {{"Zugliste", "Move list", "Lista de jugadas", "Liste des coups"}},
    {{"Züge", "Moves", "Jugadas", "Coups"}},
    {{"Zug %1 von %2 — aufs Brett klicken oder Ende drücken, um zurückzukehren",
      "Move %1 of %2 — click the board or press End to return",
      "Jugada %1 de %2 — haga clic en el tablero o pulse Fin para volver",
      "Coup %1 sur %2 — cliquez sur le damier ou appuyez sur Fin pour revenir"}},
}};
