#pragma once
// Exact decimal arithmetic with the server's numeric rules, for a result
// shaper that computes in the client what a statement would otherwise compute
// on every row: the same digits and the same display scale as the server's
// numeric type, so that the value decoded from the result equals, bit for bit,
// the value the server would have sent.
//
//   const auto v = db::Numeric::parse(texto);           // a value as the server wrote it
//   const auto t = v->times(*fator).rounded(2);          // ROUND(v * fator, 2)
//   QVariant(t->toDouble());
//
// Values are held in 128 bits (38 digits); an operation whose digits do not
// fit gives no value (std::nullopt), and the caller decides what to do then.
#include <optional>
#include <string>
#include <string_view>

namespace morva::db {

class Numeric {
public:
  Numeric() = default;
  // An integer, display scale 0 (a literal such as 100 in a statement).
  static Numeric integer(long long v);
  // The server's text of a numeric ("-12.340"): the display scale is the
  // number of digits after the point. No value for "NaN", exponents or more
  // than 38 digits.
  static std::optional<Numeric> parse(std::string_view text);

  bool isZero() const { return m_mag == 0; }
  bool isNegative() const { return m_neg && m_mag != 0; }
  int scale() const { return m_scale; }
  // -1, 0 or 1, by value (the display scale does not count).
  int compare(const Numeric& other) const;

  std::optional<Numeric> plus(const Numeric& b) const;   // scale: the larger
  std::optional<Numeric> minus(const Numeric& b) const;  // scale: the larger
  std::optional<Numeric> times(const Numeric& b) const;  // scale: the sum
  Numeric negated() const;
  // ROUND(v, places): half away from zero; the scale becomes `places` (>= 0).
  std::optional<Numeric> rounded(int places) const;
  // v / b as the server's numeric division: at least 16 significant digits
  // (and no fewer decimals than either operand), rounded half away from zero.
  // No value for a zero divisor.
  std::optional<Numeric> dividedBy(const Numeric& b) const;

  std::string toString() const;  // as the server writes it
  double toDouble() const;       // as a client decodes the server's text

private:
  using u128 = unsigned __int128;
  static std::optional<Numeric> make(bool neg, u128 mag, int scale);
  // The magnitude at a larger scale; no value on overflow.
  std::optional<u128> magAtScale(int scale) const;
  // The text of the value written backwards, ending before `end` (see the .cpp).
  char* writeText(char* end) const;

  bool m_neg = false;
  u128 m_mag = 0;
  int m_scale = 0;
};

}  // namespace morva::db
