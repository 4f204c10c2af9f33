#include "platform/db/SqlText.h"

#include <QHash>

namespace morva::db {

namespace {

// A character of an unquoted identifier or of a parameter name.
bool isIdentChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

// Index just past a '...' string starting at i (the quote). `escapes` for E'...'.
qsizetype skipQuoted(const QString& s, qsizetype i, QChar quote, bool escapes) {
  const qsizetype n = s.size();
  ++i;
  while (i < n) {
    const QChar c = s[i];
    if (escapes && c == u'\\') {
      i += 2;
      continue;
    }
    if (c == quote) {
      if (i + 1 < n && s[i + 1] == quote) {
        i += 2;  // doubled quote inside
        continue;
      }
      return i + 1;
    }
    ++i;
  }
  return n;  // unterminated: the rest is quoted; the server will complain
}

// Index just past a block comment starting at i ("/*"); nested like PostgreSQL.
qsizetype skipBlockComment(const QString& s, qsizetype i) {
  const qsizetype n = s.size();
  int depth = 0;
  while (i < n) {
    if (s[i] == u'/' && i + 1 < n && s[i + 1] == u'*') {
      ++depth;
      i += 2;
    } else if (s[i] == u'*' && i + 1 < n && s[i + 1] == u'/') {
      --depth;
      i += 2;
      if (depth == 0) return i;
    } else {
      ++i;
    }
  }
  return n;
}

qsizetype skipLineComment(const QString& s, qsizetype i) {
  const qsizetype n = s.size();
  while (i < n && s[i] != u'\n' && s[i] != u'\r') ++i;
  return i;
}

// A dollar quote opening at i: returns its tag ("$tag$") or an empty string.
QString dollarTag(const QString& s, qsizetype i) {
  const qsizetype n = s.size();
  qsizetype j = i + 1;
  if (j < n && s[j].isDigit()) return {};  // $1 is a positional parameter
  while (j < n && (s[j].isLetterOrNumber() || s[j] == u'_')) ++j;
  if (j < n && s[j] == u'$') return s.mid(i, j - i + 1);
  return {};
}

// Returns the index past a quoted/commented stretch starting at i, or -1 when
// position i starts none. `prev` is the character before i (or a null QChar).
qsizetype skipInert(const QString& s, qsizetype i, QChar prev) {
  const qsizetype n = s.size();
  const QChar c = s[i];
  if (c == u'\'') {
    const bool escapes = i > 0 && (prev == u'E' || prev == u'e') &&
                         (i < 2 || !isIdentChar(s[i - 2]));
    return skipQuoted(s, i, u'\'', escapes);
  }
  if (c == u'"') return skipQuoted(s, i, u'"', false);
  if (c == u'-' && i + 1 < n && s[i + 1] == u'-') return skipLineComment(s, i);
  if (c == u'/' && i + 1 < n && s[i + 1] == u'*') return skipBlockComment(s, i);
  if (c == u'$' && !(i > 0 && isIdentChar(prev))) {
    const QString tag = dollarTag(s, i);
    if (!tag.isEmpty()) {
      const qsizetype end = s.indexOf(tag, i + tag.size());
      return end < 0 ? n : end + tag.size();
    }
  }
  return -1;
}

}  // namespace

ParsedSql parseSql(const QString& sql) {
  ParsedSql out;
  out.text.reserve(sql.size() + 8);
  QHash<QString, int> index;  // lower-case name -> position (1-based)
  const qsizetype n = sql.size();
  qsizetype i = 0;
  while (i < n) {
    const QChar prev = i > 0 ? sql[i - 1] : QChar();
    const qsizetype end = skipInert(sql, i, prev);
    if (end >= 0) {
      out.text += QStringView(sql).mid(i, end - i);
      i = end;
      continue;
    }
    const QChar c = sql[i];
    if (c != u':') {
      out.text += c;
      ++i;
      continue;
    }
    if (i + 1 < n && sql[i + 1] == u':') {  // literal colon
      out.text += u':';
      i += 2;
      continue;
    }
    QString name;
    qsizetype j = i + 1;
    if (j < n && sql[j] == u'"') {
      const qsizetype close = sql.indexOf(u'"', j + 1);
      if (close > j + 1) {
        name = sql.mid(j + 1, close - j - 1);
        j = close + 1;
      }
    } else {
      while (j < n && isIdentChar(sql[j])) ++j;
      name = sql.mid(i + 1, j - i - 1);
    }
    if (name.isEmpty()) {  // a lone colon (":=" and the like) stays as written
      out.text += c;
      ++i;
      continue;
    }
    const QString key = name.toLower();
    int pos = index.value(key, 0);
    if (pos == 0) {
      out.paramNames << name;
      pos = int(out.paramNames.size());
      index.insert(key, pos);
    }
    out.text += u'$';
    out.text += QString::number(pos);
    i = j;
  }
  return out;
}

bool isOnlyComments(const QString& sql) {
  const qsizetype n = sql.size();
  qsizetype i = 0;
  while (i < n) {
    const QChar c = sql[i];
    if (c.isSpace() || c == u';') {
      ++i;
      continue;
    }
    if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
      i = skipLineComment(sql, i);
      continue;
    }
    if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
      i = skipBlockComment(sql, i);
      continue;
    }
    return false;
  }
  return true;
}

QStringList sqlLines(QStringView text) {
  if (text.isEmpty()) return {};
  if (text.startsWith(u"\r\n"))
    text = text.mid(2);
  else if (text.startsWith(u'\n'))
    text = text.mid(1);
  const qsizetype lastBreak = text.lastIndexOf(u'\n');
  if (lastBreak >= 0 && text.mid(lastBreak + 1).trimmed().isEmpty()) text = text.left(lastBreak);
  if (text.endsWith(u'\r')) text.chop(1);
  QStringList lines;
  for (QStringView line : text.split(u'\n')) {
    if (line.endsWith(u'\r')) line.chop(1);
    lines << line.toString();
  }
  return lines;
}

}  // namespace morva::db
