/*
 * Keeps the rows of a PostgreSQL result as a client-side data set with a cursor, an edit buffer
 * and either immediate or cached write-back. open() binds parameters, taking master field values
 * first, then runs the statement or takes a prefetched result; rows are either kept undecoded
 * until first read or passed through a shaper, and finishOpen() resets the cursor and registers
 * with the connection. Editing goes through edit(), insert() or append() into m_buffer, and post()
 * copies the buffer into the row and either writes it at once through the update set or marks it
 * with a kind and sequence number for applyUpdates(). m_rows is the visible order, m_readOrder the
 * rows as read or last written, and m_deleted the cached deletions; cancelUpdates() restores from
 * m_readOrder. Cursor moves and new inserts post a pending edit first through checkBrowseMode().
 */
#include "platform/db/Query.h"

#include "platform/db/Transaction.h"

#include <QLocale>

#include <algorithm>
#include <optional>
#include <libpq-fe.h>

#include "platform/db/DisplayFormat.h"
#include "platform/db/PgValue.h"

namespace morva::db {

// One statement of the update set prepared for writing rows: prepareUpdate() fills it, writeRow()
// refuses rows when it is missing, skips the server when it is in memory, and otherwise runs
// parsed with values bound by bindUpdate().
struct Query::UpdateStatement {
  QString name;           // "modify", "insert" or "delete"
  bool missing = false;   // no text at all: rows of its kind are refused
  bool inMemory = false;  // comments only: an in-memory list, nothing to write
  // Filled only when the statement is neither missing nor comments only.
  ParsedSql parsed;
};

namespace {

// Both an invalid QVariant and a typed null count as null; coerce() and sameValue() rely on this.
bool isNullValue(const QVariant& v) { return !v.isValid() || v.isNull(); }

// Each format is tried only when the one before gave an invalid result.
QDateTime parseDateText(const QString& text) {
  // The short date format first, with and without the time; then ISO.
  QDateTime dt = parseShortDateTime(text);
  if (dt.isValid()) return dt;
  const QString s = text.trimmed();
  dt = QDateTime::fromString(s, Qt::ISODateWithMs);
  if (!dt.isValid()) dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  if (!dt.isValid()) {
    // A bare ISO date becomes midnight of that day.
    const QDate d = QDate::fromString(s, Qt::ISODate);
    if (d.isValid()) dt = QDateTime(d, QTime(0, 0));
  }
  return dt;
}

// Brings a value to the type of the field it is written to.
QVariant coerce(const QVariant& v, DataType type, const QString& fieldName) {
  // Null input stays null for every type, and most cases below also turn empty text into a null
  // QVariant; text that cannot be read throws a DbError naming the field.
  if (isNullValue(v)) return {};
  const DataType from = pg::typeOfVariant(v);
  // Builds the error without throwing it; each case throws it itself where the text cannot be
  // read.
  auto bad = [&](const char* what) {
    return DbError(QStringLiteral("'%1' is not a valid %2 value for field '%3'")
                       .arg(v.toString(), QLatin1String(what), fieldName));
  };
  switch (type) {
    case DataType::String: {
      // A date-time goes through dateTimeText and a float through 15 significant digits, so 0.1
      // stays "0.1" rather than its full binary expansion; other types use the canonical text.
      QString s = from == DataType::String ? v.toString()
                  : from == DataType::DateTime ? dateTimeText(v.toDateTime())
                  : from == DataType::Float ? QString::number(v.toDouble(), 'g', 15)
                                            : pg::canonicalText(v);
      if (s.isEmpty()) return {};  // an empty text is NULL
      return s;
    }
    case DataType::Float: {
      // Numbers and booleans convert directly (true gives 1.0); text is tried in the C format
      // first and then in the current locale, so "1,5" is accepted under a locale with a decimal
      // comma.
      if (from == DataType::Float || from == DataType::Integer || from == DataType::Boolean)
        return v.toDouble();
      const QString s = v.toString().trimmed();
      if (s.isEmpty()) return {};
      bool ok = false;
      double d = s.toDouble(&ok);
      if (!ok) d = QLocale().toDouble(s, &ok);
      if (!ok) throw bad("floating point");
      return d;
    }
    case DataType::Integer: {
      // A float is rounded, not truncated: 2.4 gives 2 and 2.5 gives 3.
      if (from == DataType::Float) return qRound64(v.toDouble());
      if (from == DataType::Integer || from == DataType::Boolean) return v.toLongLong();
      const QString s = v.toString().trimmed();
      if (s.isEmpty()) return {};
      bool ok = false;
      // Text must be a whole integer; "12.0" or "1e3" fail toLongLong and throw.
      const qlonglong i = s.toLongLong(&ok);
      if (!ok) throw bad("integer");
      return i;
    }
    case DataType::DateTime: {
      // An invalid date-time or date becomes NULL rather than an error; a QDate is widened to
      // midnight.
      if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().isValid() ? v : QVariant();
      if (v.typeId() == QMetaType::QDate)
        return v.toDate().isValid() ? QVariant(QDateTime(v.toDate(), QTime(0, 0))) : QVariant();
      const QString s = v.toString().trimmed();
      if (s.isEmpty()) return {};
      const QDateTime dt = parseDateText(s);
      if (!dt.isValid()) throw bad("date");
      return dt;
    }
    case DataType::Boolean:
      // Only text goes through isTrueText, with blank text as NULL; numbers and other types use
      // QVariant::toBool.
      if (from == DataType::String) {
        if (v.toString().trimmed().isEmpty()) return {};
        return pg::isTrueText(v.toString());
      }
      return v.toBool();
    case DataType::Blob:
      // A byte array is kept as it is; anything else is stored as the UTF-8 bytes of its text.
      if (v.typeId() == QMetaType::QByteArray) return v.toByteArray().isEmpty() ? QVariant() : v;
      return v.toString().isEmpty() ? QVariant() : QVariant(v.toString().toUtf8());
    default:
      // Other field types get the value unchanged.
      return v;
  }
}

// Two nulls match, and a null never matches a non-null. Numeric fields searched with a number
// compare as doubles, so 5 matches 5.0, unless PartialKey asks for a prefix; date-time fields
// searched with a date-time compare as date-times; anything else compares as text, with floats at
// 15 significant digits, so a row holding 0.1 matches the searched text "0.1".
bool sameValue(const QVariant& a, const QVariant& b, DataType type, Query::LocateOptions opts) {
  if (isNullValue(a) || isNullValue(b)) return isNullValue(a) && isNullValue(b);
  const DataType ta = pg::typeOfVariant(a);
  const DataType tb = pg::typeOfVariant(b);
  if ((type == DataType::Float || type == DataType::Integer) &&
      (tb == DataType::Float || tb == DataType::Integer) && !(opts & Query::PartialKey))
    return a.toDouble() == b.toDouble();
  if (type == DataType::DateTime && tb == DataType::DateTime) return a.toDateTime() == b.toDateTime();
  Q_UNUSED(ta);
  const QString sa = ta == DataType::DateTime ? dateTimeText(a.toDateTime())
                     : ta == DataType::Float  ? QString::number(a.toDouble(), 'g', 15)
                                              : a.toString();
  const QString sb = tb == DataType::DateTime ? dateTimeText(b.toDateTime())
                     : tb == DataType::Float  ? QString::number(b.toDouble(), 'g', 15)
                                              : b.toString();
  const Qt::CaseSensitivity cs = (opts & Query::CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
  // The row's text must begin with the searched text, e.g. "abcde" matches "abc".
  if (opts & Query::PartialKey) return sa.startsWith(sb, cs);
  return sa.compare(sb, cs) == 0;
}

}  // namespace

Query::Query(QObject* parent) : QObject(parent) {}

// A prefetched result the connection still holds for this query is dropped, and any exception from
// that is swallowed because a destructor must not throw. Master links are cut so no master signal
// reaches this object once it is gone.
Query::~Query() {
  if (m_prefetchedOn) {
    try {
      m_prefetchedOn->dropPrefetched(this);
    } catch (...) {
    }
  }
  for (const auto& c : m_masterLinks) QObject::disconnect(c);
  if (m_registeredOn) m_registeredOn->unregisterDataSet(this);
}

// --- connection ---------------------------------------------------------------

Connection& Query::connection() const {
  // An explicit connection wins; otherwise the alias in m_databaseName is looked up on every call,
  // and no connection or an unknown alias throws.
  Connection* c = m_connection.data();
  if (!c && !m_databaseName.isEmpty()) c = Connection::byAlias(m_databaseName);
  if (!c) {
    throw DbError(m_databaseName.isEmpty()
                      ? QStringLiteral("%1: no database connection").arg(objectName())
                      : QStringLiteral("%1: unknown database alias '%2'").arg(objectName(), m_databaseName));
  }
  return *c;
}

// --- SQL and parameters ----------------------------------------------------------

void Query::setSql(const QStringList& lines) {
  // The data set is closed first because its rows and fields belong to the old text; the new text
  // is then parsed again.
  close();
  m_sql = lines;
  reparse();
}

void Query::setSqlText(const QString& text) {
  QString t = text;
  // CRLF line ends become LF so splitting on '\n' leaves no trailing '\r'; an empty text gives no
  // lines rather than one empty line.
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  setSql(t.isEmpty() ? QStringList() : t.split(u'\n'));
}

void Query::addSql(const QString& line) {
  // Goes through setSql(), so adding a line also closes the data set.
  QStringList lines = m_sql;
  lines << line;
  setSql(lines);
}

// m_allParams owns every Param ever created, and m_params lists, in the order of the current text,
// the ones that text uses. Names match without case, so a parameter that appears again in a new
// text keeps its object and its value. If paramNames holds a name twice, m_params holds the same
// Param twice.
void Query::reparse() {
  m_parsed = parseSql(sqlText());
  m_params.clear();
  for (const QString& name : m_parsed.paramNames) {
    Param* found = nullptr;
    for (const auto& p : m_allParams) {
      if (p->name().compare(name, Qt::CaseInsensitive) == 0) {
        found = p.get();
        break;
      }
    }
    if (!found) {
      m_allParams.push_back(std::make_unique<Param>(name));
      found = m_allParams.back().get();
    }
    m_params.push_back(found);
  }
}

Param& Query::param(int i) {
  if (i < 0 || i >= paramCount())
    throw DbError(QStringLiteral("%1: parameter index %2 out of range").arg(objectName()).arg(i));
  return *m_params[size_t(i)];
}

QStringList Query::paramNames() const {
  QStringList out;
  for (const Param* p : m_params) out << p->name();
  return out;
}

// Only the parameters of the current text are searched, not every object in m_allParams.
Param* Query::findParam(const QString& name) {
  for (Param* p : m_params)
    if (p->name().compare(name, Qt::CaseInsensitive) == 0) return p;
  return nullptr;
}

Param& Query::paramByName(const QString& name) {
  Param* p = findParam(name);
  if (!p) throw DbError(QStringLiteral("%1: Parameter '%2' not found").arg(objectName(), name));
  return *p;
}

std::vector<pg::Bound> Query::bindParams() {
  std::vector<pg::Bound> out;
  // One Bound per entry of m_params, in the same order.
  out.reserve(m_params.size());
  for (const Param* p : m_params) out.push_back(pg::bind(p->value(), p->dataType()));
  return out;
}

// --- running -------------------------------------------------------------------------

namespace {

// The value of one field of a result as the data set holds it.
QVariant decodeValue(const PGresult* r, int row, int c, pg::Oid oid, const QByteArray& dateStyle) {
  // NULL is checked first because libpq gives a NULL cell an empty text, which pg::decode would
  // otherwise read as a value.
  if (PQgetisnull(r, row, c)) return QVariant();
  return pg::decode(PQgetvalue(r, row, c), PQgetlength(r, row, c), oid, dateStyle);
}

// The columns of a result.
std::vector<ResultTable::Column> readColumns(const PGresult* r) {
  const int nf = PQnfields(r);
  std::vector<ResultTable::Column> columns(static_cast<size_t>(nf));
  for (int c = 0; c < nf; ++c) {
    ResultTable::Column& col = columns[size_t(c)];
    const int mod = PQfmod(r, c);
    col.name = QString::fromUtf8(PQfname(r, c));
    col.oid = PQftype(r, c);
    // For varchar and bpchar the type modifier is the declared length plus 4, so varchar(30)
    // reports 34 and size becomes 30; other types, or no declared length (-1), give 0.
    col.size = (col.oid == pg::kVarchar || col.oid == pg::kBpchar) && mod > 4 ? mod - 4 : 0;
  }
  return columns;
}

// The columns and decoded values of a result with rows.
ResultTable readResult(const PGresult* r, const QByteArray& dateStyle) {
  // Cells left unset stay an invalid QVariant, which is how NULL is held.
  ResultTable table;
  table.columns = readColumns(r);
  const int nf = int(table.columns.size());
  const int nr = PQntuples(r);
  table.rows.resize(size_t(nr));
  // Local date-times are costly to build and repeat a lot: build each once.
  QHash<QByteArray, QVariant> dates;
  for (int row = 0; row < nr; ++row) {
    QVector<QVariant>& values = table.rows[size_t(row)];
    values.resize(nf);
    for (int c = 0; c < nf; ++c) {
      if (PQgetisnull(r, row, c)) continue;
      const char* text = PQgetvalue(r, row, c);
      const int length = PQgetlength(r, row, c);
      const pg::Oid oid = table.columns[size_t(c)].oid;
      if (oid == pg::kDate || oid == pg::kTimestamp || oid == pg::kTimestampTz) {
        // The key joins the OID and the cell text, so the same text under a date column and a
        // timestamp column is decoded separately.
        const QByteArray key = QByteArray::number(oid) + ':' + QByteArray(text, length);
        auto it = dates.constFind(key);
        if (it == dates.constEnd()) {
          // The cache is emptied once it holds more than 4096 entries, which bounds memory on
          // results with many distinct dates.
          if (dates.size() > 4096) dates.clear();
          it = dates.insert(key, pg::decode(text, length, oid, dateStyle));
        }
        values[c] = it.value();
        continue;
      }
      values[c] = pg::decode(text, length, oid, dateStyle);
    }
  }
  return table;
}

}  // namespace

// Shared by every row of one undecoded result: it keeps the PGresult together with the date style
// and the column OIDs needed to decode any cell later.
struct Query::PendingRows {
  Connection::Result result;
  QByteArray dateStyle;
  std::vector<pg::Oid> oids;
};

QVariant Query::Row::valueAt(int c) const {
  // The first look at a row not used yet reads that one value; a row looked
  // at again is decoded whole (a grid or a loop reads its other values too).
  if (pending && !looked && c >= 0 && c < int(pending->oids.size())) {
    // Set even though the value is not stored, so the next call on this row goes to values().
    looked = true;
    return decodeValue(pending->result.get(), pendingRow, c, pending->oids[size_t(c)], pending->dateStyle);
  }
  return values().value(c);
}

// Fills both current and original values from the result, then drops this row's share of
// PendingRows; pendingRow -1 marks the row as decoded.
void Query::Row::decodePending() const {
  const PGresult* r = pending->result.get();
  const int nf = int(pending->oids.size());
  m_values.resize(nf);
  for (int c = 0; c < nf; ++c) m_values[c] = decodeValue(r, pendingRow, c, pending->oids[size_t(c)], pending->dateStyle);
  m_original = m_values;
  pending.reset();
  pendingRow = -1;
}

// Does nothing on an active data set. Master values are bound before the parameters become Bound
// values, and a prefetched result is used only when it was made on this same connection; when
// takePrefetched gives none, the statement runs now.
void Query::open() {
  if (m_active) return;
  fire(beforeOpen);
  Connection& conn = connection();
  bindFromMaster();
  const std::vector<pg::Bound> params = bindParams();
  Connection::Result r;
  if (m_prefetchedOn == &conn) r = conn.takePrefetched(this, m_parsed.text, params);
  // Cleared in any case, so the destructor does not ask the connection to drop the prefetched
  // result again.
  m_prefetchedOn = nullptr;
  if (!r) r = conn.execParams(m_parsed.text, params);
  // A statement that returns no result set, such as an UPDATE, cannot be opened; execSql() runs
  // those.
  if (PQresultStatus(r.get()) != PGRES_TUPLES_OK)
    throw DbError(QStringLiteral("%1: the statement returned no rows to open").arg(objectName()));

  m_rows.clear();
  if (!m_shaper) {
    // Rows as the server sent them, decoded when first used.
    const std::vector<ResultTable::Column> columns = readColumns(r.get());
    const int nr = PQntuples(r.get());
    auto pending = std::make_shared<PendingRows>();
    pending->dateStyle = conn.dateStyle();
    for (const ResultTable::Column& col : columns) pending->oids.push_back(col.oid);
    pending->result = std::move(r);
    // Fields are laid out before the rows exist, and each row only points into the shared result
    // by its row number.
    resetFieldLayout();
    for (int c = 0; c < int(columns.size()); ++c)
      setFieldLayout(c, columns[size_t(c)].name, columns[size_t(c)].oid, columns[size_t(c)].size);
    m_rows.reserve(size_t(nr));
    for (int row = 0; row < nr; ++row) {
      auto rp = std::make_shared<Row>();
      rp->pending = pending;
      rp->pendingRow = row;
      m_rows.push_back(std::move(rp));
    }
    finishOpen(conn);
    return;
  }

  ResultTable lida;
  // With a shaper, it receives the columns, the server row count and two accessors into the raw
  // result, plus every row decoded when m_shaperDecodes is set; it returns the table the data set
  // will hold.
  if (m_shaperDecodes) lida = readResult(r.get(), conn.dateStyle());
  else lida.columns = readColumns(r.get());
  const PGresult* servidor = r.get();
  const QByteArray dateStyle = conn.dateStyle();
  std::vector<pg::Oid> oids;
  for (const ResultTable::Column& col : lida.columns) oids.push_back(col.oid);
  lida.serverRows = PQntuples(servidor);
  // Both accessors capture the result by pointer and oids and dateStyle by reference, so they are
  // usable only while m_shaper runs.
  lida.value = [servidor, &oids, &dateStyle](int row, int column) {
    return decodeValue(servidor, row, column, oids[size_t(column)], dateStyle);
  };
  lida.text = [servidor](int row, int column) {
    return std::string_view(PQgetvalue(servidor, row, column), size_t(PQgetlength(servidor, row, column)));
  };
  ResultTable table = m_shaper(std::move(lida));
  // Cleared before the table is kept, since they point at locals of this call and at the result r.
  table.value = nullptr;
  table.text = nullptr;
  const int nf = int(table.columns.size());
  // Every shaped row must hold exactly one value per column, because fields index into rows by
  // column.
  for (const QVector<QVariant>& values : table.rows)
    if (values.size() != nf)
      throw DbError(QStringLiteral("%1: a row of %2 values for %3 columns").arg(objectName()).arg(values.size()).arg(nf));

  resetFieldLayout();
  for (int c = 0; c < nf; ++c) {
    const ResultTable::Column& col = table.columns[size_t(c)];
    setFieldLayout(c, col.name, col.oid, col.size);
  }
  m_rows.reserve(table.rows.size());
  for (QVector<QVariant>& values : table.rows) {
    auto rp = std::make_shared<Row>();
    // Shaped rows are held decoded, with original equal to values so nothing counts as changed.
    rp->values() = std::move(values);
    rp->original() = rp->values();
    m_rows.push_back(std::move(rp));
  }
  finishOpen(conn);
}

// Sends the statement ahead on the connection with the parameters as they are now; open() later
// takes that result only while m_prefetchedOn is still this connection.
void Query::prefetch() {
  if (m_active) return;
  Connection& conn = connection();
  bindFromMaster();
  conn.prefetch(this, m_parsed.text, bindParams());
  m_prefetchedOn = &conn;
}

// Fields: the objects of names seen before are kept, so references stay valid.
void Query::resetFieldLayout() {
  // An index of -1 marks a field as outside the current layout and free for setFieldLayout() to
  // reuse by name.
  for (Field* f : m_fieldOrder) f->m_index = -1;
  m_fieldOrder.clear();
  m_fieldIndex.clear();
}

// Reuses a detached Field with the same name, in any case, so references held by callers stay
// valid across a reopen. Only fields still at -1 are candidates, so two columns with the same name
// get two Field objects.
void Query::setFieldLayout(int column, const QString& name, pg::Oid oid, int size) {
  const QString key = name.toLower();
  Field* f = nullptr;
  for (const auto& existing : m_allFields) {
    if (existing->m_index < 0 && existing->m_name.compare(name, Qt::CaseInsensitive) == 0) {
      f = existing.get();
      break;
    }
  }
  if (!f) {
    m_allFields.push_back(std::unique_ptr<Field>(new Field(this, name)));
    f = m_allFields.back().get();
  }
  // The name takes the column's own spelling and case.
  f->m_name = name;
  f->m_index = column;
  f->m_oid = oid;
  f->m_type = pg::typeOfOid(oid);
  f->m_size = size;
  m_fieldOrder.push_back(f);
  // A repeated column name: only the first column is reachable by name.
  if (!m_fieldIndex.contains(key)) m_fieldIndex.insert(key, f);
}

// m_readOrder starts as the rows just read. The cursor goes to the first row with BOF set, and EOF
// is set only when there are no rows; m_rowsAffected becomes the row count. Signals and events
// come after the state change, so listeners see an active data set in Browse.
void Query::finishOpen(Connection& conn) {
  const int nr = int(m_rows.size());
  m_readOrder = m_rows;
  m_deleted.clear();
  m_cur = nr > 0 ? 0 : -1;
  m_bof = true;
  m_eof = nr == 0;
  m_active = true;
  m_modified = false;
  m_rowsAffected = nr;
  m_registeredOn = &conn;
  conn.registerDataSet(this);
  setState(DataSetState::Browse);
  emitReset();
  fire(afterOpen);
  fire(afterScroll);
}

// Opens on chosen rows of another open query without touching the server. Rows are taken in list
// order, duplicates included, and each must be in range. Fields copy the source layout; rows not
// yet decoded share the source's pending result, and decoded rows copy their current values as
// unchanged originals.
void Query::openFrom(const Query& source, const std::vector<int>& rows) {
  if (m_active) return;
  source.requireActive();
  // Refused while the source is editing, since the current row's values are still in its buffer.
  if (source.isEditing()) throw DbError(QStringLiteral("%1: the rows to open are being edited").arg(source.objectName()));
  for (int r : rows)
    if (r < 0 || r >= source.recordCount())
      throw DbError(QStringLiteral("%1: no row %2 to open from").arg(source.objectName()).arg(r));
  fire(beforeOpen);
  // The copy registers on the connection the source was opened with, falling back to the source's
  // configured connection.
  Connection& conn = source.m_registeredOn ? *source.m_registeredOn : source.connection();
  resetFieldLayout();
  for (int c = 0; c < source.fieldCount(); ++c) {
    const Field* f = source.m_fieldOrder[size_t(c)];
    setFieldLayout(c, f->m_name, f->m_oid, f->m_size);
  }
  m_rows.clear();
  m_rows.reserve(rows.size());
  for (int r : rows) {
    const Row& from = *source.m_rows[size_t(r)];
    auto rp = std::make_shared<Row>();
    if (from.pending) {  // not used yet: it stays as the server sent it
      rp->pending = from.pending;
      rp->pendingRow = from.pendingRow;
    } else {
      rp->values() = from.values();
      rp->original() = rp->values();
    }
    m_rows.push_back(std::move(rp));
  }
  finishOpen(conn);
}

// Nothing happens on an inactive data set. Field objects are detached but kept, parameters stay,
// and the connection no longer lists this data set.
void Query::close() {
  if (!m_active) return;
  fire(beforeClose);
  m_active = false;
  m_rows.clear();
  m_readOrder.clear();
  m_deleted.clear();
  m_buffer.clear();
  m_cur = -1;
  m_eof = m_bof = true;
  m_insertAt = -1;
  m_modified = false;
  resetFieldLayout();
  if (m_registeredOn) m_registeredOn->unregisterDataSet(this);
  m_registeredOn = nullptr;
  setState(DataSetState::Inactive);
  emitReset();
  fire(afterClose);
}

// Runs the statement without opening it. The count is PQcmdTuples when the server reports one, as
// for INSERT, UPDATE or DELETE, and otherwise the number of rows returned, e.g. 0 for a CREATE
// TABLE.
qlonglong Query::execSql() {
  Connection& conn = connection();
  Connection::Result r = conn.execParams(m_parsed.text, bindParams());
  const QByteArray tuples(PQcmdTuples(r.get()));
  m_rowsAffected = tuples.isEmpty() ? qlonglong(PQntuples(r.get())) : tuples.toLongLong();
  return m_rowsAffected;
}

// --- fields ----------------------------------------------------------------------------

Field& Query::field(int i) {
  // A null entry in m_fieldOrder is refused as well.
  if (i < 0 || i >= fieldCount() || !m_fieldOrder[size_t(i)])
    throw DbError(QStringLiteral("%1: field index %2 out of range").arg(objectName()).arg(i));
  return *m_fieldOrder[size_t(i)];
}

QStringList Query::fieldNames() const {
  QStringList out;
  for (const Field* f : m_fieldOrder) out << (f ? f->name() : QString());
  return out;
}

// Lookup is by lower-cased name, so with a repeated column name the first such column is found.
Field* Query::findField(const QString& name) { return m_fieldIndex.value(name.toLower(), nullptr); }

Field& Query::fieldByName(const QString& name) {
  Field* f = findField(name);
  if (!f) throw DbError(QStringLiteral("%1: Field '%2' not found").arg(objectName(), name));
  return *f;
}

void Query::setDisplayFormat(const QString& fieldName, const QString& mask) {
  props(fieldName).displayFormat = mask;
}
QString Query::displayFormat(const QString& fieldName) const { return propsOf(fieldName).displayFormat; }
void Query::setFieldReadOnly(const QString& fieldName, bool readOnly) { props(fieldName).readOnly = readOnly; }
bool Query::isFieldReadOnly(const QString& fieldName) const { return propsOf(fieldName).readOnly; }

// While editing, the edit buffer is the current row's value; with no current row, the result is
// null.
QVariant Query::fieldValue(int index) const {
  if (isEditing()) return m_buffer.value(index);
  if (m_cur < 0) return {};
  return m_rows[size_t(m_cur)]->values().value(index);
}

// A row being inserted has no old values.
QVariant Query::fieldOldValue(int index) const {
  if (m_state == DataSetState::Insert || m_cur < 0) return {};
  return m_rows[size_t(m_cur)]->original().value(index);
}

// The value is coerced to the field's type first, so a bad value throws and leaves the buffer
// unchanged; blob fields are also flagged in m_blobModified.
void Query::setFieldValue(Field& f, const QVariant& v) {
  if (!isEditing())
    throw DbError(QStringLiteral("%1: Dataset not in edit or insert mode").arg(objectName()));
  m_buffer[f.m_index] = coerce(v, f.m_type, f.m_name);
  if (f.isBlob()) m_blobModified.setBit(f.m_index, true);
  m_modified = true;
  emitRowChanged(m_cur);
}

// Replaces cells of a row as if they had been read again: values and original both get the new
// value, so the row does not count as changed. Refused for the row in the edit buffer and for rows
// with cached changes, whose originals must stay. rowChanged is emitted only when some cell really
// differs.
void Query::refreshRow(int row, const std::vector<std::pair<int, QVariant>>& cells) {
  requireActive();
  if (row < 0 || row >= recordCount()) throw DbError(QStringLiteral("%1: row %2 out of range").arg(objectName()).arg(row));
  if (row == m_cur && isEditing())
    throw DbError(QStringLiteral("%1: cannot refresh the row being edited").arg(objectName()));
  Row& r = *m_rows[size_t(row)];
  if (r.kind != Row::None) throw DbError(QStringLiteral("%1: cannot refresh a row with cached changes").arg(objectName()));
  bool mudou = false;
  for (const auto& [index, v] : cells) {
    const Field& f = field(index);
    const QVariant valor = coerce(v, f.m_type, f.m_name);
    // Equality alone is not enough: a null text and an empty text compare equal as QVariants, so
    // nullness is compared as well.
    if (r.values().value(index) == valor && r.values().value(index).isNull() == valor.isNull()) continue;
    r.values()[index] = valor;
    r.original()[index] = valor;
    mudou = true;
  }
  if (mudou) emitRowChanged(row);
}

// For the current row in edit mode the buffer is read; other rows go through valueAt(), which can
// decode a single cell of a row not decoded yet.
QVariant Query::value(int row, int fieldIndex) const {
  if (row == m_cur && isEditing()) return m_buffer.value(fieldIndex);
  if (row < 0 || row >= recordCount()) return {};
  return m_rows[size_t(row)]->valueAt(fieldIndex);
}

QVariant Query::oldValue(int row, int fieldIndex) const {
  if (row < 0 || row >= recordCount()) return {};
  if (row == m_cur && m_state == DataSetState::Insert) return {};
  return m_rows[size_t(row)]->original().value(fieldIndex);
}

// --- cursor --------------------------------------------------------------------------------

void Query::requireActive() const {
  if (!m_active) throw DbError(QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(objectName()));
}

// currentRowChanged is emitted only when the row changed, but afterScroll fires on every call.
void Query::scrolled(bool moved) {
  if (moved) emitCurrent();
  fire(afterScroll);
}

// A pending edit is posted first. The row is clamped, so -5 goes to row 0 and a row past the end
// goes to the last row; BOF and EOF are both cleared even at the ends.
void Query::setCurrentRow(int row) {
  requireActive();
  checkBrowseMode();
  if (m_rows.empty()) return;
  row = std::clamp(row, 0, recordCount() - 1);
  fire(beforeScroll);
  const bool moved = row != m_cur;
  m_cur = row;
  m_bof = m_eof = false;
  scrolled(moved);
}

// beforeScroll fires even on an empty data set, which ends with both BOF and EOF set.
void Query::first() {
  requireActive();
  checkBrowseMode();
  fire(beforeScroll);
  const bool moved = !m_rows.empty() && m_cur != 0;
  if (!m_rows.empty()) m_cur = 0;
  m_bof = true;
  m_eof = m_rows.empty();
  scrolled(moved);
}

void Query::last() {
  requireActive();
  checkBrowseMode();
  fire(beforeScroll);
  const int target = recordCount() - 1;
  const bool moved = target >= 0 && m_cur != target;
  if (target >= 0) m_cur = target;
  m_eof = true;
  m_bof = m_rows.empty();
  scrolled(moved);
}

// Returns how far the cursor really moved. BOF or EOF is set only when the move was cut short at
// an end: with 5 rows and the cursor at row 3, moveBy(3) clamps to row 4, moves 1 and sets EOF,
// while moveBy(1) also reaches row 4 but clears EOF. A zero distance fires nothing.
int Query::moveBy(int distance) {
  requireActive();
  checkBrowseMode();
  if (distance == 0 || m_rows.empty()) {
    if (m_rows.empty()) m_eof = m_bof = true;
    return 0;
  }
  fire(beforeScroll);
  const int target = std::clamp(m_cur + distance, 0, recordCount() - 1);
  const int moved = target - m_cur;
  m_cur = target;
  m_bof = distance < 0 && moved != distance;
  m_eof = distance > 0 && moved != distance;
  if (moved != 0) scrolled(true);
  return moved;
}

void Query::next() { moveBy(1); }
void Query::prior() { moveBy(-1); }

bool Query::locate(const QString& fields, const QVariant& values, LocateOptions options) {
  // Field names are separated by ';'. With several names the values must come as one QVariantList;
  // otherwise the single value is used, and a count mismatch then throws in the list overload.
  const QStringList names = fields.split(u';', Qt::SkipEmptyParts);
  QVariantList list;
  if (names.size() > 1 && values.typeId() == QMetaType::QVariantList)
    list = values.toList();
  else
    list << values;
  return locate(names, list, options);
}

// A pending edit is posted first and unknown field names throw. The search runs from the first row
// in m_rows order and stops on the first match; with no match it returns false, fires nothing and
// leaves the cursor where it was.
bool Query::locate(const QStringList& fields, const QVariantList& values, LocateOptions options) {
  requireActive();
  checkBrowseMode();
  if (fields.size() != values.size())
    throw DbError(QStringLiteral("%1: locate needs one value per field").arg(objectName()));
  std::vector<Field*> fs;
  for (const QString& name : fields) fs.push_back(&fieldByName(name.trimmed()));
  for (int row = 0; row < recordCount(); ++row) {
    const Row& r = *m_rows[size_t(row)];
    bool match = true;
    for (size_t i = 0; i < fs.size() && match; ++i)
      match = sameValue(r.values().value(fs[i]->m_index), values[int(i)], fs[i]->m_type, options);
    if (match) {
      fire(beforeScroll);
      const bool moved = row != m_cur;
      m_cur = row;
      m_bof = m_eof = false;
      scrolled(moved);
      return true;
    }
  }
  return false;
}

// --- editing --------------------------------------------------------------------------------

void Query::setState(DataSetState s) {
  // stateChanged is held back while controls are disabled.
  if (m_state == s) return;
  m_state = s;
  if (!m_disabled) emit stateChanged(s);
}

void Query::checkBrowseMode() {
  // A pending edit is posted, not cancelled, so moving off an edited row writes it.
  if (isEditing()) post();
}

// On an empty data set edit() starts an insert instead. The buffer is a copy of the current row,
// so the row itself changes only on post().
void Query::edit() {
  requireActive();
  if (isEditing()) return;
  if (m_rows.empty()) {
    insert();
    return;
  }
  fire(beforeEdit);
  m_buffer = m_rows[size_t(m_cur)]->values();
  m_blobModified = QBitArray(m_buffer.size());
  m_modified = false;
  setState(DataSetState::Edit);
  fire(afterEdit);
}

// The new row goes before the current row, or at the end for append(). It sits in m_rows at once,
// with kind Inserted and empty values, and m_insertAt remembers its place so cancel() can remove
// it.
void Query::beginInsert(bool atEnd) {
  requireActive();
  checkBrowseMode();
  // With no current row (m_cur is -1) the insert goes at position 0.
  const int at = atEnd ? recordCount() : std::max(m_cur, 0);
  fire(beforeInsert);
  fire(beforeScroll);
  auto row = std::make_shared<Row>();
  row->values().resize(fieldCount());
  row->original().resize(fieldCount());
  row->kind = Row::Inserted;
  m_rows.insert(m_rows.begin() + at, row);
  m_cur = at;
  m_insertAt = at;
  m_bof = m_eof = false;
  m_buffer = row->values();
  m_blobModified = QBitArray(m_buffer.size());
  setState(DataSetState::Insert);
  if (!m_disabled) {
    emit rowInserted(at);
    emit currentRowChanged(at);
  }
  try {
    fire(onNewRecord);
  } catch (...) {
    // The new row is dropped again when its preparation fails.
    m_rows.erase(m_rows.begin() + at);
    m_insertAt = -1;
    m_buffer.clear();
    m_cur = m_rows.empty() ? -1 : std::min(at, recordCount() - 1);
    setState(DataSetState::Browse);
    if (!m_disabled) {
      emit rowRemoved(at);
      emit currentRowChanged(m_cur);
    }
    throw;
  }
  // Cleared after onNewRecord, so defaults set there alone do not mark the row as changed.
  m_modified = false;
  fire(afterInsert);
  fire(afterScroll);
}

void Query::insert() { beginInsert(false); }

void Query::append() { beginInsert(true); }

// The buffer becomes the row's values. Without cached updates, an update set writes the row at
// once, and on success the originals are reset and m_readOrder is taken again. With cached updates
// the row is only marked, and seq records the order of its first change for applyUpdates().
void Query::post() {
  requireActive();
  if (!isEditing()) return;
  fire(beforePost);
  Row& row = *m_rows[size_t(m_cur)];
  const bool inserting = m_state == DataSetState::Insert;
  const QVector<QVariant> before = row.values();
  const Row::Kind kindBefore = row.kind;
  row.values() = m_buffer;
  if (!m_cachedUpdates) {
    if (m_updateSet) {
      try {
        writeRow(row, prepareUpdate(inserting ? UpdateSet::Insert : UpdateSet::Modify));
      } catch (...) {
        // The edit also stays open, since state and buffer are only reset after a successful
        // write.
        row.values() = before;  // the edit buffer keeps the user's input
        throw;
      }
    }
    row.original() = row.values();
    row.kind = Row::None;
    m_readOrder = m_rows;
  } else if (inserting) {
    row.kind = Row::Inserted;
    // seq is set only on the first marking, so the row keeps its place in the change order.
    if (row.seq == 0) row.seq = ++m_changeSeq;
  } else if (m_modified || kindBefore != Row::None) {
    if (row.kind == Row::None) {
      row.kind = Row::Modified;
      row.seq = ++m_changeSeq;
    }
  }
  m_buffer.clear();
  m_blobModified.clear();
  m_insertAt = -1;
  m_modified = false;
  setState(DataSetState::Browse);
  emitRowChanged(m_cur);
  fire(afterPost);
}

// Dropping an insert removes its placeholder row and moves to the row now at that place, or to the
// last row: inserting at row 2 of 3 rows and cancelling returns to row 2.
void Query::cancel() {
  if (!isEditing()) return;
  fire(beforeCancel);
  const bool inserting = m_state == DataSetState::Insert;
  m_buffer.clear();
  m_blobModified.clear();
  m_modified = false;
  if (inserting) {
    const int at = m_insertAt;
    m_rows.erase(m_rows.begin() + at);
    m_insertAt = -1;
    m_cur = m_rows.empty() ? -1 : std::min(at, recordCount() - 1);
    m_eof = m_bof = m_rows.empty();
    setState(DataSetState::Browse);
    if (!m_disabled) {
      emit rowRemoved(at);
      emit currentRowChanged(m_cur);
    }
    fire(afterCancel);
    fire(afterScroll);
    return;
  }
  setState(DataSetState::Browse);
  emitRowChanged(m_cur);
  fire(afterCancel);
}

// Deleting a row being inserted just cancels the insert. Without cached updates the update set's
// delete runs before the row leaves m_rows, so a failing write keeps the row. With cached updates,
// a row read from the server goes to m_deleted with its values reset to the originals; a row
// inserted in the cache simply disappears.
void Query::deleteRow() {
  requireActive();
  if (m_state == DataSetState::Insert) {
    cancel();
    return;
  }
  if (m_rows.empty())
    throw DbError(QStringLiteral("%1: Cannot perform this operation on an empty dataset").arg(objectName()));
  fire(beforeDelete);
  fire(beforeScroll);
  // The shared pointer keeps the row alive after it is erased from m_rows.
  const RowPtr row = m_rows[size_t(m_cur)];
  if (m_state == DataSetState::Edit) {  // a pending edit is dropped
    m_buffer.clear();
    m_blobModified.clear();
    m_modified = false;
      setState(DataSetState::Browse);
  }
  if (!m_cachedUpdates) {
    if (m_updateSet) writeRow(*row, prepareUpdate(UpdateSet::Delete));
  } else if (row->kind != Row::Inserted) {
    if (row->seq == 0) row->seq = ++m_changeSeq;
    row->values() = row->original();
    m_deleted.push_back(row);
  }
  const int at = m_cur;
  m_rows.erase(m_rows.begin() + at);
  if (!m_cachedUpdates) m_readOrder = m_rows;
  m_cur = m_rows.empty() ? -1 : std::min(at, recordCount() - 1);
  m_eof = m_bof = m_rows.empty();
  if (!m_disabled) {
    emit rowRemoved(at);
    emit currentRowChanged(m_cur);
  }
  fire(afterDelete);
  fire(afterScroll);
}

// --- cached updates -------------------------------------------------------------------------

void Query::setCachedUpdates(bool on) {
  // Turning cached updates off posts any edit first, then refuses while changes are still pending,
  // so none are dropped unnoticed.
  if (on == m_cachedUpdates) return;
  if (!on && m_active) {
    checkBrowseMode();
    if (updatesPending())
      throw DbError(QStringLiteral("%1: cached updates are pending").arg(objectName()));
  }
  m_cachedUpdates = on;
}

// The row being inserted right now does not count until it is posted.
bool Query::updatesPending() const {
  if (!m_active) return false;
  if (!m_deleted.empty()) return true;
  for (const auto& r : m_rows)
    if (r->kind != Row::None && !(m_state == DataSetState::Insert && r.get() == m_rows[size_t(m_cur)].get()))
      return true;
  return false;
}

// Each placeholder name is looked up among the current fields: OLD_X binds the original value of
// field X and plain X its current value, so a WHERE on OLD_id finds the row even after id was
// edited. When OLD_X matches no field X, the full name is tried as a field and then as a parameter
// of the query; any other name throws, naming the statement.
std::vector<pg::Bound> Query::bindUpdate(const ParsedSql& parsed, const Row& row,
                                         const QString& statementName) {
  std::vector<pg::Bound> out;
  out.reserve(size_t(parsed.paramNames.size()));
  for (const QString& name : parsed.paramNames) {
    const Field* f = nullptr;
    bool old = false;
    if (name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive)) {
      f = m_fieldIndex.value(name.mid(4).toLower(), nullptr);
      old = f != nullptr;
    }
    if (!f) f = m_fieldIndex.value(name.toLower(), nullptr);
    if (f) {
      const QVariant v = old ? row.original().value(f->m_index) : row.values().value(f->m_index);
      out.push_back(pg::bindFieldValue(v, f->m_type, f->m_oid));
      continue;
    }
    // Not a field: a parameter of the query itself with that name.
    if (const Param* p = const_cast<Query*>(this)->findParam(name)) {
      out.push_back(pg::bind(p->value(), p->dataType()));
      continue;
    }
    throw DbError(QStringLiteral("%1: no field for parameter '%2' of the %3 statement")
                      .arg(objectName(), name, statementName));
  }
  return out;
}

// Blank text marks the statement missing and text holding only comments marks it in memory; only
// other text is parsed.
Query::UpdateStatement Query::prepareUpdate(UpdateSet::Kind kind) const {
  static const char* names[] = {"modify", "insert", "delete"};
  UpdateStatement s;
  s.name = QLatin1String(names[kind]);
  const QString text = m_updateSet->sql(kind).join(u'\n');
  s.missing = text.trimmed().isEmpty();
  s.inMemory = !s.missing && isOnlyComments(text);
  if (!s.missing && !s.inMemory) s.parsed = parseSql(text);
  return s;
}

// A missing statement throws for any row, while an in-memory one succeeds without touching the
// server.
void Query::writeRow(const Row& row, const UpdateStatement& statement) {
  if (statement.missing)
    throw DbError(QStringLiteral("%1: the update set has no %2 statement").arg(objectName(), statement.name));
  if (statement.inMemory) return;
  Connection::Result r =
      connection().execParams(statement.parsed.text, bindUpdate(statement.parsed, row, statement.name));
  // A plain UPDATE/DELETE/INSERT that touched no row means the row was not
  // found as read (changed or removed meanwhile): that is a failure.
  const QByteArray status(PQcmdStatus(r.get()));
  // Only these command tags are checked; other statements pass whatever they return.
  const bool dml = status.startsWith("UPDATE") || status.startsWith("DELETE") || status.startsWith("INSERT");
  if (dml && QByteArray(PQcmdTuples(r.get())).toLongLong() == 0) {
    throw DbError::rowNotFound(statement.name, objectName());
  }
}

// Collects modified and inserted rows in view order plus the cached deletions, then sorts them by
// seq so rows are written in the order they were first changed, e.g. a delete marked before an
// insert of the same key runs first. No marks are cleared here: commitUpdates() does that after
// success, and a failure leaves them in place.
void Query::applyUpdates() {
  requireActive();
  checkBrowseMode();
  struct Change {
    Row* row;
    UpdateSet::Kind kind;
  };
  std::vector<Change> changes;
  for (const auto& r : m_rows) {
    if (r->kind == Row::Modified) changes.push_back({r.get(), UpdateSet::Modify});
    else if (r->kind == Row::Inserted) changes.push_back({r.get(), UpdateSet::Insert});
  }
  for (const auto& r : m_deleted) changes.push_back({r.get(), UpdateSet::Delete});
  if (changes.empty()) return;
  std::stable_sort(changes.begin(), changes.end(),
                   [](const Change& a, const Change& b) { return a.row->seq < b.row->seq; });
  // Checked after the empty case, so a data set without changes needs no update set.
  if (!m_updateSet)
    throw DbError(QStringLiteral("%1: cached changes cannot be applied without an update set").arg(objectName()));

  // Each kind of statement is read and parsed once for all its rows. Only
  // touch the server when some statement really writes.
  std::optional<UpdateStatement> statements[3];
  bool writes = false;
  for (const Change& c : changes) {
    std::optional<UpdateStatement>& s = statements[c.kind];
    if (!s) s = prepareUpdate(c.kind);
    if (!s->inMemory) writes = true;
  }
  if (!writes) return;

  // All rows or none: behind a savepoint of the open transaction, or in a
  // transaction of their own.
  Savepoint all(connection(), QStringLiteral("morva_apply_updates"));
  for (const Change& c : changes) writeRow(*c.row, *statements[c.kind]);
  all.release();
}

// Accepts the current rows as read without writing anything: values become originals, marks and
// seq are cleared, deletions are forgotten and m_readOrder follows m_rows.
void Query::commitUpdates() {
  if (!m_active) return;
  checkBrowseMode();
  for (const auto& r : m_rows) {
    r->original() = r->values();
    r->kind = Row::None;
    r->seq = 0;
  }
  m_deleted.clear();
  m_readOrder = m_rows;
}

// Any open edit is cancelled, not posted. Every row in the read order gets its original values
// back, and m_rows becomes that order again, which restores rows deleted in the cache and drops
// rows inserted in it. The cursor index is clamped, so it may land on a different row.
void Query::cancelUpdates() {
  if (!m_active) return;
  cancel();
  for (const auto& r : m_readOrder) {
    r->values() = r->original();
    r->kind = Row::None;
    r->seq = 0;
  }
  m_rows = m_readOrder;
  m_deleted.clear();
  if (m_rows.empty()) m_cur = -1;
  else m_cur = std::clamp(m_cur, 0, recordCount() - 1);
  m_eof = m_bof = m_rows.empty();
  emitReset();
  emitCurrent();
}

// --- master-detail -----------------------------------------------------------------------------

void Query::setMasterSource(Query* master) {
  // Old links are cut first; this query then closes and reopens whenever the master resets its
  // rows or changes its current row.
  for (const auto& c : m_masterLinks) QObject::disconnect(c);
  m_masterLinks.clear();
  m_master = master;
  if (!master) return;
  m_masterLinks << connect(master, &Query::rowsReset, this, &Query::refreshFromMaster);
  m_masterLinks << connect(master, &Query::currentRowChanged, this, &Query::refreshFromMaster);
}

// Each parameter named like a master field takes that field's type and the value from the master's
// current row or edit buffer; with an inactive master or no current row it gets NULL. Parameters
// with no matching field keep their values.
void Query::bindFromMaster() {
  if (!m_master) return;
  for (Param* p : m_params) {
    Field* f = m_master->findField(p->name());
    if (!f) continue;
    const QVariant v = m_master->isActive() && (m_master->currentRow() >= 0 || m_master->isEditing())
                           ? f->value()
                           : QVariant();
    p->setDataType(f->dataType());
    p->setValue(v);
  }
}

// A closed master closes this detail, and a closed detail stays closed, so only an open detail
// runs again with the new master values.
void Query::refreshFromMaster() {
  if (!m_master) return;
  if (!m_master->isActive()) {
    close();
    return;
  }
  if (!m_active) return;
  close();
  open();
}

void Query::enableControls() {
  // Calls are counted: only the call that brings m_disabled back to 0 sends one rowsReset and one
  // currentRowChanged so views catch up.
  if (m_disabled > 0 && --m_disabled == 0) {
    emit rowsReset();
    emit currentRowChanged(m_cur);
  }
}

}  // namespace morva::db
