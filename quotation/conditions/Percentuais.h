#pragma once
// Instalment percentages as whole hundredths of a percent, so that sums are
// exact (33,33 + 33,33 + 33,34 is 100 %): values read from a data set are
// turned into hundredths once, and every sum and comparison is integral.
#include <QVariant>
#include <QtGlobal>

namespace morva::quotation::condicoes {

inline constexpr qint64 kCemPorCento = 10000;  // 100 % in hundredths

// A percentage as read from a field (NULL = 0) in hundredths, rounded to the
// nearest hundredth.
qint64 centesimos(const QVariant& percentual);

// Whether this line together with the condition's other lines goes beyond 100 %.
inline bool ultrapassaCemPorCento(qint64 outrasLinhas, qint64 linha) { return outrasLinhas + linha > kCemPorCento; }

}  // namespace morva::quotation::condicoes
