#pragma once
// Shared database routines: small recurring database tasks used by every
// screen, plus two helpers for forms. Each routine that touches the database
// runs its own temporary query on the session (sessionQuery) and frees it
// before returning.
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

#include "boundary/shared/SessionQuery.h"

class QWidget;

namespace morva {

namespace db { class Query; }


// The module-wide short date format, set at start-up.
inline constexpr char kShortDateFormat[] = "dd/mm/yyyy";
// Makes kShortDateFormat the format every date without a mask is written in.
void applyShortDateFormat();

// The module-wide audit switch: false at start-up; creating any browse form
// turns it on; nothing turns it off.
bool auditSwitch();
void setAuditSwitch(bool on);

// Writes an audit row (USUARIO, DATA, FORM, ACTION, OBSERVACAO) when the
// setting ativa_log_auditoria is 0, the user is not MORVA and the audit switch
// is on, and commits the session's transaction. A failing insert is swallowed
// (the session's transaction stays usable); errors reading the setting or the
// user go on.
void WriteAuditLog(const QString& log, const QString& action, const QString& form);

// The column `column` of the first row of MORVA.CONFIG_MORVA; Null without a
// row. The name must be an SQL identifier.
QVariant GetConfig(const QString& column);

// "<Todas>" for a code of 0 or less (without touching the database); else the
// company's name in upper case, empty when there is no such company.
QString GetCompanyName(double code);

// The current company's logo; a null image when there is none or anything
// fails.
QImage GetCompanyLogo();

// The database user (upper case).
QString GetCurrentUser();

// SELECT column FROM table WHERE keyColumn = key [AND (condition)]: the first
// column of the first row, or Null. Table, column and key column must be SQL
// identifiers (optionally schema-qualified); the condition is SQL text of the
// caller's.
QVariant LookupValue(const QString& table, const QString& column, const QString& keyColumn,
                     const QString& condition, const QVariant& key);

// The session's current company (0 when none is set).
int GetCurrentCompany();

// The next value of a sequence ("schema.name", blanks around are ignored).
// Any failure raises "Sequence <name> não existe!".
qlonglong NextSequenceValue(const QString& sequenceName);

// Walks the container's widgets (children first): plain and data-bound line
// edits become read-only when `enable` is false; other editors (text edits,
// spin and date edits), buttons, check boxes, radio buttons and radio groups
// (a group box holding only radio buttons, or any widget with the dynamic
// property "radioGroup" set), combo boxes and item views (grids) are enabled
// or disabled. Other widgets are left as they are.
void SetControlsEditable(QWidget* container, bool enable);

// The database server's date and time (to the second).
QDateTime GetServerDateTime();

// Whether the current row of the data set holds unsaved changes: a blob field
// with its modified mark; while editing, a field whose value differs from the
// value read (compared as texts); while inserting, a field that is not null.
bool IsDataSetModified(db::Query* dataSet);

// Per-session key lists in MORVA.CLAUSULA_IN.
void DeleteInClause(int key);
// Integers and floating-point numbers go to NUMERO, dates to DATA, texts to
// CARACTER; any other type raises "Tipo de dado inválido!" and writes nothing.
void InsertInClause(int key, const QVariant& value);

// Every occurrence of oldPart, left to right, without overlap, case-sensitive;
// the inserted text is not searched again.
QString ReplaceText(const QString& text, const QString& oldPart, const QString& newPart);

// Switches the optional sections named in `names` on or off in the query's SQL.
// Switched on, a section reads "/*N(I)*/" ... "/*N(F)*/"; switched off,
// "/*N(R)" ... "N(R)*/" with every colon inside doubled, so that it adds no
// parameters.
void SetSqlSection(db::Query& query, const QStringList& names, bool switchOn);

// A new query on the session with that SQL, opened; the caller owns it.
std::unique_ptr<db::Query> OpenQuery(const QString& sql);

// The `ativa` value of a commercial entity; 0 when there is no such entity.
int IsEntityActive(double entityId);

// `ifTrue` when the condition converts to true, else `ifFalse`.
QVariant IfThenValue(const QVariant& condition, const QVariant& ifTrue, const QVariant& ifFalse);

// Grants every request.
bool HasAccess(const QString& action, const QString& formName);

}  // namespace morva
