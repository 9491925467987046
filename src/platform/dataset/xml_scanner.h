#pragma once

#include <QString>
#include <QStringView>
#include <functional>
#include <utility>
#include <vector>

namespace albor {

// A fault in the document; the reader reports it with the name of the file.
struct XmlSyntaxError {
    QString problem;
};

// A forward reader of the elements of an XML document, enough for data packets: declarations,
// comments, CDATA and text between elements are skipped. A self-closing element gives its
// start and its end. The text arrives in pieces and only the element being read is held, so
// memory does not grow with the document. One root element; anything but blanks, comments
// and declarations around it is a fault. Throws XmlSyntaxError.
class XmlScanner {
  public:
    enum class Event { Start, End, Done };

    // `more` gives the next piece of the document's text, empty at its end.
    explicit XmlScanner(std::function<QString()> more) : more_(std::move(more)) {}

    Event next();
    // Of the last Start or End; valid until the next call of next().
    QStringView name() const { return name_; }
    // Of the last Start: names and unescaped values, in document order; the names are valid
    // until the next call of next().
    const std::vector<std::pair<QStringView, QString>>& attributes() const { return attributes_; }
    // Line of the current position, for messages.
    int line() const;

  private:
    [[noreturn]] void fail(const QString& problem) const;
    [[noreturn]] void truncated() const;
    bool fill();
    bool has(qint64 position);
    QChar at(qint64 position) const { return buffer_[position - base_]; }
    QStringView view(qint64 position, qint64 length) const;
    bool lookingAt(QLatin1String text);
    qint64 find(QStringView text, qint64 from, bool discardSearched);
    void skipPast(QLatin1String terminator);
    void skipText();
    void skipBlanks();
    qint64 readName();
    Event readStart();
    Event readEnd();
    QString readValue();
    QString unescape(QStringView raw) const;

    std::function<QString()> more_;
    bool ended_ = false;
    QString buffer_;
    qint64 base_ = 0;      // position in the document of buffer_[0]
    qint64 keep_ = 0;      // the text before this position may be dropped
    qint64 position_ = 0;  // where reading goes on
    int linesDropped_ = 0;
    QStringView name_;
    std::vector<std::pair<QStringView, QString>> attributes_;
    std::vector<QString> open_;
    bool pendingEnd_ = false;
    QString root_;  // the root element's name once it has ended
};

}  // namespace albor
