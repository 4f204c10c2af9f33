#include "quotation/conditions/Percentuais.h"

#include <QtMath>

namespace morva::quotation::condicoes {

qint64 centesimos(const QVariant& percentual) {
  if (percentual.isNull() || !percentual.isValid()) return 0;
  switch (percentual.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
      return percentual.toLongLong() * 100;
    default:
      // A decimal read as binary floating point sits within a tiny distance
      // of its true value; rounding to the hundredth gives the decimal back.
      return qRound64(percentual.toDouble() * 100.0);
  }
}

}  // namespace morva::quotation::condicoes
