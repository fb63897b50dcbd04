#include "net/ui/net_texts.h"

#include "app/localised_texts.h"

namespace {

using Texts = const char* [kLanguageCount];

// The toolkit's own wording for the fields of a dialog, as in the difficulty dialog.
constexpr Texts kPortRange = {
    "Bitte geben Sie eine ganze Zahl zwischen 1 und 9999 ein.",
    "Please enter an integer between 1 and 9999.",
    "Ingrese un número entero entre 1 y 9999.",
    "Veuillez entrer un nombre entier compris entre 1 et 9999.",
};
constexpr Texts kTooManyCharacters = {
    "Geben Sie höchstens %1 Zeichen ein.",
    "Enter no more than %1 characters.",
    "No escriba más de %1 caracteres.",
    "N'entrez pas plus de %1 caractères.",
};
constexpr Texts kCannotListen = {
    "Auf Port %1 kann nicht auf einen Client gewartet werden.\n(%2)",
    "Cannot wait for a client on port %1.\n(%2)",
    "No se puede esperar a un cliente en el puerto %1.\n(%2)",
    "Impossible d'attendre un client sur le port %1.\n(%2)",
};
constexpr Texts kInvalidMove = {
    "*** Ungültiger Zug empfangen: nicht gespielt ***\n",
    "*** Invalid move received: not played ***\n",
    "*** Movimiento inválido recibido: no se juega ***\n",
    "*** Coup invalide reçu : non joué ***\n",
};

QString Current(const Texts& texts) { return QString::fromUtf8(texts[g_language]); }

}  // namespace

QString PortRangeMessage() { return Current(kPortRange); }

QString TooManyCharactersMessage(int limit) { return Current(kTooManyCharacters).arg(limit); }

QString CannotListenMessage(int port, const QString& reason) {
  return Current(kCannotListen).arg(port).arg(reason);
}

QString InvalidMoveReceivedLine() { return Current(kInvalidMove); }
