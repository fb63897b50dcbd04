#include "net/ui/chat_outlet.h"

#include "net/dxp_session.h"
#include "net/link.h"
#include "net/records.h"
#include "net/ui/wire_text.h"

QString RecordChatOutlet::AsRead(const QString& line) const {
  const TextRecord record = EncodeTextRecord(ToWire(line));
  return FromWire(DecodeTextRecord(record.data()));
}

// The link itself reports a connection it loses.
bool RecordChatOutlet::Send(const QString& line) {
  if (m_pLink == nullptr) return false;
  const TextRecord record = EncodeTextRecord(ToWire(line));
  m_pLink->Send(record.data(), record.size());
  return true;
}

namespace {

// A message has no line breaks; the characters beyond ASCII become "?" when it is written.
std::string DxpChatText(const QString& line) {
  QString flat = line;
  flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return flat.toLatin1().toStdString();
}

}  // namespace

QString DxpChatOutlet::AsRead(const QString& line) const {
  return QString::fromLatin1(EncodeDxp(DxpChat{DxpChatText(line)}).substr(1));
}

bool DxpChatOutlet::Send(const QString& line) {
  if (!m_connected) return false;
  m_session.SendChat(DxpChatText(line));
  return true;
}
