#pragma once
// The session hand-over: the host writes its connection parameters as rows of
// morva.morva_session on the session it hands over; the module turns them into
// the parameter list of its connection object.
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace morva::boundary {

inline constexpr char kHandOverPrefix[] = "*BDE*";

struct HandOverRow {
  QString name;
  QString value;
};

// One "name=value" line per row, in the order given (the rows arrive ordered by
// n_value); every "*BDE*" in the name is removed.
QStringList handOverLines(const QList<HandOverRow>& rows);

// The value of the first line named `name` (case-insensitive), or a null string.
QString parameterValue(const QStringList& lines, const QString& name);

// A libpq connection string from the hand-over lines: "SERVER NAME" ("host" or
// "host/database"; a socket folder is a path itself, so only a trailing
// "/name" names the database), "USER NAME" in lower case, the password file
// when one is named (the secret itself never comes from the lines) and the
// application name. Every value is quoted, so no value adds a keyword.
QString connInfoFromParameters(const QStringList& lines, const QString& passFile, const QString& applicationName);

// "LANGUAGE" as an integer; 1 (Portuguese) when missing or not an integer.
int languageFromParameters(const QStringList& lines);

// "DEFAULT COMPANY" as a number; 1 when missing or not a number.
double defaultCompanyFromParameters(const QStringList& lines);

// True when the two clocks are more than 0.125 day (three hours) apart.
bool clockMismatch(const QDateTime& server, const QDateTime& local);

}  // namespace morva::boundary
