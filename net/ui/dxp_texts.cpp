// The texts of a game against another program over DXP, in the four languages (UTF-8).
#include "net/ui/dxp_texts.h"

#include "engine/types.h"
#include "net/ui/net_texts.h"

const LocalisedTable<1> g_txtDxpMenu = {{
    {{"Gegen ein Programm über DXP spielen", "Play a program over DXP", "Jugar contra un programa por DXP",
      "Jouer contre un programme par DXP"}},
}};

const LocalisedTable<9> g_txtDxpDlg = {{
    {{"Partie gegen ein Programm über DXP", "Play a program over DXP", "Partida contra un programa por DXP",
      "Partie contre un programme par DXP"}},
    {{"Mit dem anderen Programm verbinden (Initiator)", "Connect to the other program (initiator)",
      "Conectarse al otro programa (iniciador)", "Se connecter à l'autre programme (initiateur)"}},
    {{"Auf das andere Programm warten (Follower)", "Wait for the other program (follower)",
      "Esperar al otro programa (seguidor)", "Attendre l'autre programme (suiveur)"}},
    {{"IP-Adresse des Programms :", "The program's IP address :", "Dirección IP del programa :",
      "Adresse IP du programme :"}},
    {{"Ihre Farbe :", "Your colour :", "Su color :", "Votre couleur :"}},
    {{"Weiß", "White", "Blancas", "Blancs"}},
    {{"Schwarz", "Black", "Negras", "Noirs"}},
    {{"Verbinden", "Connect", "Conectar", "Connexion"}},
    {{"Das andere Programm muss DXP sprechen, das DamExchange-Protokoll.\n"
      "Als Initiator wählen Sie die Farben und verbinden sich mit dem\n"
      "Programm, das als Follower wartet; als Follower warten Sie, bis\n"
      "sich ein Programm verbindet, und es wählt die Farben.\n"
      "Beide benutzen Port 27531, wenn sie nichts anderes vereinbaren.\n",
      "The other program must speak DXP, the DamExchange protocol.\n"
      "As initiator you choose the colours and connect to the\n"
      "program, which waits as follower; as follower you wait\n"
      "for a program to connect, and it chooses the colours.\n"
      "Both use port 27531 unless they agree on another.\n",
      "El otro programa debe hablar DXP, el protocolo DamExchange.\n"
      "Como iniciador usted elige los colores y se conecta al\n"
      "programa, que espera como seguidor; como seguidor usted\n"
      "espera a que un programa se conecte, y este elige los colores.\n"
      "Ambos usan el puerto 27531 salvo que acuerden otro.\n",
      "L'autre programme doit parler DXP, le protocole DamExchange.\n"
      "En initiateur vous choisissez les couleurs et vous vous\n"
      "connectez au programme, qui attend en suiveur ; en suiveur\n"
      "vous attendez qu'un programme se connecte, et il choisit les couleurs.\n"
      "Les deux utilisent le port 27531 sauf accord contraire.\n"}},
}};

namespace {

using Texts = const char* [kLanguageCount];

constexpr Texts kPortRange = {
    "Bitte geben Sie eine ganze Zahl zwischen 1 und 65535 ein.",
    "Please enter an integer between 1 and 65535.",
    "Ingrese un número entero entre 1 y 65535.",
    "Veuillez entrer un nombre entier compris entre 1 et 65535.",
};
constexpr Texts kCannotListen = {
    "Auf Port %1 kann nicht auf das andere Programm gewartet werden.\n(%2)",
    "Cannot wait for the other program on port %1.\n(%2)",
    "No se puede esperar al otro programa en el puerto %1.\n(%2)",
    "Impossible d'attendre l'autre programme sur le port %1.\n(%2)",
};
constexpr Texts kWaiting = {
    "*** Warten auf das andere Programm auf Port %1...\n",
    "*** Waiting for the other program on port %1...\n",
    "*** Esperando al otro programa en el puerto %1...\n",
    "*** En attente de l'autre programme sur le port %1...\n",
};
constexpr Texts kConnecting = {
    "*** Verbindung zu %1:%2...\n",
    "*** Connecting to %1:%2...\n",
    "*** Conectando con %1:%2...\n",
    "*** Connexion à %1:%2...\n",
};
constexpr Texts kConnected = {
    "*** Mit dem anderen Programm verbunden ***\n",
    "*** Connected to the other program ***\n",
    "*** Conectado al otro programa ***\n",
    "*** Connecté à l'autre programme ***\n",
};
constexpr Texts kGameStarted = {
    "*** Partie gegen %1: Sie spielen %2 ***\n",
    "*** Game against %1: you play %2 ***\n",
    "*** Partida contra %1: usted juega con %2 ***\n",
    "*** Partie contre %1 : vous jouez les %2 ***\n",
};
constexpr Texts kWhiteWord = {"Weiß", "white", "blancas", "blancs"};
constexpr Texts kBlackWord = {"Schwarz", "black", "negras", "noirs"};
constexpr Texts kDeclined = {
    "*** Das andere Programm lehnt die Partie ab (%1) ***\n",
    "*** The other program declined the game (%1) ***\n",
    "*** El otro programa rechazó la partida (%1) ***\n",
    "*** L'autre programme a refusé la partie (%1) ***\n",
};
constexpr Texts kRefused = {
    "*** Vom anderen Programm abgelehnt: %1 ***\n",
    "*** Refused from the other program: %1 ***\n",
    "*** Rechazado del otro programa: %1 ***\n",
    "*** Refusé de l'autre programme : %1 ***\n",
};
constexpr Texts kGaveUp = {
    "*** Das andere Programm gibt auf ***\n",
    "*** The other program gave up ***\n",
    "*** El otro programa se rinde ***\n",
    "*** L'autre programme abandonne ***\n",
};
constexpr Texts kDraw = {
    "*** Die Partie endet remis ***\n",
    "*** The game ends in a draw ***\n",
    "*** La partida termina en tablas ***\n",
    "*** La partie est nulle ***\n",
};
constexpr Texts kUnfinished = {
    "*** Die Partie endet ohne Ergebnis ***\n",
    "*** The game ended without a result ***\n",
    "*** La partida terminó sin resultado ***\n",
    "*** La partie s'est terminée sans résultat ***\n",
};
constexpr Texts kBoardReplaced = {
    "*** Das Brett zeigt die Partie nicht mehr: sie ist beendet ***\n",
    "*** The board no longer shows the game: it is ended ***\n",
    "*** El tablero ya no muestra la partida: ha terminado ***\n",
    "*** Le damier ne montre plus la partie : elle est terminée ***\n",
};

QString Current(const Texts& texts) { return QString::fromUtf8(texts[g_language]); }

}  // namespace

QString DxpPortRangeMessage() { return Current(kPortRange); }

QString DxpCannotListenMessage(int port, int error) {
  return Current(kCannotListen).arg(port).arg(SystemErrorText(error));
}

QString DxpWaitingLine(int port) { return Current(kWaiting).arg(port); }
QString DxpConnectingLine(const QString& address, int port) {
  return Current(kConnecting).arg(address).arg(port);
}
QString DxpConnectedLine() { return Current(kConnected); }

QString DxpGameStartedLine(const QString& peerName, char colour) {
  return Current(kGameStarted).arg(peerName, Current(colour == kBlack ? kBlackWord : kWhiteWord));
}

QString DxpDeclinedLine(const QString& why) { return Current(kDeclined).arg(why); }
QString DxpRefusedLine(const QString& why) { return Current(kRefused).arg(why); }
QString DxpGaveUpLine() { return Current(kGaveUp); }
QString DxpDrawLine() { return Current(kDraw); }
QString DxpUnfinishedLine() { return Current(kUnfinished); }
QString DxpBoardReplacedLine() { return Current(kBoardReplaced); }
