/*
 * Turns an errno value into a message: Portuguese text for the causes a user can act on, and the C
 * library's own text for every other value.
 */
#include "platform/files/system_error.h"

#include <cerrno>
#include <cstring>

namespace albor::files {

QString systemErrorText(int errorNumber) {
    switch (errorNumber) {
        case ENOSPC:
            return QStringLiteral("não há espaço livre no disco");
        case EROFS:
            return QStringLiteral("o disco ou a pasta só permite leitura");
        case EACCES:
        // Both errno values are shown to the user as the same missing permission.
        case EPERM:
            return QStringLiteral("acesso negado (sem permissão de gravação)");
        case ENOENT:
            return QStringLiteral("a pasta ou o arquivo não existe");
        case EISDIR:
            return QStringLiteral("existe uma pasta com esse nome");
        case EBUSY:
        // A busy device and a running executable are reported alike, as a file in use.
        case ETXTBSY:
            return QStringLiteral("o arquivo está em uso por outro programa");
        case EFBIG:
            return QStringLiteral("o arquivo passou do tamanho máximo permitido");
        case EIO:
            return QStringLiteral("erro de leitura ou gravação no disco");
        // Zero means the system set no error, and it gets its own message.
        case 0:
            return QStringLiteral("motivo não informado pelo sistema");
        default:
            // strerror gives text in the local 8-bit encoding, hence fromLocal8Bit.
            return QString::fromLocal8Bit(std::strerror(errorNumber));
    }
}

}  // namespace albor::files
