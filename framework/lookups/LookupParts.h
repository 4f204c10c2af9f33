#pragma once
// The parts every lookup search form shares: the tool bar buttons, the
// read-only grid DBGrid1 over the query `Query` (its columns follow the
// fields of whatever statement is open), the grid's pop-up menu, the search
// panel Panel1 with the word box, and the search of the wrapped kinds
// (TF_PesquisaGlobal2 and TF_PesquisaGlobal5): the caller's statement inside
// "SELECT * FROM (" ... ") X" followed by the marker lines after which the form
// writes its own WHERE and ORDER BY.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

#include "platform/db/DataType.h"

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolButton;
class QWidget;

namespace morva::db {
class Query;
}
namespace morva::ui {
class GridAdapter;
}

namespace morva::framework {

class FormBase;

// The grid of a lookup: one read-only column per field of the open
// statement, titled with the field name, rebuilt whenever an opened
// statement returns other fields. Columns named ROWID can be hidden.
class LookupGrid : public QObject {
  Q_OBJECT
public:
  LookupGrid(QTableView* view, db::Query* query, QObject* parent);

  void setHideRowId(bool hide) { m_hideRowId = hide; }
  // Runs after the columns were built (a form adds its own touches).
  void setDecorate(std::function<void(ui::GridAdapter&)> decorate) { m_decorate = std::move(decorate); }
  ui::GridAdapter* adapter() const;
  // Builds the columns for the open statement (runs after every open).
  void rebuild();

signals:
  void titleClicked(QString fieldName);
  void activated();  // a double click on a row

private:
  QPointer<QTableView> m_view;
  QPointer<db::Query> m_query;
  QPointer<ui::GridAdapter> m_adapter;
  QStringList m_fields;
  bool m_hideRowId = false;
  std::function<void(ui::GridAdapter&)> m_decorate;
};

// The controls every kind shares, built on a form. Texts are bound by the
// forms themselves (each in its own translation context).
struct LookupControls {
  QToolButton* B_OK = nullptr;
  QToolButton* B_Cancela = nullptr;
  QToolButton* B_Tabela = nullptr;  // hidden
  QWidget* Panel1 = nullptr;        // the search panel (its contents are the form's)
  QLineEdit* Word_Search = nullptr;
  QTableView* DBGrid1 = nullptr;
  db::Query* Query = nullptr;
  QMenu* PopupMenu1 = nullptr;      // the grid's
  QAction* Pesquisar1 = nullptr;    // F3: search
  QAction* OK1 = nullptr;           // Enter: confirm
  QAction* Cancela1 = nullptr;      // Esc: cancel
  LookupGrid* grid = nullptr;
};
LookupControls buildLookupControls(FormBase* form);

// Gives a lookup form's members of the same names the shared controls.
template <class Form>
void exposeParts(Form& form, const LookupControls& parts) {
  form.B_OK = parts.B_OK;
  form.B_Cancela = parts.B_Cancela;
  form.B_Tabela = parts.B_Tabela;
  form.DBGrid1 = parts.DBGrid1;
  form.Panel1 = parts.Panel1;
  form.Word_Search = parts.Word_Search;
  form.Query = parts.Query;
  form.PopupMenu1 = parts.PopupMenu1;
  form.Pesquisar1 = parts.Pesquisar1;
  form.OK1 = parts.OK1;
  form.Cancela1 = parts.Cancela1;
}

// The commands every lookup wires the same way, each run guarded: B_OK, OK1
// and a double click on a row confirm; B_Cancela and Cancela1 cancel;
// Pesquisar1 searches; a click on a column title orders.
struct LookupCommands {
  std::function<void()> confirm;
  std::function<void()> cancel;
  std::function<void()> search;
  std::function<void(const QString&)> order;
};
void connectLookupCommands(QObject* form, const LookupControls& parts, const LookupCommands& commands);

// The same with the form's B_OKClick, B_CancelaClick and DBGrid1TitleClick,
// and its search slot.
template <class Form>
void connectLookupCommands(Form* form, const LookupControls& parts, void (Form::*search)()) {
  connectLookupCommands(form, parts,
                        LookupCommands{[form] { form->B_OKClick(); }, [form] { form->B_CancelaClick(); },
                                       [form, search] { (form->*search)(); },
                                       [form](const QString& field) { form->DBGrid1TitleClick(field); }});
}

// Closes the query when the scope ends (a lookup's Open leaves it closed,
// however it ends).
class QueryCloser {
public:
  explicit QueryCloser(db::Query* query) : m_query(query) {}
  ~QueryCloser();
  QueryCloser(const QueryCloser&) = delete;
  QueryCloser& operator=(const QueryCloser&) = delete;

private:
  db::Query* m_query;
};

// What a wrapped search compares with (the entries of ComboBox2).
enum class LookupOperator { Contendo, Iniciado, Finalizado, Equal, Less, LessEqual, Greater, GreaterEqual, NotEqual };
// How letter case is treated (the three choices of the search panel).
enum class LetterCase { Upper, Lower, Identical };

// The wrapped statement and its search, on the form's query.
class WrappedSearch {
public:
  explicit WrappedSearch(db::Query* query) : m_query(query) {}

  // Keeps the names and types of the open query's fields (after the
  // caller's statement was first opened), for the searches that follow.
  void rememberFields();

  // The lines "SELECT * FROM (", the caller's SQL, ") X", the WHERE marker, the
  // ORDER BY marker and, with an order field, "ORDER BY " + "field".
  static QStringList wrap(const QString& sql, const QString& orderField = {});

  // Replaces the previous condition (the lines from the WHERE marker up to
  // the ORDER BY marker) by "WHERE <column> <predicate>" and reopens the
  // query. The word reaches the server only as the bound text parameter
  // :WordSearch.
  void search(const QString& fieldName, LookupOperator op, LetterCase letterCase, const QString& word);

  // Replaces the ordering after the last ORDER BY marker by the field,
  // ascending, and reopens the query.
  void orderBy(const QString& fieldName);

  // The condition line a search writes (the column expression follows the
  // field's type: text fields are compared as they are, other fields as
  // text where the comparison is one of text).
  static QString conditionLine(const QString& fieldName, db::DataType type, LookupOperator op, LetterCase letterCase);
  // The value bound to :WordSearch.
  static QString boundWord(LookupOperator op, LetterCase letterCase, const QString& word);

private:
  void reopen();
  db::Query* m_query;
  QHash<QString, db::DataType> m_types;  // lower-case field name -> type
};

// The search panel of the wrapped kinds: field list, operator list, word
// box, letter-case choices and the search button, laid out in Panel1.
struct WrappedPanel {
  QComboBox* ComboBox1 = nullptr;  // field names
  QComboBox* ComboBox2 = nullptr;  // operators
  QRadioButton* RadioMaiuscula = nullptr;
  QRadioButton* RadioMinuscula = nullptr;
  QRadioButton* RadioIdentico = nullptr;
  QPushButton* searchButton = nullptr;  // B_Pesquisa or B_Localiza
};
WrappedPanel buildWrappedPanel(const LookupControls& parts, const QString& searchButtonName);

// Gives a wrapped lookup's members of the same names the panel's controls
// (the search button is the form's to name).
template <class Form>
void exposePanel(Form& form, const WrappedPanel& panel) {
  form.ComboBox1 = panel.ComboBox1;
  form.ComboBox2 = panel.ComboBox2;
  form.RadioMaiuscula = panel.RadioMaiuscula;
  form.RadioMinuscula = panel.RadioMinuscula;
  form.RadioIdentico = panel.RadioIdentico;
}

// Shows the search panel, its search button and the search command when
// `on`, else hides them; when shown, the field list offers the fields of the
// open query, with DefaultField and DefaultOperator (1-based) chosen.
void fillWrappedPanel(const LookupControls& parts, const WrappedPanel& panel, bool on, int defaultField,
                      int defaultOperator);

// The letter-case choice of a wrapped panel.
LetterCase letterCaseOf(const WrappedPanel& panel);

}  // namespace morva::framework
