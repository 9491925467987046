#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringDecoder>

namespace albor {

// The text of a data packet read piece by piece from a device, so that a large file is never
// held whole. UTF-8 when the bytes begin with its byte-order mark or declare encoding="UTF-8"
// and are valid UTF-8 throughout (checked in a first pass); otherwise the Windows code page
// (Windows-1252). Throws XmlSyntaxError for a file larger than a packet may be.
class PacketText {
  public:
    explicit PacketText(QIODevice& input);

    // The next piece of text; empty at the end.
    QString next();

  private:
    QString decode(const QByteArray& bytes);
    void count(qint64 bytes);

    QIODevice& input_;
    bool utf8_ = false;
    QStringDecoder decoder_{QStringDecoder::Utf8};
    qint64 read_ = 0;
};

}  // namespace albor
