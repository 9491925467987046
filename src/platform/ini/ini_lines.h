#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// A settings file as its lines, kept as the bytes they are stored with so that a change
// to one line leaves every other byte of the file as it was.
namespace albor::ini {

struct Line {
    QByteArray body;       // the stored bytes without the line end
    QByteArray ending;     // "\r\n", "\n", or empty for a last line without one
    QString text() const;  // the body read as Windows-1252
};

class Lines {
  public:
    static Lines parse(const QByteArray& content);
    QByteArray content() const;

    const std::vector<Line>& lines() const { return lines_; }
    // The line end new lines get: the one the file already uses, CR LF for a new file.
    QByteArray lineEnding() const;

    void replaceText(std::size_t index, const QString& text);
    // Inserts a line before `index` (lines().size() appends); a line left without an
    // ending by the insertion gets one.
    void insert(std::size_t index, const QString& text);

  private:
    std::vector<Line> lines_;
    QByteArray ending_ = QByteArrayLiteral("\r\n");
};

}  // namespace albor::ini
