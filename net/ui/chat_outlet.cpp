#include "net/ui/chat_outlet.h"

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
