#pragma once
// The proposal form a supplier fills in and sends back: the company and the
// supplier at the top, one line per material with empty boxes for price,
// tax, total, brand and lead time, the supply conditions at the foot.
// `ppReport1` is the printed form (two-line column heads); `ppReportMail` the
// e-mailed one (one-line heads), written as PDF or as a spreadsheet of its
// material lines. Both read `Q_Proposta` (ConvitesSql.h), one group per
// supplier.
//
//   auto r = convites::criaRelatorioProposta(qProposta, /*email=*/false, parent);
//   TF_Preview p; p.Execute(r);
#include <QString>

class QObject;

namespace morva::db {
class Query;
}
namespace morva::report {
class Report;
}

namespace morva::quotation::convites {

// The report over `proposta` (owned by `parent`). The company logo is read
// once per run (none: the picture stays empty).
report::Report* criaRelatorioProposta(db::Query* proposta, bool email, QObject* parent);

}  // namespace morva::quotation::convites
