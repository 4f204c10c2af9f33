#pragma once
// Pieces of SQL text that the filter builders and the lookup searches write,
// and the way they try a statement on the server.
//
// Values the user types end up in SQL text only in two forms that cannot
// change what the statement does: a literal in single quotes with every quote
// inside doubled, or a plain number (digits, sign, decimal point, exponent)
// exactly as typed. Anything else typed for a number is written as a quoted
// literal, so the server refuses it as a number instead of reading it as SQL.
// Field names are written in double quotes with every double quote inside
// doubled.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

#include "platform/db/DataType.h"

namespace morva::db {
class Connection;
class Query;
}  // namespace morva::db

namespace morva::framework {

// The marker lines the forms rewrite SQL after.
inline constexpr char kWhereMarker[] = "/* Clausula WHERE */";
inline constexpr char kOrderByMarker[] = "/* Clausula ORDER BY */";

// "name" with every double quote inside doubled.
QString quoteIdentifier(const QString& name);
// `text` as an SQL string literal for the session's connection, escaped by
// libpq: right whether the server reads backslashes as escapes or not.
QString quoteLiteral(const QString& text);
// True for a plain number: optional sign, digits with an optional decimal
// point, optional exponent. Nothing else (no blanks, no grouping).
bool isPlainNumber(const QString& text);

// A date typed by the user, read in the module's short date format
// (dd/mm/yyyy: one or two digits for day and month). Invalid when it is no
// real date (31/02/2024) or not a date at all.
QDate parseShortDate(const QString& text);
// "TO_DATE('dd/mm/yyyy', 'DD-MM-YYYY')" for a valid date.
QString toDateLiteral(const QDate& date);

// How a value typed for a field of the given type is written into a
// condition: text fields as a quoted literal; date-time fields as TO_DATE(...)
// (nothing when the value is no valid date: the caller shows its date
// message); other fields as typed when the value is a plain number, else as a
// quoted literal.
std::optional<QString> sqlValue(db::DataType type, const QString& value);

// The column expression to compare a field as text (LIKE on a number, or a
// search in upper or lower case): the quoted name for text fields,
// TO_CHAR(field, 'DD/MM/YYYY') for dates, CAST(field AS VARCHAR) otherwise.
QString textExpression(const QString& fieldName, db::DataType type);

// The index of the last line that contains `marker` (-1 when none).
int lastLineContaining(const QStringList& lines, const QString& marker);
// Parentheses still open at the end of `lines` (those inside quoted texts,
// quoted names and comments not counted).
int openParentheses(const QStringList& lines);

// Ordering of the generation-5 forms: the last line holding
// "/* Clausula ORDER BY */" and every line after it are dropped (unless that
// line is the first, or that line lies inside a sub-select, as in the
// statement the filter wraps), "/* Clausula WHERE */" is appended when the text has
// none, and then the marker line and `orderLine`.
QStringList orderAfterMarkers(const QStringList& sql, const QString& orderLine);
// Gives `query` the SQL orderAfterMarkers writes for `orderLine` and opens it.
void openOrderedBy(db::Query& query, const QString& orderLine);

// One parameter of a query as the builders record it before they change the
// query, to give it back to the new statement.
struct ParameterValue {
  QString name;
  db::DataType dataType = db::DataType::Unknown;
  QVariant value;
};
std::vector<ParameterValue> recordParameters(db::Query& query);
// The fields a query returns, name and type: those of the open data set, or,
// while it is closed, those its statement returns (asked of the server
// without fetching a row, with the query's parameter values).
struct FieldInfo {
  QString name;
  db::DataType dataType = db::DataType::Unknown;
};
std::vector<FieldInfo> describeFields(db::Query& query);
// Gives each recorded parameter that the query's statement uses its data type
// and value, by name.
void restoreParameters(db::Query& query, const std::vector<ParameterValue>& values);

// Runs `attempt` so that a failure inside it never spoils the session's open
// transaction (PostgreSQL aborts the whole transaction on an error): it runs
// behind a db::Savepoint, rolled back on failure (without a transaction open,
// in one of its own, committed on success). The failure itself goes on to the
// caller.
void withSavepoint(db::Connection& connection, const std::function<void()>& attempt);

// Runs a statement only to see whether the server accepts it, and leaves
// nothing behind: behind a db::Savepoint (inside a transaction a savepoint,
// otherwise a transaction of its own) that is rolled back whatever happens.
// The server's failure goes on to the caller.
void probe(db::Connection& connection, const std::function<void()>& attempt);

// Opens a query through withSavepoint.
void openSafely(db::Query& query);

}  // namespace morva::framework
