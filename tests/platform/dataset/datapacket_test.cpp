/*
 * Tests ClientDataset's XML data packet reading and writing. The tests cover each declared field
 * type read from attribute text and written back, in-memory datasets saved and reloaded, and plain
 * code-page and UTF-8 packets read alike. They also check that PARAMS and primary keys are kept,
 * that change-log rows keep their pending state, and the messages for malformed or missing input.
 * Packets are built with plainPacket from FIELD, ROW and optional PARAMS text, loaded with
 * loadFromBytes or loadFromFile, and saved with saveToBytes. Load errors are checked by message
 * text, which starts with the file name passed to the load.
 */
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include "packet_builder.h"
#include "platform/dataset/client_dataset.h"
#include "platform/errors/error.h"

using namespace albor;

namespace {

// Turns the UTF-8 source literals into QString for expected values.
QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

// Catches any Error and returns its message. When nothing is thrown it returns "(no error)", so a
// comparison fails and shows that instead of aborting.
QString errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& e) {
        return e.message();
    }
    return QStringLiteral("(no error)");
}

// Every declared type of the format: the text a real file holds, the value it stands for,
// and the text our writer gives back for it.
struct TypeCase {
    const char* field;  // FIELD attributes after attrname
    // Attribute value as a file holds it, with entities and character references still escaped.
    const char* text;
    // What the loaded field must equal.
    Value value;
    // What saveToBytes writes for the value, which can differ from text: "-3.5" comes back as
    // "-3.50" and "f" as "FALSE".
    const char* written;
};

// Lets gtest show a failing case by its declaration and text instead of raw bytes.
void PrintTo(const TypeCase& c, std::ostream* os) {
    *os << c.field << " " << c.text;
}

class PacketTypes : public ::testing::TestWithParam<TypeCase> {};

// Reads one row and checks the value under a lowercase field name. The saved packet must repeat
// the FIELD declaration unchanged and the ROW with the written text, and must load to the same
// value again.
TEST_P(PacketTypes, ReadAndWrittenBackAsRealFilesWriteThem) {
    const TypeCase& c = GetParam();
    const QByteArray packet = plainPacket(QByteArray("<FIELD attrname=\"V\" ") + c.field + "/>",
                                          QByteArray("<ROW V=\"") + c.text + "\"/>");
    ClientDataset ds(QStringLiteral("CdsXML"));
    ds.loadFromBytes(packet, QStringLiteral("types.xml"));
    ASSERT_EQ(ds.recordCount(), 1);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("v")).value(), c.value) << c.field;

    const QByteArray saved = ds.saveToBytes();
    EXPECT_TRUE(saved.contains(QByteArray("<FIELD attrname=\"V\" ") + c.field + "/>"))
        << saved.constData();
    EXPECT_TRUE(saved.contains(QByteArray("<ROW V=\"") + c.written + "\"/>")) << saved.constData();
    ClientDataset again;
    again.loadFromBytes(saved);
    EXPECT_EQ(again.fieldByName(QStringLiteral("V")).value(), c.value);
}

// Plain string text is written as Windows-1252 bytes (ã as 0xE3), while CR, LF, tab and backslash
// become three-digit character references. string.uni and WideText keep character references. The
// ui4 maximum needs a 64-bit value. SQLdateTime without a time reads as midnight and is written
// back date-only. Binary blobs travel as base64.
INSTANTIATE_TEST_SUITE_P(
    EveryFieldType, PacketTypes,
    ::testing::Values(
        TypeCase{"fieldtype=\"string\" WIDTH=\"20\"", "Jo&#227;o &amp; &quot;Cia&quot;",
                 utf8("João & \"Cia\""), "Jo\xE3o &amp; &quot;Cia&quot;"},
        TypeCase{"fieldtype=\"string\" WIDTH=\"40\"", "a&#13;&#x0A;b&#9;c\\d&lt;&gt;&apos;",
                 QStringLiteral("a\r\nb\tc\\d<>'"), "a&#013;&#010;b&#009;c&#092;d&lt;&gt;&apos;"},
        TypeCase{"fieldtype=\"string.uni\" WIDTH=\"20\"", "A&#231;&#227;o &#8220;x&#8221;",
                 utf8("Ação “x”"), "A&#231;&#227;o &#8220;x&#8221;"},
        TypeCase{"fieldtype=\"i1\"", "-7", Value(-7), "-7"},
        TypeCase{"fieldtype=\"i2\"", "-32768", Value(-32768), "-32768"},
        TypeCase{"fieldtype=\"i4\"", "2147483647", Value(2147483647), "2147483647"},
        TypeCase{"fieldtype=\"i8\"", "-9000000000", Value(std::int64_t{-9000000000}),
                 "-9000000000"},
        TypeCase{"fieldtype=\"ui1\"", "255", Value(255), "255"},
        TypeCase{"fieldtype=\"ui2\"", "65535", Value(65535), "65535"},
        TypeCase{"fieldtype=\"ui4\"", "4294967295", Value(std::int64_t{4294967295}), "4294967295"},
        TypeCase{"fieldtype=\"ui8\"", "12", Value(12), "12"},
        TypeCase{"fieldtype=\"r8\" SUBTYPE=\"Money\"", "2777815", Value(2777815.0), "2777815"},
        TypeCase{"fieldtype=\"r8\"", "11.02362204724409", Value(11.02362204724409),
                 "11.02362204724409"},
        TypeCase{"fieldtype=\"r8\"", "-0.5", Value(-0.5), "-0.5"},
        TypeCase{"fieldtype=\"r8\"", "1E20", Value(1e20), "1E20"},
        TypeCase{"fieldtype=\"r4\"", "0.1", Value(0.1), "0.1"},
        TypeCase{"fieldtype=\"fixed\" DECIMALS=\"2\" WIDTH=\"15\"", "646.00",
                 Value(Decimal(64600, 2)), "646.00"},
        TypeCase{"fieldtype=\"fixed\" DECIMALS=\"2\" WIDTH=\"15\"", "-3.5", Value(Decimal(-350, 2)),
                 "-3.50"},
        TypeCase{"fieldtype=\"fixedFMT\" DECIMALS=\"4\" WIDTH=\"18\"", "12.3456",
                 Value(Decimal(123456, 4)), "12.3456"},
        TypeCase{"fieldtype=\"boolean\"", "TRUE", Value(true), "TRUE"},
        TypeCase{"fieldtype=\"boolean\"", "f", Value(false), "FALSE"},
        TypeCase{"fieldtype=\"date\"", "20120229", Value(QDate(2012, 2, 29)), "20120229"},
        TypeCase{"fieldtype=\"dateTime\"", "19880503T12:00:00000",
                 Value(QDateTime(QDate(1988, 5, 3), QTime(12, 0))), "19880503T12:00:00000"},
        TypeCase{"fieldtype=\"SQLdateTime\"", "20120430",
                 Value(QDateTime(QDate(2012, 4, 30), QTime(0, 0))), "20120430"},
        TypeCase{"fieldtype=\"SQLdateTime\"", "20120430T23:59:59999",
                 Value(QDateTime(QDate(2012, 4, 30), QTime(23, 59, 59, 999))),
                 "20120430T23:59:59999"},
        TypeCase{"fieldtype=\"time\"", "10:00:00000", Value(QTime(10, 0)), "10:00:00000"},
        TypeCase{"fieldtype=\"time\"", "12:34:56789", Value(QTime(12, 34, 56, 789)), "12:34:56789"},
        TypeCase{"fieldtype=\"bin.hex\" SUBTYPE=\"Text\" WIDTH=\"1\"",
                 "linha 1&#013;&#010;a&#231;&#227;o", utf8("linha 1\r\nação"),
                 "linha 1&#013;&#010;a\xE7\xE3o"},
        TypeCase{"fieldtype=\"bin.hex\" SUBTYPE=\"WideText\"", "&#947;&#8364;", utf8("γ€"),
                 "&#947;&#8364;"},
        TypeCase{"fieldtype=\"bin.hex\" SUBTYPE=\"Binary\"",
                 "AAH/gA==", Value(QByteArray("\x00\x01\xFF\x80", 4)), "AAH/gA=="}));

TEST(DataPacket, BuiltInMemoryRoundTripsWithNullsEmptyTextsAndDeclarations) {
    ClientDataset ds(QStringLiteral("CdsGeral"));
    // Each definition gives name, type, size, scale and required, in that order; omitted ones keep
    // their defaults.
    ds.defineFields({{QStringLiteral("CODIGO"), FieldType::Integer, 0, 0, true},
                     {QStringLiteral("Length (cm)"), FieldType::Float},
                     {QStringLiteral("NOME"), FieldType::String, 10},
                     {QStringLiteral("VALOR"), FieldType::Decimal, 15, 2},
                     {QStringLiteral("QUANDO"), FieldType::DateTime},
                     {QStringLiteral("HORA"), FieldType::Time},
                     {QStringLiteral("ATIVO"), FieldType::Boolean},
                     {QStringLiteral("OBS"), FieldType::TextBlob},
                     {QStringLiteral("FOTO"), FieldType::Blob}});
    ds.createDataSet();
    ds.append();
    ds.fieldByName(QStringLiteral("CODIGO")).setValue(1);
    ds.fieldByName(QStringLiteral("Length (cm)")).setValue(2.5);
    // NOME has size 10, so the saved text keeps the first ten characters: A ç ã o, space, €,
    // space, “ o k.
    ds.fieldByName(QStringLiteral("NOME")).setValue(utf8("Ação € “ok” — além do tamanho"));
    // A decimal field accepts text, here "1234.5".
    ds.fieldByName(QStringLiteral("VALOR")).setValue(QStringLiteral("1234.5"));
    ds.fieldByName(QStringLiteral("QUANDO"))
        .setValue(QDateTime(QDate(2012, 3, 4), QTime(5, 6, 7, 8)));
    ds.fieldByName(QStringLiteral("HORA")).setValue(QTime(23, 0, 1));
    ds.fieldByName(QStringLiteral("ATIVO")).setValue(true);
    ds.fieldByName(QStringLiteral("OBS")).setValue(utf8("α não cabe no código"));
    ds.fieldByName(QStringLiteral("FOTO")).setValue(QByteArray("\x89PNG\0", 5));
    ds.post();
    ds.append();
    ds.fieldByName(QStringLiteral("CODIGO")).setValue(2);
    ds.fieldByName(QStringLiteral("NOME")).setValue(QString(""));
    ds.post();
    // Merging empties the change log, so the rows are saved with no RowState and no CHANGE_LOG.
    ds.mergeChangeLog();

    const QByteArray saved = ds.saveToBytes();
    // The packet is one line, with two spaces between the XML declaration and DATAPACKET.
    EXPECT_TRUE(saved.startsWith(
        "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\">"));
    EXPECT_TRUE(saved.endsWith("</ROWDATA></DATAPACKET>"));
    EXPECT_FALSE(saved.contains('\n'));
    // A name with spaces or parentheses keeps its text in fieldname and gets an attrname with
    // those characters as underscores: "Length (cm)" becomes "Length__cm_".
    EXPECT_TRUE(saved.contains("fieldname=\"Length (cm)\" attrname=\"Length__cm_\""));
    // An Integer field is declared as i8 in the packet.
    EXPECT_TRUE(saved.contains("attrname=\"CODIGO\" fieldtype=\"i8\" required=\"true\""));
    EXPECT_TRUE(
        saved.contains("attrname=\"VALOR\" fieldtype=\"fixed\" DECIMALS=\"2\" WIDTH=\"15\""));
    EXPECT_TRUE(saved.contains("NOME=\"A\xE7\xE3o \x80 \x93ok\""))
        << "cut to its size, in Windows-1252";
    EXPECT_TRUE(saved.contains("OBS=\"&#945; n\xE3o cabe"))
        << "a character the code page lacks is kept";
    EXPECT_TRUE(saved.contains("<ROW CODIGO=\"2\" NOME=\"\"/>"))
        << "nulls are absent, empty text is kept";
    EXPECT_FALSE(saved.contains("RowState"));
    EXPECT_FALSE(saved.contains("CHANGE_LOG"));

    // Reloading must give the same declarations and, row by row, the same values, nulls included.
    ClientDataset back(QStringLiteral("CdsXML"));
    back.loadFromBytes(saved);
    ASSERT_EQ(back.fieldCount(), ds.fieldCount());
    for (int f = 0; f < ds.fieldCount(); ++f) {
        const FieldDef& a = ds.fieldDefs()[static_cast<std::size_t>(f)];
        const FieldDef& b = back.fieldDefs()[static_cast<std::size_t>(f)];
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.type, b.type) << a.name.toStdString();
        EXPECT_EQ(a.required, b.required);
        EXPECT_EQ(a.scale, b.scale);
    }
    ASSERT_EQ(back.recordCount(), 2);
    for (ds.first(), back.first(); !ds.eof(); ds.next(), back.next()) {
        for (int f = 0; f < ds.fieldCount(); ++f)
            EXPECT_EQ(back.field(f).value(), ds.field(f).value())
                << ds.field(f).name().toStdString();
    }
    back.first();
    // The cut NOME text survives the round trip.
    EXPECT_EQ(back.fieldByName(QStringLiteral("nome")).asString(), utf8("Ação € “ok"));
    back.next();
    EXPECT_TRUE(back.fieldByName(QStringLiteral("VALOR")).isNull());
    EXPECT_FALSE(back.fieldByName(QStringLiteral("NOME")).isNull());
}

// The same NOME text is stored four ways: code-page bytes, UTF-8 declared in the XML declaration,
// UTF-8 after a byte-order mark with no declaration, and code-page bytes wrongly declared as
// UTF-8.
TEST(DataPacket, AccentedTextReadsTheSameInBothVariants) {
    const QByteArray fields =
        "<FIELD attrname=\"NOME\" fieldtype=\"string\" WIDTH=\"30\"/>"
        "<FIELD attrname=\"UNI\" fieldtype=\"string.uni\" WIDTH=\"30\"/>";
    const QByteArray plainRows =
        "<ROW NOME=\"Jo\xE3o \x93"
        "a\xE7\xE3o\x94 \x80\" UNI=\"S&#227;o &#8364;\"/>";
    const QByteArray plain = plainPacket(fields, plainRows);
    QByteArray utf8Packet = plainPacket(
        fields,
        QString::fromUtf8("<ROW NOME=\"João “ação” €\" UNI=\"S&#227;o &#8364;\"/>").toUtf8());
    // The declaration gains an encoding attribute by rewriting the start of its standalone
    // attribute.
    utf8Packet.replace("standalone=", "encoding=\"UTF-8\" standalone=");
    // The byte-order mark alone signals UTF-8 here. This row has no UNI.
    const QByteArray withMark =
        "\xEF\xBB\xBF" +
        plainPacket(fields, QString::fromUtf8("<ROW NOME=\"João “ação” €\"/>").toUtf8());
    // Declared UTF-8 but holding Windows-1252 bytes: the bytes decide.
    QByteArray mislabelled = plain;
    mislabelled.replace("standalone=", "encoding=\"UTF-8\" standalone=");

    for (const QByteArray& packet : {plain, utf8Packet, withMark, mislabelled}) {
        ClientDataset ds;
        ds.loadFromBytes(packet);
        EXPECT_EQ(ds.fieldByName(QStringLiteral("NOME")).asString(), utf8("João “ação” €"))
            << packet.constData();
    }
    ClientDataset ds;
    ds.loadFromBytes(utf8Packet);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("UNI")).asString(), utf8("São €"));
    // A UTF-8 input is still saved as code-page bytes, with string.uni text as character
    // references.
    const QByteArray saved = ds.saveToBytes();
    EXPECT_TRUE(
        saved.contains("NOME=\"Jo\xE3o \x93"
                       "a\xE7\xE3o\x94 \x80\""))
        << "saved in the plain variant";
    EXPECT_TRUE(saved.contains("UNI=\"S&#227;o &#8364;\""));
}

// The file mixes CRLF line ends, a comment, single-quoted attributes, spaces before '/>', an
// accented fieldname and no PARAMS. It is written to disk so it goes through loadFromFile.
TEST(DataPacket, PrettyPrintedUtf8FileWithCommentsFieldNamesAndNoParams) {
    const QByteArray text =
        QString::fromUtf8(
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
            "<!-- exported by hand -->\r\n"
            "<DATAPACKET Version=\"2.0\">\r\n"
            "  <METADATA>\r\n"
            "    <FIELDS>\r\n"
            "      <FIELD fieldname=\"Descrição da Receita\" attrname=\"Descricao_da_Receita\" "
            "fieldtype=\"string\" WIDTH=\"60\" />\r\n"
            "      <FIELD attrname='SEQ' fieldtype='i4' required='true'/>\r\n"
            "    </FIELDS>\r\n"
            "  </METADATA>\r\n"
            "  <ROWDATA>\r\n"
            "    <ROW SEQ=\"2\" Descricao_da_Receita=\"Impostos, taxas e contribuições\" />\r\n"
            "    <ROW SEQ=\"1\" />\r\n"
            "  </ROWDATA>\r\n"
            "</DATAPACKET>\r\n")
            .toUtf8();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("RREO_ANEXO03_PRINT.XML"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();

    ClientDataset ds(QStringLiteral("CdsXML"));
    // Rows keep file order, so SEQ 2 comes first.
    ds.loadFromFile(path);
    ASSERT_EQ(ds.recordCount(), 2);
    EXPECT_TRUE(ds.fieldByName(QStringLiteral("seq")).required());
    // fieldByName matches the fieldname as well as the attrname, regardless of case, accented
    // letters included.
    EXPECT_EQ(ds.fieldByName(utf8("DESCRIÇÃO DA RECEITA")).asString(),
              utf8("Impostos, taxas e contribuições"));
    ds.next();
    EXPECT_TRUE(ds.fieldByName(utf8("Descrição da Receita")).isNull());
    // The accented fieldname is saved back as code-page bytes.
    EXPECT_TRUE(ds.saveToBytes().contains(
        "fieldname=\"Descri\xE7\xE3o da Receita\" attrname=\"Descricao_da_Receita\""));
}

// Self-closed PARAMS and an empty ROWDATA give a dataset with its field but no rows.
TEST(DataPacket, EmptyFormsLoadAsAnEmptyDataset) {
    ClientDataset ds;
    ds.loadFromBytes(
        "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"A\" fieldtype=\"string\" WIDTH=\"1\"/></FIELDS><PARAMS/></METADATA>"
        "<ROWDATA></ROWDATA></DATAPACKET>");
    EXPECT_TRUE(ds.isEmpty());
    EXPECT_TRUE(ds.eof());
    EXPECT_EQ(ds.fieldCount(), 1);
}

// PARAMS attributes and PARAM children are saved back verbatim. With PRIMARY_KEY declared, a
// second row repeating CODRE 11120000 fails to post with "Key violation", and a different code
// posts.
TEST(DataPacket, UnknownParamsAreKeptAndThePrimaryKeyIsEnforced) {
    const QByteArray packet = plainPacket(
        "<FIELD attrname=\"CODRE\" fieldtype=\"string\" WIDTH=\"8\"/><FIELD attrname=\"MOV\" "
        "fieldtype=\"string\" WIDTH=\"1\"/>",
        "<ROW CODRE=\"11120000\" MOV=\"1\"/>",
        "<PARAMS DEFAULT_ORDER=\"1\" PRIMARY_KEY=\"1\" LCID=\"1046\"><PARAM Name=\"ORIGEM\" "
        "Value=\"RREO\" Type=\"string\"/></PARAMS>");
    ClientDataset ds(QStringLiteral("QrAux1"));
    ds.loadFromBytes(packet);
    const QByteArray saved = ds.saveToBytes();
    EXPECT_TRUE(
        saved.contains("<PARAMS DEFAULT_ORDER=\"1\" PRIMARY_KEY=\"1\" LCID=\"1046\">"
                       "<PARAM Name=\"ORIGEM\" Value=\"RREO\" Type=\"string\"/></PARAMS>"))
        << saved.constData();

    ds.append();
    ds.fieldByName(QStringLiteral("CODRE")).setValue(QStringLiteral("11120000"));
    EXPECT_EQ(errorOf([&] { ds.post(); }), QStringLiteral("Key violation"));
    ds.fieldByName(QStringLiteral("CODRE")).setValue(QStringLiteral("11130000"));
    ds.post();
    EXPECT_EQ(ds.recordCount(), 2);
}

// Rows as the platform saves them before the log is merged: an edited original row (1)
// followed by its new version (8), an inserted row (4), a deleted row (2), and the versions
// of rows inserted and then changed (5, 12) or deleted (6, 14).
const QByteArray kFields =
    "<FIELD attrname=\"ID\" fieldtype=\"i4\"/><FIELD attrname=\"NOME\" fieldtype=\"string\" "
    "WIDTH=\"20\"/>";
const QByteArray kLoggedRows =
    "<ROW ID=\"1\" NOME=\"um\"/>"
    "<ROW RowState=\"1\" ID=\"2\" NOME=\"dois\"/>"
    "<ROW RowState=\"8\" ID=\"2\" NOME=\"DOIS\"/>"
    "<ROW RowState=\"2\" ID=\"3\" NOME=\"tr\xEAs\"/>"
    "<ROW RowState=\"4\" ID=\"4\" NOME=\"quatro\"/>"
    "<ROW RowState=\"5\" ID=\"5\" NOME=\"cinco\"/>"
    "<ROW RowState=\"12\" ID=\"5\" NOME=\"CINCO\"/>"
    "<ROW RowState=\"6\" ID=\"6\" NOME=\"seis\"/>"
    "<ROW RowState=\"13\" ID=\"7\" NOME=\"sete\"/>"
    "<ROW RowState=\"14\" ID=\"7\" NOME=\"SETE\"/>";
// The same changes recorded as a change log; the test below loads the rows both with it and
// without it.
const QByteArray kChangeLog =
    "<PARAMS CHANGE_LOG=\"3 2 8 4 0 2 5 0 4 6 0 4 7 6 8 8 0 4 8 0 2 9 0 4 10 9 8 10 0 2\"/>";

// Loading with the log and with an empty PARAMS gives the same result, so the RowState attributes
// alone mark what is pending. IDs 3, 6 and 7 are not visible. The four changes are the update of
// 2, the delete of 3 and the inserts of 4 and 5.
TEST(DataPacket, ChangeLogRowsKeepTheirPendingState) {
    for (const QByteArray& params : {kChangeLog, QByteArray("<PARAMS/>")}) {
        ClientDataset ds(QStringLiteral("CdsXML"));
        ds.loadFromBytes(plainPacket(kFields, kLoggedRows, params));
        QStringList visible;
        for (ds.first(); !ds.eof(); ds.next())
            visible << ds.fieldByName(QStringLiteral("NOME")).asString();
        EXPECT_EQ(visible, (QStringList{"um", "DOIS", "quatro", "CINCO"})) << params.constData();
        EXPECT_EQ(ds.changeCount(), 4) << "one update, one delete, two inserts";

        const QByteArray saved = ds.saveToBytes();
        ClientDataset again;
        again.loadFromBytes(saved);
        EXPECT_EQ(again.changeCount(), 4);
        EXPECT_EQ(again.recordCount(), 4);
        // Saving keeps the original row of 2 just before its new version, and keeps the deleted
        // row with its code-page text.
        EXPECT_TRUE(
            saved.contains("<ROW RowState=\"1\" ID=\"2\" NOME=\"dois\"/><ROW RowState=\"8\" "
                           "ID=\"2\" NOME=\"DOIS\"/>"));
        EXPECT_TRUE(saved.contains("<ROW RowState=\"2\" ID=\"3\" NOME=\"tr\xEAs\"/>"));

        // Merging makes the pending state final, so the saved packet drops RowState and
        // CHANGE_LOG.
        ds.mergeChangeLog();
        const QByteArray merged = ds.saveToBytes();
        EXPECT_FALSE(merged.contains("RowState"));
        EXPECT_FALSE(merged.contains("CHANGE_LOG"));
        EXPECT_EQ(ds.changeCount(), 0);
    }
}

// After loading, the cursor is on row a, so deleteRecord removes it. After 3 is appended, first()
// lands on b, which is edited to B. The saved log lists the delete, the insert and the edit in
// that order.
TEST(DataPacket, SavedChangeLogOrdersTheChangesAsMade) {
    ClientDataset ds;
    ds.loadFromBytes(plainPacket(kFields, "<ROW ID=\"1\" NOME=\"a\"/><ROW ID=\"2\" NOME=\"b\"/>"));
    ds.deleteRecord();  // row 1 goes first
    ds.append();
    ds.fieldByName(QStringLiteral("ID")).setValue(3);
    ds.post();
    ds.first();
    ds.edit();
    ds.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("B"));
    ds.post();
    const QByteArray saved = ds.saveToBytes();
    // Rows: 1 = b (original), 2 = B, 3 = inserted 3, 4 = deleted a.
    EXPECT_TRUE(saved.contains("CHANGE_LOG=\"4 0 2 3 0 4 2 1 8\"")) << saved.constData();
}

// Each broken packet is loaded under a file name. The message must start with that name and ": "
// and contain the expected problem text, which is compared as UTF-8.
TEST(DataPacket, MalformedPacketsFailWithTheFileAndTheProblem) {
    const QByteArray good = plainPacket(
        "<FIELD attrname=\"N\" fieldtype=\"i4\"/><FIELD attrname=\"D\" fieldtype=\"date\"/>",
        "<ROW N=\"1\" D=\"20120101\"/>");
    // Cutting 30 bytes from the end of the good packet leaves it open inside ROWDATA. Each other
    // case changes one thing: a bad value, an unknown or nested type, a missing fieldtype, an
    // unknown entity, an unquoted value or a wrong end tag.
    struct Case {
        QByteArray bytes;
        const char* problem;
    } cases[] = {
        {good.left(good.size() - 30), "o pacote de dados está truncado dentro de <ROWDATA>"},
        {good.left(good.indexOf("<ROW ") + 8), "o pacote de dados está truncado"},
        {"", "não é um pacote de dados"},
        {"just some text", "não é um pacote de dados"},
        {"<?xml version=\"1.0\"?><ROOT/>", "não é um pacote de dados"},
        {"<DATAPACKET Version=\"2.0\"><ROWDATA/></DATAPACKET>",
         "<ROWDATA> vem antes de <METADATA>"},
        {"<DATAPACKET Version=\"2.0\"></DATAPACKET>", "o pacote de dados não tem <METADATA>"},
        {QByteArray(good).replace("N=\"1\"", "N=\"1x\""),
         "campo 'N', registro 1: valor inválido \"1x\" para o tipo i4"},
        {QByteArray(good).replace("20120101", "20120230"),
         "campo 'D', registro 1: valor inválido \"20120230\" para o tipo date"},
        {QByteArray(good).replace("fieldtype=\"i4\"", "fieldtype=\"i16\""),
         "campo 'N': tipo desconhecido 'i16'"},
        {QByteArray(good).replace("fieldtype=\"i4\"", "fieldtype=\"nested\""),
         "campo 'N': um dataset aninhado (nested) não é aceito"},
        {QByteArray(good).replace(" fieldtype=\"i4\"", ""), "campo 'N': falta fieldtype"},
        {QByteArray(good).replace("N=\"1\"", "N=\"&euro;\""), "entidade desconhecida &euro;"},
        {QByteArray(good).replace("N=\"1\"", "N=1"), "o valor de um atributo não está entre aspas"},
        {QByteArray(good).replace("</ROWDATA>", "</ROWS>"), "marca de fim </ROWS> inesperada"},
    };
    // The dataset is built inside the lambda, so each case starts from a fresh one.
    for (const Case& c : cases) {
        const QString message = errorOf([&] {
            ClientDataset ds(QStringLiteral("CdsXML"));
            ds.loadFromBytes(c.bytes, QStringLiteral("C:/dados/RREO_ANEXO05.XML"));
        });
        EXPECT_TRUE(message.startsWith(QStringLiteral("C:/dados/RREO_ANEXO05.XML: ")) &&
                    message.contains(QString::fromUtf8(c.problem)))
            << message.toStdString() << " / expected: " << c.problem;
    }
}

// A missing file raises FileError, not a packet error, with the platform's "Cannot open file"
// text, and the dataset stays inactive.
TEST(DataPacket, AMissingFileFailsWithThePlatformsFileError) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("RREO_ANEXO07.XML"));
    ClientDataset ds(QStringLiteral("CdsXML"));
    try {
        ds.loadFromFile(path);
        FAIL() << "loaded a missing file";
    } catch (const FileError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Cannot open file \"%1\".").arg(path)));
    }
    EXPECT_FALSE(ds.isActive());
}

// A load that throws leaves the rows of the earlier load in place.
TEST(DataPacket, AFailedLoadKeepsThePreviousContent) {
    ClientDataset ds;
    ds.loadFromBytes(plainPacket(kFields, "<ROW ID=\"1\" NOME=\"a\"/>"));
    EXPECT_THROW(ds.loadFromBytes("<DATAPACKET>"), DatasetError);
    EXPECT_EQ(ds.recordCount(), 1) << "the previous content stays";
}

}  // namespace
