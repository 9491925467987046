#pragma once

#include <QByteArray>

#include "annex_fixture.h"

// Pieces of an expected annex line written as the file's own bytes (Windows-1252 escapes in
// the literals). expected_text.h writes them from UTF-8 instead: a test uses one of the two.
namespace albor::test {

// A text field: the bytes, blank-padded to its width.
inline QByteArray pad(const QByteArray& bytes, int width) {
    return bytes.leftJustified(width, ' ');
}

// The end of a detail or trailer line: its sequence number and CR LF.
inline QByteArray end(int n) {
    return seq(n) + "\r\n";
}

}  // namespace albor::test
