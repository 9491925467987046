#pragma once

#include <QString>
#include <vector>

#include "generation/computed_values.h"
#include "platform/value/value.h"

namespace albor {

class ClientDataset;

// How one field of a fixed-width record is rendered.
enum class Render {
    Padded,      // text blank-filled to the width, never cut
    Cut,         // text cut to the width, then blank-filled
    Money,       // exact value, two decimals, zero-filled to 14 with the sign in front
    LdoMoney,    // value with the picture "###,##0.00;-###,##0.00;", then zero-filled to 14
    Number,      // a numeric text zero-filled to the width (sign in front)
    Digits,      // a document number without ".", "/" and "-", zero-filled to the width
    ZeroFilled,  // a code zero-filled on the left to the width
    Picture,     // an integer value with a picture of zeros ("000000": at least six digits)
    Fixed,       // a constant text
    Blanks,      // a run of blanks
    Date,        // a date "dd/mm/yyyy"; a null date gives 30/12/1899
    DateText,    // a date's text "dd/mm/yyyy"; a null date gives blanks
    Time,        // a time's text "hh:mm:ss"
    AsStored,    // a text written as stored, neither padded nor cut; the width is what it
                 // must have
    Sequence,    // the record's sequence number, 10 digits
};

// One field of a record layout: how it renders, its width, the column (alias) of the
// statement it shows or, when `computed`, the name of the value its generator gives, and the
// constant text or picture of the renderings that have one.
struct RecordField {
    Render render;
    int width = 0;
    QString column;
    QString text;
    bool computed = false;
};

namespace field {
RecordField padded(const QString& column, int width);
RecordField cut(const QString& column, int width);
RecordField money(const QString& column);
RecordField ldoMoney(const QString& column);
RecordField number(const QString& column, int width);
RecordField digits(const QString& column, int width);
RecordField zeroFilled(const QString& column, int width);
RecordField picture(const QString& column, const QString& pattern);
RecordField fixed(const QString& text);
RecordField blanks(int count);
RecordField date(const QString& column);
RecordField dateText(const QString& column, int width = 10);
RecordField time(const QString& column);
RecordField asStored(const QString& column, int width);
RecordField sequence();
// The same field, its value given by the generator where a rule applies.
RecordField computed(RecordField f);
}  // namespace field

// The values a record is rendered from: those a generator computes where a rule applies,
// then the current row of its statement, by column alias.
class RecordSource {
  public:
    RecordSource(ComputedValues computed = {}) : computed_(std::move(computed)) {}
    RecordSource(ClientDataset& row, ComputedValues computed = {})
        : row_(&row), computed_(std::move(computed)) {}

    // The value of a column, or null when the source does not provide it.
    const Value* find(const QString& column) const;

  private:
    ClientDataset* row_ = nullptr;
    ComputedValues computed_;
};

struct MissingValue {
    QString column;
};

// A record rendered field by field, in the layout's order, CR LF not included. Control
// characters (a line break above all) never reach a line: each becomes a blank, and the
// fields that held one are named.
struct RenderedRecord {
    std::vector<QString> fields;
    std::vector<const RecordField*> controlCharactersReplaced;

    QString line() const;  // the fields joined, CR LF included
};

// One record type of an annex file: its fields in order, rendered one by one.
class RecordLayout {
  public:
    RecordLayout(QString recordType, std::vector<RecordField> fields);
    const QString& recordType() const { return type_; }
    const std::vector<RecordField>& fields() const { return fields_; }
    // Throws MissingValue for the first column the layout names that the source does not
    // provide.
    RenderedRecord renderFields(const RecordSource& source, int sequence) const;
    // The length of a line of this layout, CR LF not included.
    int width() const;

  private:
    QString type_;
    std::vector<RecordField> fields_;
};

// The 10-digit sequence number.
QString sequenceText(int sequence);

}  // namespace albor
