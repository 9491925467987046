#pragma once

#include <QString>
#include <QStringView>
#include <utility>
#include <vector>

namespace albor {

// A fault in the document; the reader reports it with the name of the file.
struct XmlSyntaxError {
    QString problem;
};

// A forward reader of the elements of an XML document already decoded to text, enough for
// data packets: declarations, comments, CDATA and text between elements are skipped. A
// self-closing element gives its start and its end. Throws XmlSyntaxError.
class XmlScanner {
  public:
    enum class Event { Start, End, Done };

    explicit XmlScanner(const QString& text) : s_(text) {}

    Event next();
    // Of the last Start or End.
    QStringView name() const { return name_; }
    // Of the last Start: names and unescaped values, in document order.
    const std::vector<std::pair<QStringView, QString>>& attributes() const { return attributes_; }
    // Line of the current position, for messages.
    int line() const;

  private:
    [[noreturn]] void fail(const QString& problem) const;
    [[noreturn]] void truncated() const;
    void skipPast(QLatin1String terminator);
    void skipBlanks();
    QStringView readName();
    Event readStart();
    Event readEnd();
    QString readValue();
    QString unescape(QStringView raw) const;

    const QString& s_;
    qsizetype i_ = 0;
    QStringView name_;
    std::vector<std::pair<QStringView, QString>> attributes_;
    std::vector<QStringView> open_;
    bool pendingEnd_ = false;
};

}  // namespace albor
