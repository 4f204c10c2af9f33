#pragma once
#include <QBitArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/DataType.h"
#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/db/Param.h"
#include "platform/db/SqlText.h"
#include "platform/db/UpdateSet.h"

namespace morva::db {

class Query;
using DataSetEvent = std::function<void(Query&)>;

// What open() read, before it becomes the data set's rows: the columns (name,
// type OID, size of a sized text column) and the decoded values, one vector
// per row with one value per column.
struct ResultTable {
  struct Column {
    QString name;
    unsigned oid = 0;
    int size = 0;
  };
  std::vector<Column> columns;
  std::vector<QVector<QVariant>> rows;
  // What the server sent, while the shaper runs (these are valid only then):
  // its number of rows, a value decoded, and its own text of a value (empty
  // for NULL) for a shaper that computes with exact decimals. A shaper set to
  // read values itself gets `rows` empty and decodes only what it uses.
  int serverRows = 0;
  std::function<QVariant(int row, int column)> value;
  std::function<std::string_view(int row, int column)> text;
};
// Turns the rows the server returned into the data set's columns and rows
// (a pivot made in the client, ...). Runs on every open().
using ResultShaper = std::function<ResultTable(ResultTable&&)>;

// A query and the data set of its rows (objectName as given, e.g. Q_Maintable).
//
// SQL is a list of lines; the executed text is the lines joined with "\n".
// Parameters are written `:name` (see SqlText.h) and bound by name.
// open() fetches every row; fields are found by name without regard to case.
//
// Editing: edit()/insert()/append() fill an edit buffer, post() writes it to
// the row, cancel() drops it. With cached updates, posted and deleted rows stay
// in the data set's cache until applyUpdates() runs the update set's statements
// for them in the order they were first changed; commitUpdates() then empties
// the cache, cancelUpdates() brings the rows back as read. Without cached
// updates a post or delete runs its update-set statement at once (when the
// query has an update set; otherwise the change stays in memory).
//
// Events are callbacks; one that throws aborts the operation it precedes.
class Query : public QObject {
  Q_OBJECT
public:
  enum LocateOption { CaseInsensitive = 0x1, PartialKey = 0x2 };
  Q_DECLARE_FLAGS(LocateOptions, LocateOption)

  explicit Query(QObject* parent = nullptr);
  ~Query() override;

  // --- connection ----------------------------------------------------------
  // The alias the query runs on (e.g. "Data_Base"), looked up when it runs.
  void setDatabaseName(const QString& alias) { m_databaseName = alias; }
  QString databaseName() const { return m_databaseName; }
  // A direct connection wins over the alias.
  void setConnection(Connection* connection) { m_connection = connection; }
  // The connection the query runs on; raises DbError when there is none.
  Connection& connection() const;

  // --- SQL -------------------------------------------------------------------
  QStringList sql() const { return m_sql; }
  QString sqlText() const { return m_sql.join(u'\n'); }
  // Changing the SQL closes the query; parameters keep their values by name.
  void setSql(const QStringList& lines);
  void setSqlText(const QString& text);  // split at line breaks
  void addSql(const QString& line);
  void clearSql() { setSql({}); }

  // --- parameters ----------------------------------------------------------
  int paramCount() const { return int(m_params.size()); }
  Param& param(int i);
  QStringList paramNames() const;
  // Raises DbError when the statement has no such parameter.
  Param& paramByName(const QString& name);
  Param* findParam(const QString& name);

  // --- running ---------------------------------------------------------------
  void open();
  // Sends the statement, bound as it is, to run while the caller goes on
  // (building a window, say); open() then takes its rows, provided neither
  // statement nor parameters changed and no other statement ran on the
  // session in between (else it runs the statement itself).
  void prefetch();
  // Set before open(): what the server returns passes through `shaper`, whose
  // table becomes the data set (its rows as read, for cancelUpdates() too).
  // An empty shaper takes the server's rows as they are.
  // With `decodeRows` false the shaper gets no decoded rows and reads the
  // values it needs through ResultTable::value / text.
  void setResultShaper(ResultShaper shaper, bool decodeRows = true) {
    m_shaper = std::move(shaper);
    m_shaperDecodes = decodeRows;
  }
  // Opens with the field layout of an open query and a copy of the given rows
  // of it (0-based, in that order), as if its own statement had read them:
  // one statement can fill several data sets. The rows belong to this query
  // from then on; its own statement is used when it is opened again.
  void openFrom(const Query& source, const std::vector<int>& rows);
  void close();
  bool isActive() const { return m_active; }
  void setActive(bool active) { active ? open() : close(); }
  // Runs a statement that returns no rows; returns the rows it affected.
  qlonglong execSql();
  qlonglong rowsAffected() const { return m_rowsAffected; }

  // --- fields ----------------------------------------------------------------
  int fieldCount() const { return int(m_fieldOrder.size()); }
  Field& field(int i);
  QStringList fieldNames() const;
  // Raises DbError when the data set has no such field.
  Field& fieldByName(const QString& name);
  Field* findField(const QString& name);
  // Field properties that may be set before opening.
  void setDisplayFormat(const QString& fieldName, const QString& mask);
  QString displayFormat(const QString& fieldName) const;
  void setFieldReadOnly(const QString& fieldName, bool readOnly);
  bool isFieldReadOnly(const QString& fieldName) const;

  // --- rows and cursor -------------------------------------------------------
  int recordCount() const { return int(m_rows.size()); }
  bool isEmpty() const { return m_rows.empty(); }
  int currentRow() const { return m_cur; }  // 0-based, -1 without rows
  int recNo() const { return m_cur + 1; }   // 1-based, 0 without rows
  void setRecNo(int recNo) { setCurrentRow(recNo - 1); }
  void setCurrentRow(int row);
  bool eof() const { return m_eof; }
  bool bof() const { return m_bof; }
  void first();
  void last();
  void next();
  void prior();
  int moveBy(int distance);  // returns how far it moved
  // Moves to the first row whose fields equal the values; fields may be a list
  // or one text separated by ';'.
  bool locate(const QStringList& fields, const QVariantList& values, LocateOptions options = {});
  bool locate(const QString& fields, const QVariant& values, LocateOptions options = {});
  // A row's value without moving the cursor (the edit buffer for the row being
  // edited).
  QVariant value(int row, int fieldIndex) const;
  QVariant oldValue(int row, int fieldIndex) const;

  // Replaces a row's values as read (value and original alike), outside any
  // edit of that row and only for a row without cached changes: a data set
  // brought up to date with what a command just wrote, without reading it
  // all again. Each cell is (field index, value); rowChanged once per row.
  void refreshRow(int row, const std::vector<std::pair<int, QVariant>>& cells);

  // --- editing ---------------------------------------------------------------
  DataSetState state() const { return m_state; }
  bool isEditing() const { return m_state == DataSetState::Edit || m_state == DataSetState::Insert; }
  // A field was written since edit()/insert() (values set in onNewRecord do not count).
  bool isModified() const { return m_modified; }
  void edit();    // on an empty data set: insert()
  void insert();  // a new row before the current one
  void append();  // a new row at the end
  void post();
  void cancel();
  void deleteRow();
  void checkBrowseMode();  // posts a pending edit

  // --- cached updates --------------------------------------------------------
  bool cachedUpdates() const { return m_cachedUpdates; }
  void setCachedUpdates(bool on);
  UpdateSet* updateObject() const { return m_updateSet; }
  void setUpdateObject(UpdateSet* updateSet) { m_updateSet = updateSet; }
  bool updatesPending() const;
  // Writes the cache through the update set. The statements run inside one
  // transaction (a savepoint when the session already has one open), so a
  // failure writes nothing; DbError is raised and the cache and rows are left
  // as they were. Pending edits are posted first.
  void applyUpdates();
  void commitUpdates();
  void cancelUpdates();

  // --- master-detail -----------------------------------------------------------
  // Parameters named like a field of the master take that field's value of the
  // master's current row; the query reopens whenever the master moves.
  void setMasterSource(Query* master);
  Query* masterSource() const { return m_master; }

  // --- views -------------------------------------------------------------------
  // While disabled, no signal is emitted (and details do not follow); enabling
  // again emits rowsReset().
  void disableControls() { ++m_disabled; }
  void enableControls();
  bool controlsDisabled() const { return m_disabled > 0; }

  // --- events --------------------------------------------------------------------
  DataSetEvent beforeOpen, afterOpen, beforeClose, afterClose;
  DataSetEvent beforePost, afterPost, beforeInsert, afterInsert;
  DataSetEvent beforeDelete, afterDelete, beforeEdit, afterEdit;
  DataSetEvent beforeCancel, afterCancel, beforeScroll, afterScroll;
  DataSetEvent onNewRecord;

signals:
  void rowsReset();
  void rowChanged(int row);
  void rowInserted(int row);
  void rowRemoved(int row);
  void currentRowChanged(int row);
  void stateChanged(morva::db::DataSetState state);

private:
  friend class Field;
  // The rows a result returned, kept as the server sent them until a row is
  // first used: a long list opens without decoding what is never looked at.
  struct PendingRows;
  struct Row {
    QVector<QVariant>& values() { decode(); return m_values; }
    QVector<QVariant>& original() { decode(); return m_original; }  // as read (or as last committed)
    const QVector<QVariant>& values() const { decode(); return m_values; }
    const QVector<QVariant>& original() const { decode(); return m_original; }
    QVariant valueAt(int column) const;  // the current value of one column
    enum Kind { None, Modified, Inserted } kind = None;
    quint64 seq = 0;  // order of the first cached change
    mutable std::shared_ptr<const PendingRows> pending;  // set while the row is not decoded yet
    mutable int pendingRow = -1;
    mutable bool looked = false;  // one value was read while the row was not decoded

  private:
    void decode() const { if (pending) decodePending(); }
    void decodePending() const;
    mutable QVector<QVariant> m_values;
    mutable QVector<QVariant> m_original;
  };
  using RowPtr = std::shared_ptr<Row>;
  struct FieldProps {
    QString displayFormat;
    bool readOnly = false;
  };

  void reparse();
  void resetFieldLayout();
  void setFieldLayout(int column, const QString& name, pg::Oid oid, int size);
  void finishOpen(Connection& conn);
  std::vector<pg::Bound> bindParams();
  void bindFromMaster();
  void refreshFromMaster();
  void setState(DataSetState s);
  void requireActive() const;
  void fire(const DataSetEvent& e) { if (e) e(*this); }
  void scrolled(bool moved);
  void beginInsert(bool atEnd);
  struct UpdateStatement;  // one statement of the update set, ready to run
  UpdateStatement prepareUpdate(UpdateSet::Kind kind) const;
  void writeRow(const Row& row, const UpdateStatement& statement);
  std::vector<pg::Bound> bindUpdate(const ParsedSql& parsed, const Row& row, const QString& statementName);
  void emitReset() { if (!m_disabled) emit rowsReset(); }
  void emitRowChanged(int r) { if (!m_disabled) emit rowChanged(r); }
  void emitCurrent() { if (!m_disabled) emit currentRowChanged(m_cur); }

  // Field access for Field.
  QVariant fieldValue(int index) const;
  void setFieldValue(Field& f, const QVariant& v);
  QVariant fieldOldValue(int index) const;
  FieldProps& props(const QString& name) { return m_props[name.toLower()]; }
  FieldProps propsOf(const QString& name) const { return m_props.value(name.toLower()); }

  QString m_databaseName;
  ResultShaper m_shaper;
  bool m_shaperDecodes = true;
  QPointer<Connection> m_connection;
  QPointer<Connection> m_registeredOn;
  QPointer<Connection> m_prefetchedOn;
  QStringList m_sql;
  ParsedSql m_parsed;
  std::vector<std::unique_ptr<Param>> m_allParams;  // every parameter ever named
  std::vector<Param*> m_params;                      // those of the current SQL
  std::vector<std::unique_ptr<Field>> m_allFields;
  std::vector<Field*> m_fieldOrder;
  QHash<QString, Field*> m_fieldIndex;  // lower-case name
  QHash<QString, FieldProps> m_props;

  bool m_active = false;
  DataSetState m_state = DataSetState::Inactive;
  std::vector<RowPtr> m_rows;
  std::vector<RowPtr> m_readOrder;  // rows as read, for cancelUpdates()
  std::vector<RowPtr> m_deleted;    // cached deletions
  int m_cur = -1;
  bool m_eof = true, m_bof = true;
  QVector<QVariant> m_buffer;
  QBitArray m_blobModified;
  bool m_modified = false;
  int m_insertAt = -1;  // row of the pending insert
  qlonglong m_rowsAffected = 0;
  bool m_cachedUpdates = false;
  QPointer<UpdateSet> m_updateSet;
  quint64 m_changeSeq = 0;
  QPointer<Query> m_master;
  QList<QMetaObject::Connection> m_masterLinks;
  int m_disabled = 0;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Query::LocateOptions)

}  // namespace morva::db
