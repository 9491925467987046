#pragma once

#include <QByteArray>
#include <cstdio>
#include <ostream>

// Test failures show file bytes as text: printable ASCII as is, line ends and other bytes
// (Windows-1252 letters among them) escaped, so that a differing line reads at a glance.
inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << '"';
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b == '\r')
            *out << "\\r";
        else if (b == '\n')
            *out << "\\n\"\n\"";
        else if (b >= 0x20 && b < 0x7F && b != '"' && b != '\\')
            *out << c;
        else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", b);
            *out << escaped;
        }
    }
    *out << '"';
}
