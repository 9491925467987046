/*
 * Implements Decimal as a 64-bit integer count of units with a scale from 0 to 18. Parsing
 * accumulates digits into the units while counting fraction digits. Arithmetic and comparison
 * first bring both operands to the larger scale through aligned and scaleUp, which throw
 * std::overflow_error rather than wrap. rescaled rounds half away from zero when it drops digits.
 */
#include "platform/value/decimal.h"

#include <QLocale>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace albor {
namespace {

[[noreturn]] void overflow() {
    throw std::overflow_error("Decimal overflow");
}

// 10^n for the scales a Decimal has; 10^19 no longer fits in 64 bits.
std::int64_t pow10(int n) {
    // Built once: p[18] is 10^18, which still fits below the int64 maximum of about 9.22e18.
    static constexpr auto powers = [] {
        std::array<std::int64_t, Decimal::kMaxScale + 1> p{};
        p[0] = 1;
        for (std::size_t i = 1; i < p.size(); ++i)
            p[i] = p[i - 1] * 10;
        return p;
    }();
    if (n < 0 || n > Decimal::kMaxScale)
        overflow();
    return powers[static_cast<std::size_t>(n)];
}

// Multiplies by 10^by with an overflow check, so raising the scale of a large value throws instead
// of wrapping.
std::int64_t scaleUp(std::int64_t units, int by) {
    std::int64_t r = 0;
    if (__builtin_mul_overflow(units, pow10(by), &r))
        overflow();
    return r;
}

// Brings both operands to the larger scale.
std::pair<std::int64_t, std::int64_t> aligned(const Decimal& a, const Decimal& b, int& scale) {
    scale = std::max(a.scale(), b.scale());
    return {scaleUp(a.units(), scale - a.scale()), scaleUp(b.units(), scale - b.scale())};
}

}  // namespace

// Accepts an optional sign, ASCII digits and at most one point; "-12.340" gives units 12340 at
// scale 3, "1." gives 1 at scale 0, and "", "-" or "." give nullopt.
std::optional<Decimal> Decimal::parse(const QString& text) {
    const QString t = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        negative = t[i++] == u'-';
    std::int64_t units = 0;
    int scale = 0;
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u'.' && !point) {
            point = true;
            continue;
        }
        // QChar::isDigit also accepts digits from other scripts, so anything above ASCII is
        // rejected as well.
        if (!c.isDigit() || c.unicode() > 127)
            return std::nullopt;
        // After 18 fraction digits, further digits are skipped, which truncates rather than
        // rounds.
        if (point && scale == kMaxScale)
            continue;  // beyond what we keep: truncate
        // The units are built as a positive magnitude, so a text beyond the int64 maximum returns
        // nullopt instead of throwing.
        if (__builtin_mul_overflow(units, 10, &units) ||
            __builtin_add_overflow(units, c.unicode() - u'0', &units))
            return std::nullopt;
        digits = true;
        if (point)
            ++scale;
    }
    if (!digits)
        return std::nullopt;
    return Decimal(negative ? -units : units, scale);
}

// Goes through the shortest round-trip text, so 0.1 becomes units 1 at scale 1; large values such
// as 1e20 print too many digits to fit and give nullopt.
std::optional<Decimal> Decimal::fromDouble(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    return parse(QString::number(value, 'f', QLocale::FloatingPointShortest));
}

Decimal::Decimal(std::int64_t units, int scale) : units_(units), scale_(scale) {
    if (scale < 0 || scale > kMaxScale)
        overflow();
}

Decimal Decimal::operator-() const {
    // The most negative int64 has no positive counterpart.
    if (units_ == std::numeric_limits<std::int64_t>::min())
        overflow();
    return Decimal(-units_, scale_);
}

Decimal Decimal::rescaled(int scale) const {
    if (scale < 0 || scale > kMaxScale)
        overflow();
    if (scale >= scale_)
        return Decimal(scaleUp(units_, scale - scale_), scale);
    // C++ division truncates toward zero, so q and r share the sign of units_. For 1.25 to scale
    // 1, units 125 and div 10 give q 12 and r 5; because 2*5 >= 10, q becomes 13, giving 1.3, and
    // -1.25 gives -1.3 the same way. 2*|r| stays below 2*10^18, which cannot overflow.
    const std::int64_t div = pow10(scale_ - scale);
    std::int64_t q = units_ / div;
    const std::int64_t r = units_ % div;
    if (2 * (r < 0 ? -r : r) >= div)
        q += units_ < 0 ? -1 : 1;
    return Decimal(q, scale);
}

QString Decimal::toString() const {
    const bool negative = units_ < 0;
    // Work on the unsigned magnitude so INT64_MIN formats correctly.
    const std::uint64_t mag =
        negative ? 0 - static_cast<std::uint64_t>(units_) : static_cast<std::uint64_t>(units_);
    QString digits = QString::number(mag);
    if (scale_ > 0) {
        // Pads with zeros so at least one integer digit remains: units 5 at scale 3 gives "0005",
        // and the point then makes "0.005".
        if (digits.size() <= scale_)
            digits = QString(scale_ - digits.size() + 1, u'0') + digits;
        digits.insert(digits.size() - scale_, u'.');
    }
    return negative ? u'-' + digits : digits;
}

double Decimal::toDouble() const {
    // Approximate, since the quotient is rounded to the nearest double.
    return static_cast<double>(units_) / static_cast<double>(pow10(scale_));
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    int scale = 0;
    auto [x, y] = aligned(a, b, scale);
    std::int64_t r = 0;
    if (__builtin_add_overflow(x, y, &r))
        overflow();
    return Decimal(r, scale);
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    // b is negated first, so a b whose units are the most negative int64 throws.
    return a + (-b);
}

bool operator==(const Decimal& a, const Decimal& b) {
    return (a <=> b) == 0;
}

// Compares after aligning scales, so 1.50 and 1.5 compare equal as 150 against 150; the alignment
// can throw for values near the limit.
std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    int scale = 0;
    auto [x, y] = aligned(a, b, scale);
    return x <=> y;
}

}  // namespace albor
