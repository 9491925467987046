// A VORM.INI is edited by hand. Whatever its bytes, the checks and the reads answer, the
// lines keep their bytes, and a key written reads back. The file's content is worked on in
// memory, as IniFile does between reading and saving the file.

#include <cstdint>
#include <cstdlib>

#include "installation/settings_problem.h"
#include "platform/ini/ini_lines.h"
#include "platform/ini/ini_sections.h"

using namespace albor;

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    (void)settingsContentProblem(bytes, QStringLiteral("C:\\VORM"));

    ini::Lines lines = ini::Lines::parse(bytes);
    check(lines.content() == bytes);
    for (const char* key : {"Ano", "Usuario_BD", "Senha_BD"})
        (void)ini::readValue(lines, QStringLiteral("VORM"), QString::fromLatin1(key));

    const QString section = QStringLiteral("Nova Seção");
    ini::writeValue(lines, QStringLiteral("VORM"), QStringLiteral("Ano"), QStringLiteral("2012"));
    ini::writeValue(lines, section, QStringLiteral("Chave"), QStringLiteral("x y"));
    const ini::Lines saved = ini::Lines::parse(lines.content());
    check(ini::readValue(saved, QStringLiteral("vorm"), QStringLiteral("ANO")) ==
          QStringLiteral("2012"));
    check(ini::readValue(saved, section.toUpper(), QStringLiteral("chave")) ==
          QStringLiteral("x y"));
    return 0;
}
