/*
 * Parses a filter text once into a tree and evaluates that tree against each record's values.
 * Tokenizer splits the text into names, quoted texts, numbers and symbols, and ends the list with
 * an End token. Parser builds nodes with OR binding loosest, then AND, then NOT. It resolves field
 * names to indexes through the lookup while parsing, so evaluation only reads values by index.
 * Both stages throw SyntaxError, which the constructor turns into a single DatasetError quoting
 * the whole text.
 */
#include "platform/dataset/filter_expression.h"

#include <algorithm>

#include "platform/dataset/value_compare.h"
#include "platform/errors/error.h"

namespace albor {

enum class NodeKind { And, Or, Not, Compare, Like, IsNull };
enum class CompareOp { Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual };

struct Operand {
    int field = -1;  // -1: the literal
    Value literal;
    // The values vector must have an entry at every index the lookup returned while parsing.
    const Value& of(const std::vector<Value>& values) const {
        return field >= 0 ? values[static_cast<std::size_t>(field)] : literal;
    }
};

// And and Or hold their terms side by side, so that a long chain of conditions costs no depth
// of recursion to evaluate or to destroy; only parentheses and NOT nest.
struct FilterExpression::Node {
    NodeKind kind;
    // Read only by Compare nodes.
    CompareOp op = CompareOp::Equal;
    bool negated = false;                      // NOT LIKE, IS NOT NULL
    std::vector<std::unique_ptr<Node>> terms;  // of And and Or (two or more), of Not (one)
    // a is the left side of every condition. b is the right side of a Compare and the pattern of a
    // Like, and IsNull leaves it unused.
    Operand a, b;
};

namespace {

using Node = FilterExpression::Node;

// A fault in the expression's text; turned into a DatasetError naming the whole filter.
struct SyntaxError {
    QString problem;
};

// Parentheses and NOTs one inside another; a filter written by hand or by the program nests a
// few. Each level is a recursion of the parser and of the evaluation, which the limit keeps
// far from the end of the stack.
constexpr int kMaxNesting = 100;

enum class TokenKind { Name, Text, Number, Symbol, End };

struct Token {
    TokenKind kind;
    QString text;
    int position;
    bool isWord(const char* word) const {
        return kind == TokenKind::Name &&
               text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    bool isSymbol(const char* symbol) const {
        return kind == TokenKind::Symbol && text == QLatin1String(symbol);
    }
};

// Holds a reference to the text, so the text must outlive the tokenizer. i_ is the next unread
// character.
class Tokenizer {
  public:
    explicit Tokenizer(const QString& text) : s_(text) {}

    std::vector<Token> tokens() {
        std::vector<Token> out;
        // Blanks are skipped before each token, so trailing spaces produce no token.
        for (skipBlanks(); i_ < s_.size(); skipBlanks())
            out.push_back(next());
        // The End token sits at the text's length, so a message about a missing part points just
        // past the last character.
        out.push_back({TokenKind::End, QString(), static_cast<int>(s_.size())});
        return out;
    }

  private:
    void skipBlanks() {
        while (i_ < s_.size() && s_[i_].isSpace())
            ++i_;
    }

    [[noreturn]] void fail(const QString& problem) const {
        // Positions are 1-based: a fault found at index 4 is reported at position 5.
        throw SyntaxError{QStringLiteral("%1 at position %2").arg(problem).arg(i_ + 1)};
    }

    Token next() {
        const int start = static_cast<int>(i_);
        const QChar c = s_[i_];
        if (c == u'\'')
            return {TokenKind::Text, quoted(u'\''), start};
        if (c == u'[')
            return {TokenKind::Name, bracketed(), start};
        // A leading dot starts a number, so ".5" is one Number token.
        if (c.isDigit() || c == u'.')
            return {TokenKind::Number, number(), start};
        // Keywords such as AND or NULL also come out as Name tokens; the parser tells them apart.
        if (c.isLetter() || c == u'_')
            return {TokenKind::Name, word(), start};
        return {TokenKind::Symbol, symbol(), start};
    }

    QString quoted(QChar quote) {
        QString out;
        for (++i_; i_ < s_.size(); ++i_) {
            if (s_[i_] != quote) {
                out += s_[i_];
            } else if (i_ + 1 < s_.size() && s_[i_ + 1] == quote) {
                out += quote;  // a doubled quote stands for itself
                ++i_;
            } else {
                // Moves past the closing quote, so the next token starts after it.
                ++i_;
                return out;
            }
        }
        fail(QStringLiteral("unterminated quoted text"));
    }

    QString bracketed() {
        // The first ']' ends the name, and a bracketed name may hold spaces: [Total Cost] gives
        // "Total Cost".
        const qsizetype close = s_.indexOf(u']', i_);
        if (close < 0)
            fail(QStringLiteral("missing ']'"));
        const QString name = s_.mid(i_ + 1, close - i_ - 1);
        i_ = close + 1;
        return name;
    }

    QString number() {
        const qsizetype start = i_;
        // Digits and dots are taken without checking their form, so "1.2.3" is one token;
        // numberLiteral rejects it later.
        while (i_ < s_.size() && (s_[i_].isDigit() || s_[i_] == u'.'))
            ++i_;
        return s_.mid(start, i_ - start);
    }

    QString word() {
        const qsizetype start = i_;
        while (i_ < s_.size() && (s_[i_].isLetterOrNumber() || s_[i_] == u'_' || s_[i_] == u'$'))
            ++i_;
        return s_.mid(start, i_ - start);
    }

    QString symbol() {
        // Two-character operators are tried first, so "<=" is not read as "<" followed by "=".
        for (const auto* two : {"<>", "<=", ">=", "!="}) {
            if (s_.mid(i_, 2) == QLatin1String(two)) {
                i_ += 2;
                return QString::fromLatin1(two);
            }
        }
        const QChar c = s_[i_];
        // Any other character, such as '*', is a syntax fault.
        if (QStringLiteral("=<>()-").contains(c)) {
            ++i_;
            return QString(c);
        }
        fail(QStringLiteral("unexpected character '%1'").arg(c));
    }

    const QString& s_;
    qsizetype i_ = 0;
};

class Parser {
  public:
    Parser(std::vector<Token> tokens, const FilterExpression::FieldLookup& lookup)
        : t_(std::move(tokens)), lookup_(lookup) {}

    std::unique_ptr<Node> parseAll() {
        auto root = orExpression();
        if (peek().kind != TokenKind::End)
            fail(QStringLiteral("unexpected '%1'").arg(peek().text));
        return root;
    }

  private:
    const Token& peek() const { return t_[pos_]; }
    // take never moves past the final End token, so peeking again at the end stays in range.
    const Token& take() { return t_[pos_ < t_.size() - 1 ? pos_++ : pos_]; }

    [[noreturn]] void fail(const QString& problem) const {
        throw SyntaxError{
            QStringLiteral("%1 at position %2").arg(problem).arg(peek().position + 1)};
    }

    // One more level of parentheses or NOT while it lives.
    class Nested {
      public:
        explicit Nested(Parser& parser) : parser_(parser) {
            // The count rises before the check. When this throws, the whole parse ends, so the
            // count left behind is never read again.
            if (++parser_.nesting_ > kMaxNesting)
                parser_.fail(
                    QStringLiteral("more than %1 levels of parentheses and NOT").arg(kMaxNesting));
        }
        ~Nested() { --parser_.nesting_; }
        Nested(const Nested&) = delete;
        Nested& operator=(const Nested&) = delete;

      private:
        Parser& parser_;
    };

    // A term alone, or the terms joined by `word`.
    template <class Term>
    std::unique_ptr<Node> chain(NodeKind kind, const char* word, Term term) {
        // Calls the member for the next tighter operator, so OR chains AND terms and AND chains
        // NOT terms.
        auto first = (this->*term)();
        // A single term is returned unwrapped, which keeps every And and Or node at two or more
        // terms.
        if (!peek().isWord(word))
            return first;
        auto n = std::make_unique<Node>();
        n->kind = kind;
        n->terms.push_back(std::move(first));
        // "a OR b OR c" gives one Or node with three terms, not nested nodes.
        while (peek().isWord(word)) {
            take();
            n->terms.push_back((this->*term)());
        }
        return n;
    }

    std::unique_ptr<Node> orExpression() {
        return chain(NodeKind::Or, "OR", &Parser::andExpression);
    }

    std::unique_ptr<Node> andExpression() {
        return chain(NodeKind::And, "AND", &Parser::notExpression);
    }

    std::unique_ptr<Node> notExpression() {
        if (!peek().isWord("NOT"))
            return primary();
        // Each NOT recurses, so "NOT NOT x" uses two levels of the nesting limit.
        const Nested nested(*this);
        take();
        auto n = std::make_unique<Node>();
        n->kind = NodeKind::Not;
        n->terms.push_back(notExpression());
        return n;
    }

    std::unique_ptr<Node> primary() {
        if (!peek().isSymbol("("))
            return condition();
        // Parentheses count as a nesting level because orExpression recurses through them.
        const Nested nested(*this);
        take();
        auto inner = orExpression();
        if (!peek().isSymbol(")"))
            fail(QStringLiteral("missing ')'"));
        take();
        return inner;
    }

    std::unique_ptr<Node> condition() {
        auto n = std::make_unique<Node>();
        n->a = operand();
        // After the left operand, the next word picks the kind of condition. IS leads to a null
        // test, NOT or LIKE to a pattern, and anything else must be a comparison symbol.
        if (peek().isWord("IS"))
            return isNull(std::move(n));
        if (peek().isWord("NOT") || peek().isWord("LIKE"))
            return like(std::move(n));
        n->kind = NodeKind::Compare;
        n->op = comparison();
        n->b = operand();
        return n;
    }

    std::unique_ptr<Node> isNull(std::unique_ptr<Node> n) {
        take();
        n->kind = NodeKind::IsNull;
        if (peek().isWord("NOT")) {
            take();
            n->negated = true;
        }
        if (!peek().isWord("NULL"))
            fail(QStringLiteral("expected NULL"));
        take();
        return n;
    }

    std::unique_ptr<Node> like(std::unique_ptr<Node> n) {
        if (peek().isWord("NOT")) {
            take();
            n->negated = true;
        }
        if (!peek().isWord("LIKE"))
            fail(QStringLiteral("expected LIKE"));
        take();
        n->kind = NodeKind::Like;
        n->b = operand();
        return n;
    }

    CompareOp comparison() {
        static const std::pair<const char*, CompareOp> ops[] = {
            {"=", CompareOp::Equal},        {"<>", CompareOp::NotEqual},
            {"!=", CompareOp::NotEqual},    {"<", CompareOp::Less},
            {">", CompareOp::Greater},      {"<=", CompareOp::LessEqual},
            {">=", CompareOp::GreaterEqual}};
        for (const auto& [text, op] : ops) {
            if (peek().isSymbol(text)) {
                take();
                return op;
            }
        }
        fail(QStringLiteral("expected a comparison"));
    }

    Operand operand() {
        const Token& token = peek();
        Operand o;
        if (token.kind == TokenKind::Text) {
            o.literal = take().text;
        } else if (token.kind == TokenKind::Number || token.isSymbol("-")) {
            o.literal = numberLiteral();
        } else if (token.kind == TokenKind::Name && !isKeyword(token)) {
            // The field is resolved now. Whatever the lookup throws is not a SyntaxError, so it
            // leaves the constructor as it was thrown.
            o.field = lookup_(take().text);
        } else {
            fail(token.kind == TokenKind::End ? QStringLiteral("unexpected end")
                                              : QStringLiteral("unexpected '%1'").arg(token.text));
        }
        return o;
    }

    static bool isKeyword(const Token& token) {
        for (const auto* word : {"AND", "OR", "NOT", "LIKE", "IS", "NULL"}) {
            if (token.isWord(word))
                return true;
        }
        return false;
    }

    Value numberLiteral() {
        const bool negative = peek().isSymbol("-");
        if (negative)
            take();
        if (peek().kind != TokenKind::Number)
            fail(QStringLiteral("expected a number"));
        const QString text = (negative ? QStringLiteral("-") : QString()) + take().text;
        // Decimal is tried first. A double is used only when Decimal::parse yields nothing.
        if (auto d = Decimal::parse(text))
            return *d;
        bool ok = false;
        const double f = text.toDouble(&ok);
        if (!ok)
            fail(QStringLiteral("invalid number '%1'").arg(text));
        return f;
    }

    std::vector<Token> t_;
    const FilterExpression::FieldLookup& lookup_;
    std::size_t pos_ = 0;
    int nesting_ = 0;
};

// c is a three-way result: negative, zero or positive.
bool compares(CompareOp op, int c) {
    switch (op) {
        case CompareOp::Equal:
            return c == 0;
        case CompareOp::NotEqual:
            return c != 0;
        case CompareOp::Less:
            return c < 0;
        case CompareOp::Greater:
            return c > 0;
        case CompareOp::LessEqual:
            return c <= 0;
        case CompareOp::GreaterEqual:
            return c >= 0;
    }
    return false;
}

bool evaluate(const Node& n, const std::vector<Value>& values, Qt::CaseSensitivity cs) {
    switch (n.kind) {
        case NodeKind::And:
            return std::all_of(n.terms.begin(), n.terms.end(),
                               [&](const auto& term) { return evaluate(*term, values, cs); });
        case NodeKind::Or:
            return std::any_of(n.terms.begin(), n.terms.end(),
                               [&](const auto& term) { return evaluate(*term, values, cs); });
        case NodeKind::Not:
            // A Not node always has exactly one term.
            return !evaluate(*n.terms.front(), values, cs);
        case NodeKind::IsNull:
            // The comparison with negated flips the test: IS NOT NULL on a null value gives true
            // != true, which is false.
            return n.a.of(values).isNull() != n.negated;
        case NodeKind::Like: {
            const Value& v = n.a.of(values);
            // A null value matches neither LIKE nor NOT LIKE.
            if (v.isNull())
                return false;
            return matchesLike(v.toString(), n.b.of(values).toString(), cs) != n.negated;
        }
        case NodeKind::Compare: {
            // When compareLoosely gives no order, every comparison is false, <> included.
            const auto c = compareLoosely(n.a.of(values), n.b.of(values), cs);
            return c && compares(n.op, *c);
        }
    }
    return false;
}

bool same(QChar a, QChar b, Qt::CaseSensitivity cs) {
    // Case-insensitive matching compares case-folded characters.
    return a == b || (cs == Qt::CaseInsensitive && a.toCaseFolded() == b.toCaseFolded());
}

}  // namespace

FilterExpression::FilterExpression(const QString& text, const FieldLookup& lookup) {
    try {
        // Tokenizer refers to text, which lives through this whole statement.
        root_ = Parser(Tokenizer(text).tokens(), lookup).parseAll();
    } catch (const SyntaxError& e) {
        throw DatasetError(QStringLiteral("Invalid filter \"%1\": %2").arg(text, e.problem));
    }
}

FilterExpression::~FilterExpression() = default;
FilterExpression::FilterExpression(FilterExpression&&) noexcept = default;
FilterExpression& FilterExpression::operator=(FilterExpression&&) noexcept = default;

bool FilterExpression::matches(const std::vector<Value>& values, Qt::CaseSensitivity cs) const {
    return evaluate(*root_, values, cs);
}

// Greedy wildcard matching. For text "abcd" against pattern "a%d": 'a' matches, and '%' records
// starP=1 and starT=1. Then 'd' fails against 'b' and against 'c', and each failure restarts one
// character further on. At t=3 'd' matches, p reaches 3, which is the pattern's size, so the match
// succeeds.
bool matchesLike(const QString& text, const QString& pattern, Qt::CaseSensitivity cs) {
    // Greedy wildcard matching that backtracks to the most recent %.
    qsizetype t = 0, p = 0, starP = -1, starT = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == u'%') {
            starP = p++;
            starT = t;
        } else if (p < pattern.size() && (pattern[p] == u'_' || same(pattern[p], text[t], cs))) {
            ++p;
            ++t;
        } else if (starP >= 0) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    // Trailing '%' signs match an empty rest: "ab" matches "ab%%".
    while (p < pattern.size() && pattern[p] == u'%')
        ++p;
    return p == pattern.size();
}

}  // namespace albor
