// Packets made to hurt the reader: each is refused with a short Portuguese message that
// names the file, the field and the row, or read correctly; none may take the machine.

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "packet_builder.h"
#include "platform/dataset/client_dataset.h"
#include "platform/errors/error.h"

using namespace albor;

namespace {

// The source name passed alongside the bytes. Every refusal message must begin with it followed by
// ": ".
const QString kSource = QStringLiteral("C:/dados/RREO_ANEXO05.XML");

// Builds a packet with one field V and one row, so each case changes only the declaration
// attributes or the value text.
QByteArray oneField(const QByteArray& field, const QByteArray& value) {
    return plainPacket("<FIELD attrname=\"V\" " + field + "/>", "<ROW V=\"" + value + "\"/>");
}

// The message of the load's refusal; empty when the packet loads.
QString refusalOf(const QByteArray& packet, const QString& source = kSource) {
    // Only DatasetError counts as a refusal. Any other exception escapes refusalOf and fails the
    // test on its own.
    try {
        ClientDataset ds(QStringLiteral("CdsXML"));
        ds.loadFromBytes(packet, source);
    } catch (const DatasetError& e) {
        return e.message();
    }
    return {};
}

struct Refused {
    const char* what;
    QByteArray packet;
    const char* problem;
};

// A case passes only if the message begins with the source, contains the expected problem and is
// under 300 characters. A packet that loads gives an empty message and fails the first check.
void expectRefused(const Refused& c) {
    const QString message = refusalOf(c.packet);
    EXPECT_TRUE(message.startsWith(kSource + QStringLiteral(": ")) &&
                message.contains(QString::fromUtf8(c.problem)))
        << c.what << ": " << message.toStdString() << " / expected: " << c.problem;
    EXPECT_LT(message.size(), 300) << c.what;
}

// Declarations are checked as stated in the expected texts: DECIMALS must be 0 to 18, a fixed
// WIDTH 0 to 64, and any other WIDTH must fit an int. WIDTH text that is not a number is reported
// as out of range. Also refused: more than 4096 fields, a second METADATA, nesting beyond 64
// elements, and RowState or CHANGE_LOG entries that are not valid numbers.
TEST(HostilePacket, DeclarationsOutsideWhatTheTypesAllowAreRefused) {
    // The 10^5-field packet also carries 10,000 rows, so reading it in full would mean 10^9 cells.
    // Only the field-count message is accepted.
    const Refused cases[] = {
        {"DECIMALS 19", oneField("fieldtype=\"fixedFMT\" DECIMALS=\"19\" WIDTH=\"20\"", "1"),
         "campo 'V': DECIMALS \"19\" não está entre 0 e 18"},
        {"DECIMALS 20", oneField("fieldtype=\"fixed\" DECIMALS=\"20\"", "1"),
         "campo 'V': DECIMALS \"20\" não está entre 0 e 18"},
        {"DECIMALS 99", oneField("fieldtype=\"fixedFMT\" DECIMALS=\"99\"", "1"),
         "campo 'V': DECIMALS \"99\" não está entre 0 e 18"},
        {"DECIMALS 2^31-1", oneField("fieldtype=\"fixedFMT\" DECIMALS=\"2147483647\"", "0"),
         "campo 'V': DECIMALS \"2147483647\" não está entre 0 e 18"},
        {"DECIMALS -1", oneField("fieldtype=\"fixed\" DECIMALS=\"-1\"", "0"),
         "campo 'V': DECIMALS \"-1\" não está entre 0 e 18"},
        {"fixed WIDTH 65", oneField("fieldtype=\"fixed\" DECIMALS=\"2\" WIDTH=\"65\"", "0"),
         "campo 'V': WIDTH \"65\" não está entre 0 e 64"},
        {"WIDTH not a number", oneField("fieldtype=\"string\" WIDTH=\"abc\"", "x"),
         "campo 'V': WIDTH \"abc\" não está entre 0 e 2147483647"},
        {"WIDTH beyond int", oneField("fieldtype=\"string\" WIDTH=\"99999999999\"", "x"),
         "campo 'V': WIDTH \"99999999999\" não está entre 0 e 2147483647"},
        {"10^5 fields",
         plainPacket(QByteArray("<FIELD attrname=\"F\" fieldtype=\"i4\"/>").repeated(100000),
                     QByteArray("<ROW/>").repeated(10000)),
         "o pacote de dados tem mais de 4096 campos"},
        {"two METADATA",
         "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS><FIELD attrname=\"A\" "
         "fieldtype=\"i4\"/></FIELDS></METADATA><ROWDATA><ROW A=\"1\"/></ROWDATA><METADATA>"
         "<FIELDS><FIELD attrname=\"B\" fieldtype=\"i4\"/></FIELDS></METADATA></DATAPACKET>",
         "o pacote de dados tem mais de um <METADATA>"},
        {"elements 65 deep",
         plainPacket("<FIELD attrname=\"A\" fieldtype=\"i4\"/>",
                     QByteArray("<X>").repeated(70) + QByteArray("</X>").repeated(70)),
         "mais de 64 elementos um dentro do outro"},
        {"RowState not a number",
         plainPacket("<FIELD attrname=\"A\" fieldtype=\"i4\"/>",
                     "<ROW A=\"1\"/><ROW RowState=\"x\" A=\"2\"/>"),
         "registro 2: RowState \"x\" inválido"},
        {"CHANGE_LOG not numbers",
         plainPacket("<FIELD attrname=\"A\" fieldtype=\"i4\"/>", "<ROW RowState=\"4\" A=\"1\"/>",
                     "<PARAMS CHANGE_LOG=\"1 0 4 2 -7 8\"/>"),
         "CHANGE_LOG com o número inválido \"-7\""},
    };
    for (const Refused& c : cases)
        expectRefused(c);
}

// Each integer type must read its edge values and refuse one past them. A leading '+' is accepted,
// while inner spaces or a lone '-' are refused. The ui8 maximum is refused, as its case notes.
TEST(HostilePacket, IntegersOutsideTheirTypeAreRefusedAndTheEdgesRead) {
    struct Case {
        const char* type;
        const char* text;
        std::optional<std::int64_t> value;  // nullopt: refused
    } cases[] = {
        {"i1", "-128", -128},
        {"i1", "128", std::nullopt},
        {"ui1", "255", 255},
        {"ui1", "-1", std::nullopt},
        {"i2", "-32768", -32768},
        {"i2", "20121231", std::nullopt},
        {"ui2", "65536", std::nullopt},
        {"i4", "2147483647", 2147483647},
        {"i4", "-2147483648", -2147483648LL},
        {"i4", "2147483648", std::nullopt},
        {"ui4", "4294967295", 4294967295LL},
        {"ui4", "4294967296", std::nullopt},
        {"i8", "-9223372036854775808", INT64_MIN},
        {"i8", "9223372036854775808", std::nullopt},
        {"ui8", "18446744073709551615", std::nullopt},  // beyond what a value holds
        {"i8", "99999999999999999999999999", std::nullopt},
        {"i4", "+12", 12},
        {"i4", "1 2", std::nullopt},
        {"i4", "-", std::nullopt},
    };
    for (const Case& c : cases) {
        const QByteArray packet =
            oneField(QByteArray("fieldtype=\"") + c.type + "\"", QByteArray(c.text));
        SCOPED_TRACE(std::string(c.type) + " " + c.text);
        if (!c.value) {
            // The std::string temporary lives until the end of the full expression, which includes
            // the expectRefused call, so the c_str() pointer stays valid while it is used.
            expectRefused({c.type, packet,
                           (std::string("campo 'V', registro 1: valor inválido \"") + c.text +
                            "\" para o tipo " + c.type)
                               .c_str()});
            continue;
        }
        // Accepted cases load without a source name and read the single value back as a 64-bit
        // integer.
        ClientDataset ds;
        ds.loadFromBytes(packet);
        EXPECT_EQ(ds.field(0).value().toInteger(), *c.value);
    }
}

// At 18 decimals, 1 reads back exactly with eighteen zeros after the point. 10 is refused even
// though WIDTH is 20, so WIDTH alone does not decide what is accepted.
TEST(HostilePacket, FixedPointValuesReadExactlyOrAreRefused) {
    ClientDataset ds;
    ds.loadFromBytes(oneField("fieldtype=\"fixedFMT\" DECIMALS=\"18\" WIDTH=\"19\"", "1"));
    EXPECT_EQ(ds.field(0).value().toDecimal().toString(), "1.000000000000000000");
    expectRefused({"10 at 18 decimals",
                   oneField("fieldtype=\"fixedFMT\" DECIMALS=\"18\" WIDTH=\"20\"", "10"),
                   "campo 'V', registro 1: valor inválido \"10\" para o tipo fixedFMT"});
}

// 5 << 20 is 5,242,880 bytes of '9'. The expected fragments show only the start of each echoed
// value, type, name or entity, and expectRefused keeps the whole message under 300 characters.
TEST(HostilePacket, MessagesQuoteOnlyAShortPrefixOfWhatTheyEcho) {
    const QByteArray huge(5 << 20, '9');
    const Refused cases[] = {
        {"5 MB value", oneField("fieldtype=\"i4\"", "x" + huge), "valor inválido \"x999"},
        {"5 MB type", oneField("fieldtype=\"" + huge + "\"", "1"), "tipo desconhecido '999"},
        {"5 MB field name",
         plainPacket("<FIELD attrname=\"" + huge + "\" fieldtype=\"i4\"/>",
                     "<ROW " + huge + "=\"x\"/>"),
         "campo '999"},
        {"5 MB entity", oneField("fieldtype=\"string\"", "&" + huge + ";"),
         "entidade desconhecida &999"},
    };
    for (const Refused& c : cases)
        expectRefused(c);
    // A path of more than 120,000 characters must also be shortened, while still keeping its end,
    // the file name, right before the problem.
    const QString longPath =
        QStringLiteral("C:/") + QString(120000, u'p') + QStringLiteral("/X.XML");
    // The bytes "<DATAPACKET" with no closing bracket are not recognised as a packet at all.
    const QString message = refusalOf("<DATAPACKET", longPath);
    EXPECT_TRUE(message.contains(QStringLiteral("p/X.XML: não é um pacote de dados")))
        << message.toStdString();
    EXPECT_LT(message.size(), 300);
}

TEST(HostilePacket, WhatIsNotADataPacketIsSaidSo) {
    // 4096 bytes of a fixed pattern. Because 7919 is odd, every byte value from 0 to 255 occurs,
    // including zero, so the input is neither text nor XML.
    QByteArray binary;
    for (int i = 0; i < 4096; ++i)
        binary.append(static_cast<char>((i * 7919) % 256));
    const Refused cases[] = {
        {"empty", "", "não é um pacote de dados"},
        {"binary", binary, "não é um pacote de dados"},
        {"text", "just some text", "não é um pacote de dados"},
        {"text first", "x" + oneField("fieldtype=\"i4\"", "1"), "não é um pacote de dados"},
        {"other root", "<?xml version=\"1.0\"?><ROOT/>", "não é um pacote de dados"},
        {"trailing text", oneField("fieldtype=\"i4\"", "1") + "garbage",
         "há conteúdo depois de </DATAPACKET>"},
        {"trailing element", oneField("fieldtype=\"i4\"", "1") + "<DATAPACKET/>",
         "há conteúdo depois de </DATAPACKET>"},
        {"trailing bytes", oneField("fieldtype=\"i4\"", "1") + QByteArray("\0\x01\xff", 3),
         "há conteúdo depois de </DATAPACKET>"},
    };
    // Anything that does not open with a DATAPACKET root gets the same message. Content after the
    // closing tag gets its own message.
    for (const Refused& c : cases)
        expectRefused(c);
    // These endings must still load: a bare line break, a comment between line breaks, and a
    // processing instruction followed by spaces.
    const QByteArray endings[] = {"\r\n", "\n<!-- saved by hand -->\n", "<?pi x?>  "};
    for (const QByteArray& ending : endings)
        EXPECT_EQ(refusalOf(oneField("fieldtype=\"i4\"", "1") + ending), QString())
            << ending.constData();
}

}  // namespace
