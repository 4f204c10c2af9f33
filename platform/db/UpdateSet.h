#pragma once
#include <QObject>
#include <QStringList>

namespace morva::db {

// The modify / insert / delete statements that write a query's changed rows
// back. In them `:FIELD` takes the row's current value of FIELD and
// `:OLD_FIELD` the value as read. A statement that holds only comments writes
// nothing (an update set of comments makes an in-memory editable list); a
// statement with no text at all refuses rows of its kind.
class UpdateSet : public QObject {
  Q_OBJECT
public:
  enum Kind { Modify, Insert, Delete };

  explicit UpdateSet(QObject* parent = nullptr) : QObject(parent) {}

  QStringList sql(Kind kind) const { return m_sql[kind]; }
  void setSql(Kind kind, const QStringList& lines) { m_sql[kind] = lines; }

  QStringList modifySql() const { return m_sql[Modify]; }
  QStringList insertSql() const { return m_sql[Insert]; }
  QStringList deleteSql() const { return m_sql[Delete]; }
  void setModifySql(const QStringList& lines) { m_sql[Modify] = lines; }
  void setInsertSql(const QStringList& lines) { m_sql[Insert] = lines; }
  void setDeleteSql(const QStringList& lines) { m_sql[Delete] = lines; }

private:
  QStringList m_sql[3];
};

}  // namespace morva::db
