#include "net/ui/net_texts.h"

#include <cerrno>

#include "uibase/localised_texts.h"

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
// Why the system would not let the server listen.
constexpr Texts kPortInUse = {
    "ein anderes Programm benutzt diesen Port schon",
    "another program is already using this port",
    "otro programa ya está usando este puerto",
    "un autre programme utilise déjà ce port",
};
constexpr Texts kPortNotAllowed = {
    "dieses Programm darf diesen Port nicht benutzen",
    "this program is not allowed to use this port",
    "este programa no tiene permiso para usar este puerto",
    "ce programme n'a pas le droit d'utiliser ce port",
};
constexpr Texts kNoResources = {
    "dem System fehlen die Mittel für eine weitere Verbindung",
    "the system has no resources left for another connection",
    "el sistema no tiene recursos para otra conexión",
    "le système n'a plus de ressources pour une autre connexion",
};
constexpr Texts kSystemError = {
    "Systemfehler %1",
    "system error %1",
    "error del sistema %1",
    "erreur système %1",
};
constexpr Texts kNotAnAddress = {
    "\"%1\" ist keine gültige IPv4-Adresse: vier Zahlen von 0 bis 255, durch Punkte getrennt, "
    "zum Beispiel 192.168.1.10.",
    "\"%1\" is not a valid IPv4 address: four numbers from 0 to 255 with dots between them, "
    "for example 192.168.1.10.",
    "\"%1\" no es una dirección IPv4 válida: cuatro números de 0 a 255 separados por puntos, "
    "por ejemplo 192.168.1.10.",
    "\"%1\" n'est pas une adresse IPv4 valide : quatre nombres de 0 à 255 séparés par des points, "
    "par exemple 192.168.1.10.",
};
constexpr Texts kLocalAddresses = {
    "Die IPv4-Adressen dieses Computers: %1",
    "This computer's IPv4 addresses: %1",
    "Direcciones IPv4 de esta computadora: %1",
    "Adresses IPv4 de cet ordinateur : %1",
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

QString CannotListenMessage(int port, int error) {
  return Current(kCannotListen).arg(port).arg(SystemErrorText(error));
}

QString SystemErrorText(int error) {
  switch (error) {
    case EADDRINUSE:
      return Current(kPortInUse);
    case EACCES:
    case EPERM:
      return Current(kPortNotAllowed);
    case EMFILE:
    case ENFILE:
    case ENOBUFS:
    case ENOMEM:
      return Current(kNoResources);
    default:
      return Current(kSystemError).arg(error);
  }
}

QString NotAnIpv4AddressMessage(const QString& address) { return Current(kNotAnAddress).arg(address); }

QString LocalAddressesLine(const QStringList& addresses) {
  return Current(kLocalAddresses).arg(addresses.join(QStringLiteral(", ")));
}

QString InvalidMoveReceivedLine() { return Current(kInvalidMove); }
