#pragma once

#include <QByteArray>

// Data packets written by hand in the plain variant's one-line shape.
inline QByteArray plainPacket(const QByteArray& fields, const QByteArray& rows,
                              const QByteArray& params = "<PARAMS/>") {
    return "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET "
           "Version=\"2.0\"><METADATA><FIELDS>" +
           fields + "</FIELDS>" + params + "</METADATA><ROWDATA>" + rows +
           "</ROWDATA></DATAPACKET>";
}
