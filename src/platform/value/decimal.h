#pragma once

#include <QString>
#include <compare>
#include <cstdint>
#include <optional>

namespace albor {

// An exact decimal number: an integer count of units of 10^-scale, as Firebird
// stores NUMERIC and DECIMAL. Money never passes through floating point. Arithmetic that
// would leave 64 bits throws std::overflow_error.
class Decimal {
  public:
    static constexpr int kMaxScale = 18;

    constexpr Decimal() = default;
    // Throws std::overflow_error for a scale outside 0 to kMaxScale.
    Decimal(std::int64_t units, int scale);
    static Decimal fromInteger(std::int64_t v) { return Decimal(v, 0); }

    // Parses "-1234.56", "+7", "0.5", ".5"; no grouping, no exponent. nullopt when not a number.
    static std::optional<Decimal> parse(const QString& text);

    // The number a double's shortest decimal text reads as ("0.1" for the double nearest 0.1,
    // not 0.1000000000000000055...). nullopt when not finite or out of range.
    static std::optional<Decimal> fromDouble(double value);

    std::int64_t units() const { return units_; }
    int scale() const { return scale_; }

    bool isZero() const { return units_ == 0; }
    bool isNegative() const { return units_ < 0; }

    // The same value with another scale; digits dropped are rounded half away from zero.
    // Throws std::overflow_error when the value does not fit or the scale is out of range.
    Decimal rescaled(int scale) const;

    // Plain text: optional "-", integer digits, "." and exactly scale() fraction digits.
    QString toString() const;
    double toDouble() const;

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& o) { return *this = *this + o; }
    Decimal& operator-=(const Decimal& o) { return *this = *this - o; }

    friend bool operator==(const Decimal& a, const Decimal& b);
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

  private:
    std::int64_t units_ = 0;
    int scale_ = 0;
};

}  // namespace albor
