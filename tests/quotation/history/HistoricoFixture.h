#pragma once
// What the observation, history and material-details tests share: a buyer's
// session on a fresh database (tests/quotation/detail/DetalheFixture.h), the
// screens' hooks installed for one test and put back after it, a way to act
// on a dialog once it runs its modal loop, and the text of a printed report.
#include <QApplication>
#include <QProcess>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "platform/ui/grid/GridAdapter.h"
#include "quotation/browser/TF_CotacaoCompra.h"
#include "quotation/detail/TF_CotacaoCompraDetalhe.h"
#include "quotation/history/Historico.h"
#include "tests/common/ModalDriver.h"
#include "tests/quotation/detail/DetalheFixture.h"

namespace morva::test {

// The detail's and the browser's hooks with the history screens installed,
// as they were before once the test ends.
struct GanchosHistorico {
  TF_CotacaoCompraDetalhe::Ganchos detalhe = TF_CotacaoCompraDetalhe::ganchos();
  TF_CotacaoCompra::Ganchos navegador = TF_CotacaoCompra::ganchos();
  GanchosHistorico() { morva::quotation::instalaHistorico(); }
  ~GanchosHistorico() {
    TF_CotacaoCompraDetalhe::ganchos() = detalhe;
    TF_CotacaoCompra::ganchos() = navegador;
  }
};

// A control of a window by name; fails the process loudly when it is missing.
template <class T>
T* controle(QObject* w, const char* nome) {
  T* c = w->findChild<T*>(QLatin1String(nome));
  if (!c) qFatal("no %s named %s", T::staticMetaObject.className(), nome);
  return c;
}

// The texts a grid shows, one row a line, columns joined by '|'.
inline QStringList linhasDaGrade(QTableView* grade) {
  QStringList linhas;
  QAbstractItemModel* m = grade->model();
  for (int r = 0; r < m->rowCount(); ++r) {
    QStringList celulas;
    for (int c = 0; c < m->columnCount(); ++c) {
      if (grade->isColumnHidden(c)) continue;
      celulas << m->index(r, c).data(Qt::DisplayRole).toString();
    }
    linhas << celulas.join(u'|');
  }
  return linhas;
}

// The text of a PDF as pdftotext reads it (reading order, no layout).
inline QString textoDoPdf(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Every run of white space as one blank.
inline QString espremido(QString t) { return t.simplified(); }

}  // namespace morva::test
