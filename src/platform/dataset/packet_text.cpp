#include "platform/dataset/packet_text.h"

#include <QRegularExpression>
#include <algorithm>

#include "platform/ansi/ansi.h"
#include "platform/dataset/packet_limits.h"
#include "platform/dataset/xml_scanner.h"

namespace albor {
namespace {

constexpr qint64 kPieceBytes = 1 << 20;
constexpr qint64 kDeclarationBytes = 1024;
const QByteArray kByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

[[noreturn]] void tooLarge() {
    throw XmlSyntaxError{QStringLiteral("o arquivo passa de %1 MB, o maior pacote de dados aceito")
                             .arg(packet_limits::kMaxBytes >> 20)};
}

// The next piece of the device's bytes. A device that knows its size is asked for no more than
// it holds: a piece's buffer is allocated whole, and most packets are a few kilobytes.
QByteArray readPiece(QIODevice& input) {
    if (input.isSequential())
        return input.read(kPieceBytes);
    return input.read(std::clamp(input.bytesAvailable(), qint64{1}, kPieceBytes));
}

bool declaresUtf8(const QByteArray& head) {
    static const QRegularExpression encoding(QStringLiteral(R"(encoding\s*=\s*["']utf-8["'])"),
                                             QRegularExpression::CaseInsensitiveOption);
    const qsizetype end = head.indexOf("?>");
    if (!head.startsWith("<?xml") || end < 0)
        return false;
    return encoding.match(QString::fromLatin1(head.left(end))).hasMatch();
}

// Reads the rest of the device and puts it back where it was.
bool restIsUtf8(QIODevice& input) {
    const qint64 start = input.pos();
    QStringDecoder utf8(QStringDecoder::Utf8);
    for (QByteArray piece = readPiece(input); !piece.isEmpty() && !utf8.hasError();
         piece = readPiece(input))
        static_cast<void>(QString(utf8(piece)));  // decoded only to learn whether it is UTF-8
    const bool valid = !utf8.hasError();
    input.seek(start);
    return valid;
}

}  // namespace

PacketText::PacketText(QIODevice& input) : input_(input) {
    if (!input.isSequential() && input.size() > packet_limits::kMaxBytes)
        tooLarge();
    const QByteArray head = input.peek(kDeclarationBytes);
    if (head.startsWith(kByteOrderMark)) {
        input.skip(kByteOrderMark.size());
        utf8_ = true;
    } else {
        utf8_ = declaresUtf8(head) && !input.isSequential() && restIsUtf8(input);
    }
}

QString PacketText::next() {
    for (;;) {
        const QByteArray bytes = readPiece(input_);
        if (bytes.isEmpty())
            return {};
        count(bytes.size());
        QString text = decode(bytes);
        if (!text.isEmpty())
            return text;
    }
}

QString PacketText::decode(const QByteArray& bytes) {
    return utf8_ ? QString(decoder_(bytes)) : ansi::decode(bytes);
}

void PacketText::count(qint64 bytes) {
    read_ += bytes;
    if (read_ > packet_limits::kMaxBytes)
        tooLarge();
}

}  // namespace albor
