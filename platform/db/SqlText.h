#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

namespace morva::db {

// SQL text as the module writes it, turned into what the server receives.
//
// `:name` is a parameter bound by name (letters, digits, `_` and `$`; a name may
// start with a digit, as in `:1`; `:"any name"` quotes a name). Names compare
// without regard to case, and a name used twice is one parameter. Each becomes
// a positional `$n` for the server; values are never spliced into the text.
// `::` outside quotes and comments stands for one literal colon (so module SQL
// writes CAST(x AS t), never PostgreSQL's `::` cast).
// Nothing inside '...' / E'...' strings, "..." identifiers, $tag$...$tag$ bodies,
// `--` comments and (nested, as PostgreSQL nests them) /* */ comments is changed.
struct ParsedSql {
  QString text;             // executable text with $1, $2 ...
  QStringList paramNames;   // distinct names in order of first use ($1 is [0])
};

ParsedSql parseSql(const QString& sql);

// True when the text holds nothing but blanks and comments (an update-set
// statement written only to make a data set editable in memory).
bool isOnlyComments(const QString& sql);

// The lines a query takes (Query::setSql) from a statement written as a raw
// string literal in a screen's companion SQL file:
//
//   QStringList sqlMateriais() {
//     return sqlLines(uR"(
//   SELECT m.codigo_material
//     FROM morva_mat.material m
//   )");
//   }
//
// The line break that opens the literal and the blank line that closes it (the
// indentation before the closing delimiter) are dropped; every other line is
// kept exactly as written, so the executed text is the statement as it reads.
QStringList sqlLines(QStringView text);

}  // namespace morva::db
