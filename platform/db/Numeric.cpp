#include "platform/db/Numeric.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <cstdlib>

namespace morva::db {

namespace {

using u128 = unsigned __int128;

constexpr int kMaxDigits = 38;  // 10^38 < 2^128

// 10^0 .. 10^38: a division of 128 bits is a call, so powers and digit
// counts come from the table.
constexpr std::array<u128, kMaxDigits + 1> kPow10 = [] {
  std::array<u128, kMaxDigits + 1> t{};
  u128 v = 1;
  for (auto& p : t) {
    p = v;
    v *= 10;
  }
  return t;
}();

u128 pow10(int n) {
  if (n <= kMaxDigits) return kPow10[size_t(n)];
  u128 v = kPow10[kMaxDigits];
  for (int i = kMaxDigits; i < n; ++i) v *= 10;
  return v;
}

int digitCount(u128 v) {
  int n = 1;
  while (n <= kMaxDigits && v >= kPow10[size_t(n)]) ++n;
  return n;
}

bool mulOverflows(u128 a, u128 b, u128& out) { return __builtin_mul_overflow(a, b, &out); }

// Weight and first digit of a non-zero value in base 10000, the server's own
// grouping of decimal digits around the point (12345.6 is 1|2345|6000,
// weight 1, first digit 1; 0.05 is 0500, weight -1, first digit 500).
void baseTenThousand(u128 mag, int scale, int& weight, int& first) {
  const int exponent = digitCount(mag) - 1 - scale;  // of the leading decimal digit
  weight = exponent >= 0 ? exponent / 4 : -((-exponent + 3) / 4);
  const int k = -scale - 4 * weight;  // first = floor(mag * 10^k), below 10000
  first = k >= 0 ? int(mag * pow10(k)) : int(mag / pow10(-k));
}

}  // namespace

Numeric Numeric::integer(long long v) {
  Numeric n;
  n.m_neg = v < 0;
  n.m_mag = v < 0 ? u128(-(v + 1)) + 1 : u128(v);
  return n;
}

std::optional<Numeric> Numeric::make(bool neg, u128 mag, int scale) {
  if (scale < 0 || scale > 1000) return std::nullopt;
  Numeric n;
  n.m_neg = neg && mag != 0;
  n.m_mag = mag;
  n.m_scale = scale;
  return n;
}

std::optional<Numeric> Numeric::parse(std::string_view text) {
  size_t i = 0;
  bool neg = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) neg = text[i++] == '-';
  u128 mag = 0;
  int digits = 0, scale = 0;
  bool point = false, any = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    any = true;
    if (mag != 0 || c != '0') ++digits;
    if (digits > kMaxDigits) return std::nullopt;
    mag = mag * 10 + u128(c - '0');
    if (point) ++scale;
  }
  if (!any) return std::nullopt;
  return make(neg, mag, scale);
}

std::optional<Numeric::u128> Numeric::magAtScale(int scale) const {
  if (scale < m_scale) return std::nullopt;
  if (m_mag == 0) return u128(0);
  if (scale - m_scale > kMaxDigits) return std::nullopt;
  u128 out;
  if (mulOverflows(m_mag, pow10(scale - m_scale), out)) return std::nullopt;
  return out;
}

int Numeric::compare(const Numeric& other) const {
  const int sa = isNegative() ? -1 : m_mag == 0 ? 0 : 1;
  const int sb = other.isNegative() ? -1 : other.m_mag == 0 ? 0 : 1;
  if (sa != sb) return sa < sb ? -1 : 1;
  if (sa == 0) return 0;
  const int scale = std::max(m_scale, other.m_scale);
  const auto a = magAtScale(scale), b = other.magAtScale(scale);
  int byMag;
  if (a && b) {
    byMag = *a < *b ? -1 : *a > *b ? 1 : 0;
  } else {  // beyond 38 digits: the one that did not fit is the larger
    byMag = !a && !b ? 0 : !a ? 1 : -1;
  }
  return sa < 0 ? -byMag : byMag;
}

std::optional<Numeric> Numeric::plus(const Numeric& b) const {
  const int scale = std::max(m_scale, b.m_scale);
  const auto x = magAtScale(scale), y = b.magAtScale(scale);
  if (!x || !y) return std::nullopt;
  if (isNegative() == b.isNegative()) {
    u128 sum = *x + *y;
    if (sum < *x) return std::nullopt;
    return make(isNegative(), sum, scale);
  }
  if (*x >= *y) return make(isNegative(), *x - *y, scale);
  return make(b.isNegative(), *y - *x, scale);
}

std::optional<Numeric> Numeric::minus(const Numeric& b) const { return plus(b.negated()); }

Numeric Numeric::negated() const {
  Numeric n = *this;
  n.m_neg = !m_neg && m_mag != 0;
  return n;
}

std::optional<Numeric> Numeric::times(const Numeric& b) const {
  u128 out;
  if (mulOverflows(m_mag, b.m_mag, out)) return std::nullopt;
  return make(isNegative() != b.isNegative(), out, m_scale + b.m_scale);
}

std::optional<Numeric> Numeric::rounded(int places) const {
  places = std::max(places, 0);
  if (places >= m_scale) {
    const auto mag = magAtScale(places);
    if (!mag) return std::nullopt;
    return make(isNegative(), *mag, places);
  }
  const int drop = m_scale - places;
  if (drop > kMaxDigits) return make(false, 0, places);
  const u128 d = pow10(drop);
  u128 q = m_mag / d;
  const u128 rem = m_mag % d;
  if (rem >= d - rem) ++q;  // half away from zero
  return make(isNegative(), q, places);
}

std::optional<Numeric> Numeric::dividedBy(const Numeric& b) const {
  if (b.m_mag == 0) return std::nullopt;
  // The scale of the quotient, as the server chooses it: 16 significant
  // digits from the estimated weight of the quotient, never fewer decimals
  // than either operand has.
  int w1 = 0, f1 = 0, w2 = 0, f2 = 0;
  if (m_mag != 0) baseTenThousand(m_mag, m_scale, w1, f1);
  baseTenThousand(b.m_mag, b.m_scale, w2, f2);
  int qweight = w1 - w2;
  if (f1 <= f2) --qweight;
  int rscale = 16 - qweight * 4;
  rscale = std::max({rscale, m_scale, b.m_scale, 0});
  rscale = std::min(rscale, 1000);

  // floor(A * 10^k / B) with A, B the magnitudes, k = sb - sa + rscale,
  // one decimal digit at a time; then rounded on the remainder.
  const int k = b.m_scale - m_scale + rscale;
  u128 divisor = b.m_mag;
  if (k < 0) {
    if (-k > kMaxDigits || mulOverflows(divisor, pow10(-k), divisor)) return std::nullopt;
  }
  if (divisor > ~u128(0) / 10) return std::nullopt;
  u128 q = m_mag / divisor, rem = m_mag % divisor;
  if (divisor <= std::numeric_limits<uint64_t>::max() / 10) {
    // The usual case: the remainder fits 64 bits, so up to 19 digits of
    // the quotient come from one division (r * 10^19 < 2^128).
    const uint64_t d = uint64_t(divisor);
    uint64_t r = uint64_t(rem);
    for (int feitos = 0; feitos < k;) {
      const int passo = std::min(k - feitos, 19);
      const u128 escala = kPow10[size_t(passo)];
      const u128 parcial = u128(r) * escala;
      if (mulOverflows(q, escala, q) || __builtin_add_overflow(q, parcial / d, &q)) return std::nullopt;
      r = uint64_t(parcial % d);
      feitos += passo;
    }
    rem = r;
  } else {
    for (int i = 0; i < k; ++i) {
      rem *= 10;
      if (mulOverflows(q, 10, q)) return std::nullopt;
      q += rem / divisor;
      rem %= divisor;
    }
  }
  if (rem >= divisor - rem) ++q;
  return make(isNegative() != b.isNegative(), q, rscale);
}

// The server's text of the value, written backwards from `end` (room for
// the sign, 39 digits, the point and the zeros the scale asks for); returns
// its first character.
char* Numeric::writeText(char* end) const {
  char* p = end;
  int digitos = 0;
  auto poe = [&](char c) {
    if (digitos++ == m_scale && m_scale > 0) *--p = '.';
    *--p = c;
  };
  // 19 digits at a time in 64 bits: a division of 128 bits is a call.
  constexpr uint64_t k1e19 = 10000000000000000000ULL;
  u128 v = m_mag;
  while (v >= k1e19) {
    uint64_t parte = uint64_t(v % k1e19);
    v /= k1e19;
    for (int i = 0; i < 19; ++i, parte /= 10) poe(char('0' + int(parte % 10)));
  }
  for (uint64_t parte = uint64_t(v); parte != 0 || digitos == 0; parte /= 10) poe(char('0' + int(parte % 10)));
  while (digitos < m_scale + 1) poe('0');
  if (isNegative()) *--p = '-';
  return p;
}

std::string Numeric::toString() const {
  if (m_scale > 64) {
    std::string texto(size_t(m_scale) + 48, '\0');
    char* end = texto.data() + texto.size();
    const char* ini = writeText(end);
    return std::string(ini, size_t(end - ini));
  }
  char buf[128];
  const char* ini = writeText(buf + sizeof buf);
  return std::string(ini, size_t(buf + sizeof buf - ini));
}

double Numeric::toDouble() const {
  // Both exact in a double: their quotient is the double nearest the value,
  // as the text read back gives it.
  if (m_mag < (u128(1) << 53) && m_scale <= 22) {
    const double v = double(m_mag) / double(pow10(m_scale));
    return isNegative() ? -v : v;
  }
  // The text read back, as a client reads it (written into a buffer on the
  // stack unless the scale is past the usual).
  char buf[128];
  std::string longo;
  const char* ini;
  const char* end;
  if (m_scale > 64) {
    longo = toString();
    ini = longo.c_str();
    end = ini + longo.size();
  } else {
    char* fim = buf + sizeof buf - 1;
    *fim = '\0';
    ini = writeText(fim);
    end = fim;
  }
  double v = 0;
  const auto r = std::from_chars(ini, end, v);
  if (r.ec != std::errc()) v = std::strtod(ini, nullptr);
  return v;
}

}  // namespace morva::db
